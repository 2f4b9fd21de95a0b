#include "extensions/common/file_util.h"

#include "base/files/file_util.h"
#include "base/json/json_reader.h"
#include "extensions/common/manifest_constants.h"

namespace extensions {
namespace file_util {

namespace {

// Far above any real manifest; what is larger is not one.
constexpr size_t kMaxManifestSize = 16 * 1024 * 1024;

}  // namespace

std::optional<base::Value::Dict> LoadManifest(const base::FilePath& extension_path,
                                              const char* manifest_filename,
                                              std::string* error) {
  base::FilePath manifest_path = extension_path.Append(manifest_filename);
  std::string text;
  // Only a regular file: a FIFO in the manifest's place must not hold the
  // loader (and the profile's start) up.
  if (base::ReadRegularFileToString(manifest_path, kMaxManifestSize, &text) !=
      base::RegularFileRead::kOk) {
    *error = manifest_errors::kManifestUnreadable;
    return std::nullopt;
  }
  // Manifests may carry comments.
  base::JSONReader::Result root =
      base::JSONReader::ReadAndReturnValueWithError(text, base::JSON_ALLOW_COMMENTS);
  if (!root.has_value()) {
    *error = std::string(manifest_errors::kManifestParseError) + "  " + root.error().message;
    return std::nullopt;
  }
  if (!root->is_dict()) {
    *error = manifest_errors::kManifestInvalid;
    return std::nullopt;
  }
  return std::move(*root).TakeDict();
}

}  // namespace file_util
}  // namespace extensions
