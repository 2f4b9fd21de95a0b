#include "chrome/browser/extensions/component_loader.h"

#include <utility>

#include "base/base64.h"
#include "base/command_line.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "chrome/browser/extensions/chrome_extension_system_factory.h"
#include "chrome/browser/extensions/component_extensions_allowlist/allowlist.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/vorn/vorn_extension.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_switches.h"
#include "components/crx_file/id_util.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/browser/extension_system.h"
#include "extensions/common/extension.h"
#include "extensions/common/manifest_constants.h"
#include "extensions/common/manifest_location.h"

namespace extensions {
namespace {

// The id that the manifest's public key hashes to; empty without a key that
// decodes to at least one byte.
ExtensionId GenerateId(const base::Value::Dict& manifest) {
  const std::string* raw_key = manifest.FindString(manifest_keys::kPublicKey);
  if (!raw_key)
    return ExtensionId();
  std::string key_bytes;
  if (!base::Base64Decode(*raw_key, &key_bytes) || key_bytes.empty())
    return ExtensionId();
  return crx_file::id_util::GenerateId(key_bytes);
}

}  // namespace

ComponentLoader::ComponentExtensionInfo::ComponentExtensionInfo(
    base::Value::Dict manifest_param,
    const base::FilePath& directory)
    : manifest(std::move(manifest_param)), root_directory(directory) {
  if (!root_directory.IsAbsolute()) {
    base::FilePath resources;
    // Without a resources folder the root stays unknown (empty) and the
    // component is not registered.
    root_directory = base::PathService::Get(chrome::DIR_RESOURCES, &resources)
                         ? resources.Append(directory)
                         : base::FilePath();
  }
  extension_id = GenerateId(manifest);
}

ComponentLoader::ComponentExtensionInfo::ComponentExtensionInfo(ComponentExtensionInfo&&) =
    default;
ComponentLoader::ComponentExtensionInfo& ComponentLoader::ComponentExtensionInfo::operator=(
    ComponentExtensionInfo&&) = default;
ComponentLoader::ComponentExtensionInfo::~ComponentExtensionInfo() = default;

ComponentLoader::ComponentLoader(Profile* profile) : profile_(profile) {}

ComponentLoader::~ComponentLoader() = default;

// static
ComponentLoader* ComponentLoader::Get(content::BrowserContext* context) {
  return ChromeExtensionSystemFactory::GetInstance()
      ->GetForBrowserContext(context)
      ->component_loader();
}

bool ComponentLoader::Exists(const ExtensionId& id) const {
  for (const ComponentExtensionInfo& info : component_extensions_) {
    if (info.extension_id == id)
      return true;
  }
  return false;
}

ExtensionId ComponentLoader::Add(base::Value::Dict parsed_manifest,
                                 const base::FilePath& root_directory) {
  return Add(std::move(parsed_manifest), root_directory, /*skip_allowlist=*/false);
}

ExtensionId ComponentLoader::Add(base::Value::Dict parsed_manifest,
                                 const base::FilePath& root_directory,
                                 bool skip_allowlist) {
  ComponentExtensionInfo info(std::move(parsed_manifest), root_directory);
  if (!id_for_key_for_testing_.empty()) {
    const std::string* key = info.manifest.FindString(manifest_keys::kPublicKey);
    auto it = key ? id_for_key_for_testing_.find(*key) : id_for_key_for_testing_.end();
    if (it != id_for_key_for_testing_.end())
      info.extension_id = it->second;
  }
  if (info.extension_id.empty() || info.root_directory.empty())
    return ExtensionId();
  if (!skip_allowlist && !IsComponentExtensionAllowlisted(info.extension_id))
    return ExtensionId();

  component_extensions_.push_back(std::move(info));
  const ComponentExtensionInfo& added = component_extensions_.back();
  if (ExtensionSystem::Get(profile_)->is_ready())
    Load(added);
  return added.extension_id;
}

void ComponentLoader::LoadAll() {
  for (const ComponentExtensionInfo& info : component_extensions_)
    Load(info);
}

void ComponentLoader::Load(const ComponentExtensionInfo& info) {
  std::string error;
  scoped_refptr<const Extension> extension =
      Extension::Create(info.root_directory, mojom::ManifestLocation::kComponent, info.manifest,
                        Extension::NO_FLAGS, info.extension_id, &error);
  if (!extension) {
    LOG(ERROR) << error;
    return;
  }
  ExtensionRegistry* registry = ExtensionRegistry::Get(profile_);
  // A component registered twice under one id loads once.
  if (!registry->AddEnabled(extension))
    return;
  registry->TriggerOnLoaded(extension.get());
}

void ComponentLoader::AddDefaultComponentExtensions(bool skip_session_components) {
  // The platform adds its component extensions without background pages
  // here (the web store app when its feature is on, the PDF viewer). Their
  // manifests are resources of the platform's own build, which this browser
  // does not carry.
  AddDefaultComponentExtensionsWithBackgroundPages(skip_session_components);
}

void ComponentLoader::AddDefaultComponentExtensionsWithBackgroundPages(
    bool skip_session_components) {
  const base::CommandLine* command_line = base::CommandLine::ForCurrentProcess();
  // Background pages make a lot of background activity that gets in the way
  // of tests.
  if (command_line->HasSwitch(switches::kTestType) ||
      command_line->HasSwitch(switches::kDisableComponentExtensionsWithBackgroundPages)) {
    return;
  }
  // The platform adds here, when their features are on, the extensions in
  // "aim_eligibility_extension", "new_tab_page_extension", "glic_extension"
  // and "contextual_tasks_extension"; none of those features exists in this
  // browser.

  // Vorn: the companion extension, the last component extension added.
  vorn::LoadVornExtension(this);
}

void ComponentLoader::SetIdForKeyForTesting(const std::string& key, const ExtensionId& id) {
  id_for_key_for_testing_[key] = id;
}

}  // namespace extensions
