#ifndef CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_API_H_
#define CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_API_H_

#include <string_view>

#include "base/values.h"
#include "extensions/browser/extension_function.h"
#include "extensions/common/caller_context.h"

namespace content {
class BrowserContext;
}

namespace extensions {

// settingsPrivate.setPref(name, value, optional pageId): true when the value
// was handed to the store, false when the key may not be written, or an
// error.
class SettingsPrivateSetPrefFunction : public ExtensionFunction {
 public:
  static constexpr char kFunctionName[] = "settingsPrivate.setPref";

  SettingsPrivateSetPrefFunction();
  ~SettingsPrivateSetPrefFunction() override;

  const char* name() const override { return kFunctionName; }

 protected:
  ResponseValue Run() override;
};

// settingsPrivate.getAllPrefs(): the objects of every listed key that
// resolves, in ascending key order.
class SettingsPrivateGetAllPrefsFunction : public ExtensionFunction {
 public:
  static constexpr char kFunctionName[] = "settingsPrivate.getAllPrefs";

  SettingsPrivateGetAllPrefsFunction();
  ~SettingsPrivateGetAllPrefsFunction() override;

  const char* name() const override { return kFunctionName; }

 protected:
  ResponseValue Run() override;
};

// settingsPrivate.getPref(name): the key's preference object, or an error.
class SettingsPrivateGetPrefFunction : public ExtensionFunction {
 public:
  static constexpr char kFunctionName[] = "settingsPrivate.getPref";

  SettingsPrivateGetPrefFunction();
  ~SettingsPrivateGetPrefFunction() override;

  const char* name() const override { return kFunctionName; }

 protected:
  ResponseValue Run() override;
};

// Runs the settingsPrivate function |function_name| ("settingsPrivate.setPref",
// ...) as |caller| in |context|, checking the caller first. A name the API
// does not have is answered with an error.
ExtensionFunction::ResponseValue RunSettingsPrivateFunction(std::string_view function_name,
                                                            content::BrowserContext* context,
                                                            const CallerContext& caller,
                                                            base::Value::List args);

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_API_H_
