#ifndef EXTENSIONS_BROWSER_EXTENSION_FUNCTION_H_
#define EXTENSIONS_BROWSER_EXTENSION_FUNCTION_H_

#include <optional>
#include <string>
#include <string_view>

#include "base/values.h"
#include "extensions/common/caller_context.h"

namespace content {
class BrowserContext;
}

// One call of an extension API function: the caller, the profile it calls
// in, the arguments as the caller sent them, and the answer. A call is made
// with RunWithValidation(), which checks the caller before the function body
// runs, on every call.
class ExtensionFunction {
 public:
  // The answer to one call: the result arguments, or an error text.
  class ResponseValue {
   public:
    static ResponseValue Success(base::Value::List arguments);
    static ResponseValue Failure(std::string error);

    ResponseValue(ResponseValue&&);
    ResponseValue& operator=(ResponseValue&&);
    ~ResponseValue();

    bool success() const { return success_; }
    const base::Value::List& arguments() const { return arguments_; }
    const std::string& error() const { return error_; }

   private:
    ResponseValue(bool success, base::Value::List arguments, std::string error);

    bool success_;
    base::Value::List arguments_;
    std::string error_;
  };

  // The answer to a caller that may not use the function's API.
  static constexpr char kAccessDeniedError[] = "Access to extension API denied.";

  ExtensionFunction();
  ExtensionFunction(const ExtensionFunction&) = delete;
  ExtensionFunction& operator=(const ExtensionFunction&) = delete;
  virtual ~ExtensionFunction();

  // The function's full name, "settingsPrivate.getPref".
  virtual const char* name() const = 0;

  void set_caller(extensions::CallerContext caller) { caller_ = std::move(caller); }
  const extensions::CallerContext& caller() const { return caller_; }
  void set_browser_context(content::BrowserContext* context) { browser_context_ = context; }
  content::BrowserContext* browser_context() const { return browser_context_; }
  void SetArgs(base::Value::List args) { args_ = std::move(args); }

  // Answers an error without running the function when the caller may not
  // use its API or no profile was given; otherwise runs it.
  ResponseValue RunWithValidation();

 protected:
  virtual ResponseValue Run() = 0;

  const base::Value::List& args() const { return args_; }

  static ResponseValue NoArguments();
  static ResponseValue WithArguments(base::Value argument);
  static ResponseValue ArgumentList(base::Value::List arguments);
  static ResponseValue Error(std::string_view error);
  // |format| with each "*" replaced by |argument|, as the API's messages are
  // written ("Pref * does not exist").
  static ResponseValue Error(std::string_view format, std::string_view argument);
  // The answer to arguments that do not fit the function's signature.
  ResponseValue BadArguments() const;

 private:
  extensions::CallerContext caller_;
  content::BrowserContext* browser_context_ = nullptr;
  base::Value::List args_;
};

#endif  // EXTENSIONS_BROWSER_EXTENSION_FUNCTION_H_
