/*
 * Carries the id, path, location and optional manifest of one installed extension as plain values;
 * ExtensionPrefs builds it from a stored install record and hands it out by unique_ptr, as it
 * cannot be copied.
 */
#ifndef EXTENSIONS_BROWSER_EXTENSION_INFO_H_
#define EXTENSIONS_BROWSER_EXTENSION_INFO_H_

#include <optional>

#include "base/files/file_path.h"
#include "base/values.h"
#include "extensions/common/extension_id.h"
#include "extensions/common/manifest_location.h"

namespace extensions {

// What an install record says about an installed extension.
struct ExtensionInfo {
  ExtensionInfo(std::optional<base::Value::Dict> extension_manifest,
                const ExtensionId& extension_id,
                const base::FilePath& extension_path,
                mojom::ManifestLocation extension_location);
  ExtensionInfo(const ExtensionInfo&) = delete;
  ExtensionInfo& operator=(const ExtensionInfo&) = delete;
  ~ExtensionInfo();

  // Empty when the record holds no manifest dictionary, so test it before use.
  std::optional<base::Value::Dict> extension_manifest;
  ExtensionId extension_id;
  base::FilePath extension_path;
  mojom::ManifestLocation extension_location;
};

}  // namespace extensions

#endif  // EXTENSIONS_BROWSER_EXTENSION_INFO_H_
