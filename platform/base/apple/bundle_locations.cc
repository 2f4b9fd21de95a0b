/*
 * Derives the launched application's bundle by walking the executable's path from the top down,
 * unless an override is set. The override is one process-wide path behind a mutex, which both the
 * reader and the writer take.
 */
#include "base/apple/bundle_locations.h"

#include <mutex>
#include <string>
#include <vector>

#include "base/base_paths.h"
#include "base/no_destructor.h"
#include "base/path_service.h"

namespace base::apple {
namespace {

struct Override {
  std::mutex lock;
  FilePath path;
};

Override& GetOverride() {
  static NoDestructor<Override> instance;
  return *instance;
}

// The name must be longer than the suffix, so a folder called just ".app" does not count.
bool IsBundleName(const std::string& component) {
  constexpr std::string_view kSuffix = ".app";
  return component.size() > kSuffix.size() &&
         component.compare(component.size() - kSuffix.size(), kSuffix.size(), kSuffix) == 0;
}

}  // namespace

FilePath OuterBundlePathForExecutable(const FilePath& executable) {
  std::vector<std::string> components = executable.GetComponents();
  FilePath path;
  // The last component is the executable itself, never a bundle.
  for (size_t i = 0; i + 1 < components.size(); ++i) {
    path = path.empty() ? FilePath(components[i]) : path.Append(components[i]);
    if (IsBundleName(components[i]))
      return path;
  }
  return executable.DirName();
}

FilePath OuterBundlePath() {
  {
    // The block ends the lock before the path lookup; an empty path stands for no override.
    Override& o = GetOverride();
    std::lock_guard<std::mutex> guard(o.lock);
    if (!o.path.empty())
      return o.path;
  }
  FilePath executable;
  if (!PathService::Get(FILE_EXE, &executable))
    return FilePath();
  return OuterBundlePathForExecutable(executable);
}

void SetOverrideOuterBundlePath(const FilePath& file_path) {
  Override& o = GetOverride();
  std::lock_guard<std::mutex> guard(o.lock);
  o.path = file_path;
}

}  // namespace base::apple
