/*
 * Runs one extension API call behind an access check and builds its answer. The caller, context
 * and arguments are set first; RunWithValidation() then checks the first two and enters the
 * subclass's Run(), which answers through the protected helpers. Those helpers end in Success() or
 * Failure(), so an answer carries either result arguments or an error text.
 */
#include "extensions/browser/extension_function.h"

#include "extensions/common/extension_api.h"

// static
ExtensionFunction::ResponseValue ExtensionFunction::ResponseValue::Success(
    base::Value::List arguments) {
  return ResponseValue(true, std::move(arguments), std::string());
}

// static
ExtensionFunction::ResponseValue ExtensionFunction::ResponseValue::Failure(std::string error) {
  return ResponseValue(false, base::Value::List(), std::move(error));
}

ExtensionFunction::ResponseValue::ResponseValue(bool success,
                                                base::Value::List arguments,
                                                std::string error)
    : success_(success), arguments_(std::move(arguments)), error_(std::move(error)) {}

ExtensionFunction::ResponseValue::ResponseValue(ResponseValue&&) = default;
ExtensionFunction::ResponseValue& ExtensionFunction::ResponseValue::operator=(ResponseValue&&) =
    default;
ExtensionFunction::ResponseValue::~ResponseValue() = default;

ExtensionFunction::ExtensionFunction() = default;
ExtensionFunction::~ExtensionFunction() = default;

ExtensionFunction::ResponseValue ExtensionFunction::RunWithValidation() {
  // The context is tested first, so a call without one is denied before the API is asked. Both
  // cases give the same error text.
  if (!browser_context_ ||
      !extensions::ExtensionAPI::GetSharedInstance()->IsAvailable(name(), caller_)) {
    return Error(kAccessDeniedError);
  }
  return Run();
}

// static
ExtensionFunction::ResponseValue ExtensionFunction::NoArguments() {
  return ResponseValue::Success(base::Value::List());
}

// static
ExtensionFunction::ResponseValue ExtensionFunction::WithArguments(base::Value argument) {
  base::Value::List arguments;
  arguments.Append(std::move(argument));
  return ResponseValue::Success(std::move(arguments));
}

// static
ExtensionFunction::ResponseValue ExtensionFunction::ArgumentList(base::Value::List arguments) {
  return ResponseValue::Success(std::move(arguments));
}

// static
ExtensionFunction::ResponseValue ExtensionFunction::Error(std::string_view error) {
  return ResponseValue::Failure(std::string(error));
}

// static
ExtensionFunction::ResponseValue ExtensionFunction::Error(std::string_view format,
                                                          std::string_view argument) {
  // The argument is appended as it is and not scanned again, so a "*" inside it stays. "Pref *
  // does not exist" with "a.b" gives "Pref a.b does not exist".
  std::string message;
  for (char c : format) {
    if (c == '*')
      message.append(argument);
    else
      message.push_back(c);
  }
  return ResponseValue::Failure(std::move(message));
}

ExtensionFunction::ResponseValue ExtensionFunction::BadArguments() const {
  // For "settingsPrivate.getPref" the text is "Invalid arguments to settingsPrivate.getPref."
  return Error(std::string("Invalid arguments to ") + name() + ".");
}
