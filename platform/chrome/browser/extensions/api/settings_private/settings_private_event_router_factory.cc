/*
 * Keeps the router in the context's user data, so the context owns it and later calls find the
 * same one.
 */
#include "chrome/browser/extensions/api/settings_private/settings_private_event_router_factory.h"

#include <memory>

#include "chrome/browser/extensions/api/settings_private/settings_private_event_router.h"
#include "content/public/browser/browser_context.h"

namespace extensions {

namespace {

// Only the address of this variable matters, as the lookup key; its value is never read.
const char kRouterUserDataKey = 0;

}  // namespace

// static
SettingsPrivateEventRouter* SettingsPrivateEventRouterFactory::GetForProfile(
    content::BrowserContext* context) {
  auto* router =
      static_cast<SettingsPrivateEventRouter*>(context->GetUserData(&kRouterUserDataKey));
  if (!router) {
    auto owned = std::make_unique<SettingsPrivateEventRouter>(context);
    router = owned.get();
    context->SetUserData(&kRouterUserDataKey, std::move(owned));
  }
  return router;
}

}  // namespace extensions
