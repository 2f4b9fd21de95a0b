/*
 * Fills an ExtensionInfo from its parts, moving the manifest in and copying the id and path, so
 * the caller's id and path need not outlive the object.
 */
#include "extensions/browser/extension_info.h"

#include <utility>

namespace extensions {

ExtensionInfo::ExtensionInfo(std::optional<base::Value::Dict> extension_manifest,
                             const ExtensionId& extension_id,
                             const base::FilePath& extension_path,
                             mojom::ManifestLocation extension_location)
    : extension_manifest(std::move(extension_manifest)),
      extension_id(extension_id),
      extension_path(extension_path),
      extension_location(extension_location) {}

ExtensionInfo::~ExtensionInfo() = default;

}  // namespace extensions
