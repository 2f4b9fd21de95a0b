/*
 * Lets the bundled placeholder extension stand in for the companion and describes the loaded
 * companion as an API caller. ReadPlaceholderKey gets the key from the manifest on disk, and
 * GivePlaceholderTheCompanionId ties that key to the companion id in the component loader. Once an
 * extension with that id is enabled, LoadedCompanionCaller builds a caller context from it.
 */
#include "chrome/browser/vorn/shell/vorn_placeholder_companion.h"

#include <set>

#include "base/base_paths.h"
#include "base/files/file_path.h"
#include "base/json/json_reader.h"
#include "base/path_service.h"
#include "base/values.h"
#include "chrome/browser/extensions/component_loader.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/vorn/shell/vorn_script_file.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "extensions/browser/extension_registry.h"

namespace {

constexpr size_t kMaxManifestBytes = 1024 * 1024;

}  // namespace

std::string ReadPlaceholderKey(std::string* error) {
  base::FilePath exe_dir;
  if (!base::PathService::Get(base::DIR_EXE, &exe_dir)) {
    *error = "the executable's folder is not known";
    return std::string();
  }
  // For an executable in /opt/app/bin this gives /opt/app/Extensions/vorn/manifest.json.
  const base::FilePath manifest =
      exe_dir.DirName().Append("Extensions").Append("vorn").Append("manifest.json");
  std::string text;
  std::string why;
  if (!ReadScriptFile(manifest, kMaxManifestBytes, &text, &why)) {
    *error = manifest.value() + " " + why;
    return std::string();
  }
  std::optional<base::Value> parsed = base::JSONReader::Read(text, base::JSON_PARSE_RFC);
  const std::string* key =
      parsed && parsed->is_dict() ? parsed->GetDict().FindString("key") : nullptr;
  // Text that is not strict JSON, a manifest that is not an object and a missing or empty key all
  // end here with the same message.
  if (!key || key->empty()) {
    *error = manifest.value() + " has no \"key\"";
    return std::string();
  }
  return *key;
}

void GivePlaceholderTheCompanionId(Profile* profile, const std::string& key) {
  extensions::ComponentLoader::Get(profile)->SetIdForKeyForTesting(key, vorn::kVornExtensionId);
}

std::optional<extensions::CallerContext> LoadedCompanionCaller(Profile* profile) {
  const extensions::Extension* extension =
      extensions::ExtensionRegistry::Get(profile)->GetExtensionById(
          vorn::kVornExtensionId, extensions::ExtensionRegistry::ENABLED);
  if (!extension)
    return std::nullopt;
  std::set<std::string> permissions;
  if (const base::Value::List* list = extension->manifest_dict().FindList("permissions")) {
    for (const base::Value& permission : *list) {
      // Entries that are not strings are skipped, and a manifest without the list gives an empty
      // set, not a failure.
      if (permission.is_string())
        permissions.insert(permission.GetString());
    }
  }
  return extensions::CallerContext::ForExtension(extension->id(), std::move(permissions),
                                                 extension->location());
}
