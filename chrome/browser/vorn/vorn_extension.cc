#include "chrome/browser/vorn/vorn_extension.h"

#include <sys/stat.h>

#include <optional>
#include <utility>

#include "base/base_paths.h"
#include "base/command_line.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/strings/string_number_conversions.h"
#include "base/values.h"
#include "chrome/browser/extensions/component_loader.h"
#include "chrome/browser/profiles/profile.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/browser/vorn/vorn_file_util.h"
#include "components/prefs/pref_service.h"
#include "extensions/browser/extension_info.h"
#include "extensions/browser/extension_prefs.h"
#include "extensions/browser/pref_names.h"
#include "extensions/common/constants.h"
#include "extensions/common/file_util.h"
#include "extensions/common/manifest_location.h"

namespace vorn {
namespace {

using extensions::mojom::ManifestLocation;

// A stamp is two 64-bit numbers and a colon; anything much longer is not one.
constexpr size_t kMaxInstallStampSize = 256;

// A record of the companion id made by any other install location (an
// unpacked load during development, a store install) would shadow the
// component extension.
void DeleteStaleInstallRecord(Profile* profile) {
  extensions::ExtensionPrefs* extension_prefs = extensions::ExtensionPrefs::Get(profile);
  const base::Value::Dict& settings =
      extension_prefs->pref_service()->GetDict(extensions::pref_names::kExtensions);
  const base::Value::Dict* record = settings.FindDict(kVornExtensionId);
  if (!record)
    return;
  std::unique_ptr<extensions::ExtensionInfo> info = extension_prefs->GetInstalledInfoHelper(
      kVornExtensionId, *record, /*include_component_extensions=*/false);
  if (!info || info->extension_location == ManifestLocation::kComponent ||
      info->extension_location == ManifestLocation::kExternalComponent) {
    return;
  }
  extension_prefs->DeleteExtensionPrefs(kVornExtensionId);
}

// The folder to run the bundled extension from: the profile's copy, made
// anew whenever the bundle's manifest changed, or the bundle folder itself
// when the copy can't be made. Empty when the bundle has no extension (no
// manifest, or one that is not a file).
base::FilePath ChooseBundledExtensionFolder(Profile* profile) {
  base::FilePath module_dir;
  if (!base::PathService::Get(base::DIR_MODULE, &module_dir))
    return base::FilePath();
  // The executable lies in Contents/MacOS; the extension in
  // Contents/Extensions/vorn.
  const base::FilePath source = module_dir.DirName().Append("Extensions").Append("vorn");
  const base::FilePath copy = profile->GetPath().Append(kVornExtensionCopyFolder);

  // The bundle may link its manifest; what it leads to must be a file
  // (reading a FIFO would hold the profile's start for ever).
  base::stat_wrapper_t manifest_stat;
  if (base::File::Stat(source.Append(extensions::kManifestFilename), &manifest_stat) != 0 ||
      !S_ISREG(manifest_stat.st_mode)) {
    return base::FilePath();
  }
  base::File::Info manifest_info;
  manifest_info.FromStat(manifest_stat);
  const std::string stamp = MakeInstallStamp(manifest_info);

  // The copy is reused only as this code made it: a folder of its own, with
  // a stamp and a manifest that are regular files, not links.
  const base::FilePath stamp_path = copy.Append(kVornInstallStampFile);
  const base::FilePath copy_manifest = copy.Append(extensions::kManifestFilename);
  base::stat_wrapper_t copy_stat;
  std::string existing_stamp;
  if (base::File::Lstat(copy, &copy_stat) == 0 && S_ISDIR(copy_stat.st_mode) &&
      ReadRegularFileNoFollow(stamp_path, kMaxInstallStampSize, &existing_stamp) &&
      existing_stamp == stamp && IsRegularFileNoFollow(copy_manifest)) {
    return copy;
  }

  // The stamp goes last: a copy that stops half-way has none and is made
  // again next time. The copy holds no links, so the stamp can't be written
  // through one.
  if (!base::DeletePathRecursively(copy) || !base::CopyDirectory(source, copy, true) ||
      !IsRegularFileNoFollow(copy_manifest) || !base::WriteFile(stamp_path, stamp)) {
    LOG(ERROR) << "Can't copy the Vorn extension to " << copy.value() << "; loading it from "
               << source.value() << " (ad blocking rules can't be indexed there)";
    return source;
  }
  return copy;
}

}  // namespace

std::string MakeInstallStamp(const base::File::Info& manifest_info) {
  return base::NumberToString(manifest_info.size) + ":" +
         base::NumberToString(manifest_info.last_modified.InMillisecondsSinceUnixEpoch());
}

void LoadVornExtension(extensions::ComponentLoader* loader) {
  Profile* profile = loader->profile();
  DeleteStaleInstallRecord(profile);

  base::FilePath folder =
      base::CommandLine::ForCurrentProcess()->GetSwitchValuePath(kVornExtensionDirSwitch);
  if (!folder.empty() && !folder.IsAbsolute()) {
    // The manifest is read here and the loader resolves a relative root
    // against the resources folder; anchoring the value to the working
    // folder keeps both on the same folder.
    base::FilePath current_dir;
    if (base::GetCurrentDirectory(&current_dir))
      folder = current_dir.Append(folder);
  }
  if (folder.empty())
    folder = ChooseBundledExtensionFolder(profile);
  if (folder.empty())
    return;

  // Runs again for a profile whose loader already holds the extension.
  for (const auto& component : loader->component_extensions()) {
    if (component.extension_id == kVornExtensionId)
      return;
  }

  std::string error;
  std::optional<base::Value::Dict> manifest =
      extensions::file_util::LoadManifest(folder, extensions::kManifestFilename, &error);
  if (!manifest) {
    LOG(ERROR) << "Can't load the Vorn extension from " << folder.value() << ": " << error;
    return;
  }
  const std::string id = loader->Add(std::move(*manifest), folder);
  if (id != kVornExtensionId) {
    LOG(ERROR) << "Vorn extension in " << folder.value()
               << " is not the expected id (manifest key)";
  }
}

}  // namespace vorn
