#include "extensions/common/extension_api.h"

#include "base/no_destructor.h"
#include "base/strings/string_util.h"

namespace extensions {

namespace {

constexpr char kPermissionPrefix[] = "permission:";

}  // namespace

// static
ExtensionAPI* ExtensionAPI::GetSharedInstance() {
  static base::NoDestructor<ExtensionAPI> instance;
  return instance.get();
}

ExtensionAPI::ExtensionAPI() {
  // settingsPrivate: the settings pages, and privileged contexts of an
  // extension that holds the permission.
  {
    SimpleFeature extension_rule("settingsPrivate");
    extension_rule.set_contexts({mojom::ContextType::kPrivilegedExtension});
    extension_rule.set_dependencies({"permission:settingsPrivate"});
    SimpleFeature webui_rule("settingsPrivate");
    webui_rule.set_contexts({mojom::ContextType::kWebUi});
    webui_rule.set_matches(
        {"chrome://settings/*", "chrome://os-settings/*", "chrome://password-manager/*"});
    api_features_["settingsPrivate"] = {std::move(extension_rule), std::move(webui_rule)};
  }
  // The settingsPrivate permission goes to component extensions on trunk.
  // On the release channels it goes only to extensions named in lists of
  // hashed ids, none of which this browser ships, so that rule grants nothing
  // here and is left out.
  {
    SimpleFeature component_rule("settingsPrivate");
    component_rule.set_location(SimpleFeature::Location::kComponent);
    component_rule.set_channel(version_info::Channel::UNKNOWN);
    permission_features_["settingsPrivate"] = {std::move(component_rule)};
  }
}

ExtensionAPI::~ExtensionAPI() = default;

bool ExtensionAPI::IsAvailable(std::string_view name, const CallerContext& context) const {
  std::string_view api_name = name.substr(0, name.find('.'));
  auto it = api_features_.find(api_name);
  if (it == api_features_.end())
    return false;
  for (const SimpleFeature& feature : it->second) {
    if (feature.IsAvailableToContext(context) && DependenciesMet(feature, context))
      return true;
  }
  return false;
}

bool ExtensionAPI::HoldsPermission(std::string_view permission,
                                   const CallerContext& context) const {
  if (!context.is_extension() || !context.api_permissions.contains(std::string(permission)))
    return false;
  auto it = permission_features_.find(permission);
  if (it == permission_features_.end())
    return false;
  for (const SimpleFeature& feature : it->second) {
    if (feature.IsAvailableToExtension(context))
      return true;
  }
  return false;
}

bool ExtensionAPI::DependenciesMet(const SimpleFeature& feature,
                                   const CallerContext& context) const {
  for (const std::string& dependency : feature.dependencies()) {
    if (!base::StartsWith(dependency, kPermissionPrefix))
      return false;
    if (!HoldsPermission(std::string_view(dependency).substr(sizeof(kPermissionPrefix) - 1),
                         context)) {
      return false;
    }
  }
  return true;
}

}  // namespace extensions
