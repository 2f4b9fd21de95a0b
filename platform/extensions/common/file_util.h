#ifndef EXTENSIONS_COMMON_FILE_UTIL_H_
#define EXTENSIONS_COMMON_FILE_UTIL_H_

#include <optional>
#include <string>

#include "base/files/file_path.h"
#include "base/values.h"

namespace extensions {
namespace file_util {

// Reads |extension_path|/|manifest_filename| as a dictionary. On failure
// returns nothing and puts what went wrong into |error|: a missing or
// unreadable file, text that is not valid JSON (with the reader's position
// and reason), or JSON whose top level is not a dictionary.
std::optional<base::Value::Dict> LoadManifest(const base::FilePath& extension_path,
                                              const char* manifest_filename,
                                              std::string* error);

}  // namespace file_util
}  // namespace extensions

#endif  // EXTENSIONS_COMMON_FILE_UTIL_H_
