#ifndef CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_EVENT_ROUTER_FACTORY_H_
#define CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_EVENT_ROUTER_FACTORY_H_

namespace content {
class BrowserContext;
}

namespace extensions {

class SettingsPrivateEventRouter;

// Gives each profile its one SettingsPrivateEventRouter, which lives as long
// as the profile.
class SettingsPrivateEventRouterFactory {
 public:
  SettingsPrivateEventRouterFactory() = delete;

  // Makes the profile's router on first use. The browser calls this when a
  // profile starts; callers that listen for the event may call it too.
  static SettingsPrivateEventRouter* GetForProfile(content::BrowserContext* context);
};

}  // namespace extensions

#endif  // CHROME_BROWSER_EXTENSIONS_API_SETTINGS_PRIVATE_SETTINGS_PRIVATE_EVENT_ROUTER_FACTORY_H_
