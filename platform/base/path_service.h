#ifndef BASE_PATH_SERVICE_H_
#define BASE_PATH_SERVICE_H_

#include "base/base_paths.h"
#include "base/files/file_path.h"

namespace base {

// Resolves well-known folders by key. Layers add their own keys with a
// provider; tests and the browser's start-up override single keys.
class PathService {
 public:
  using ProviderFunc = bool (*)(int key, FilePath* result);

  static bool Get(int key, FilePath* path);
  static FilePath CheckedGet(int key);
  static bool Override(int key, const FilePath& path);
  static bool RemoveOverrideForTests(int key);
  static void RegisterProvider(ProviderFunc provider, int key_start, int key_end);
};

}  // namespace base

#endif  // BASE_PATH_SERVICE_H_
