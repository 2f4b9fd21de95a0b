/*
 * Implements the three settingsPrivate calls as thin wrappers over PrefsUtil.
 * RunSettingsPrivateFunction picks the function object by name, gives it caller, context and
 * arguments, and starts it through RunWithValidation, which checks the caller before Run is
 * reached. Each Run checks the shape of its arguments, builds a PrefsUtil for the calling profile
 * and turns its answer into a result or an error text. No state is kept between calls.
 */
#include "chrome/browser/extensions/api/settings_private/settings_private_api.h"

#include <memory>
#include <string>

#include "chrome/browser/extensions/api/settings_private/prefs_util.h"
#include "chrome/browser/profiles/profile.h"

namespace extensions {

namespace {

// The "*" in these texts is replaced by the key, so "no.such.key" gives "Pref no.such.key does not
// exist".
constexpr char kPrefDoesNotExist[] = "Pref * does not exist";
constexpr char kPrefNotFound[] = "Pref not found: *";
constexpr char kPrefTypeMismatch[] = "Incorrect type used for value of pref *";
constexpr char kPrefTypeUnsupported[] = "Unsupported type used for value of pref *";

}  // namespace

SettingsPrivateSetPrefFunction::SettingsPrivateSetPrefFunction() = default;
SettingsPrivateSetPrefFunction::~SettingsPrivateSetPrefFunction() = default;

ExtensionFunction::ResponseValue SettingsPrivateSetPrefFunction::Run() {
  // (name, value, optional pageId); the page id is not used.
  if (args().size() < 2 || args().size() > 3 || !args()[0].is_string())
    return BadArguments();
  // A null page id counts as one left out; any other non-string is refused.
  if (args().size() == 3 && !args()[2].is_string() && !args()[2].is_none())
    return BadArguments();
  // Refers into the argument list, which must therefore stay unchanged until the answer is built.
  const std::string& pref_name = args()[0].GetString();

  PrefsUtil prefs_util(Profile::FromBrowserContext(browser_context()));
  switch (prefs_util.SetPref(pref_name, &args()[1])) {
    case settings_private::SetPrefResult::SUCCESS:
      return WithArguments(base::Value(true));
    // Not an error: the caller gets a successful answer of false, as for a key imposed by policy.
    case settings_private::SetPrefResult::PREF_NOT_MODIFIABLE:
      return WithArguments(base::Value(false));
    case settings_private::SetPrefResult::PREF_NOT_FOUND:
      return Error(kPrefNotFound, pref_name);
    case settings_private::SetPrefResult::PREF_TYPE_MISMATCH:
      return Error(kPrefTypeMismatch, pref_name);
    case settings_private::SetPrefResult::PREF_TYPE_UNSUPPORTED:
      return Error(kPrefTypeUnsupported, pref_name);
  }
  // Reached just for a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new enumerator is not handled.
  return WithArguments(base::Value(false));
}

SettingsPrivateGetAllPrefsFunction::SettingsPrivateGetAllPrefsFunction() = default;
SettingsPrivateGetAllPrefsFunction::~SettingsPrivateGetAllPrefsFunction() = default;

ExtensionFunction::ResponseValue SettingsPrivateGetAllPrefsFunction::Run() {
  if (!args().empty())
    return BadArguments();
  PrefsUtil prefs_util(Profile::FromBrowserContext(browser_context()));
  base::Value::List prefs;
  // The map iterates in ascending key order, which gives the result its order. Keys that do not
  // resolve are skipped instead of failing the call.
  for (const auto& [name, type] : PrefsUtil::GetAllowlistedKeys()) {
    if (std::optional<api::settings_private::PrefObject> pref = prefs_util.GetPref(name))
      prefs.Append(pref->ToValue());
  }
  return WithArguments(base::Value(std::move(prefs)));
}

SettingsPrivateGetPrefFunction::SettingsPrivateGetPrefFunction() = default;
SettingsPrivateGetPrefFunction::~SettingsPrivateGetPrefFunction() = default;

ExtensionFunction::ResponseValue SettingsPrivateGetPrefFunction::Run() {
  if (args().size() != 1 || !args()[0].is_string())
    return BadArguments();
  const std::string& pref_name = args()[0].GetString();
  PrefsUtil prefs_util(Profile::FromBrowserContext(browser_context()));
  std::optional<api::settings_private::PrefObject> pref = prefs_util.GetPref(pref_name);
  // An unlisted key and a listed key registered in neither store end here alike, with one text for
  // both.
  if (!pref)
    return Error(kPrefDoesNotExist, pref_name);
  return WithArguments(base::Value(pref->ToValue()));
}

ExtensionFunction::ResponseValue RunSettingsPrivateFunction(std::string_view function_name,
                                                            content::BrowserContext* context,
                                                            const CallerContext& caller,
                                                            base::Value::List args) {
  std::unique_ptr<ExtensionFunction> function;
  if (function_name == SettingsPrivateSetPrefFunction::kFunctionName)
    function = std::make_unique<SettingsPrivateSetPrefFunction>();
  else if (function_name == SettingsPrivateGetAllPrefsFunction::kFunctionName)
    function = std::make_unique<SettingsPrivateGetAllPrefsFunction>();
  else if (function_name == SettingsPrivateGetPrefFunction::kFunctionName)
    function = std::make_unique<SettingsPrivateGetPrefFunction>();
  // Answered before the caller is looked at, since there is no function object to run the check.
  if (!function) {
    return ExtensionFunction::ResponseValue::Failure("Unknown function " +
                                                     std::string(function_name) + ".");
  }
  // Caller, context and arguments must all be in place before RunWithValidation, which relies on
  // them.
  function->set_caller(caller);
  function->set_browser_context(context);
  function->SetArgs(std::move(args));
  return function->RunWithValidation();
}

}  // namespace extensions
