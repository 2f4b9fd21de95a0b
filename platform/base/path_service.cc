/*
 * Turns integer path keys into file paths. Get() tries an override first, then the first
 * registered provider whose range holds the key, then the built-in BaseProvider, which asks the
 * system. Overrides and providers sit in one process-wide table behind a mutex.
 */
#include "base/path_service.h"

#include <limits.h>
#include <unistd.h>

#include <map>
#include <mutex>
#include <vector>

#include "base/check.h"
#include "base/files/file_util.h"

namespace base {
namespace {

// Serves keys from start up to but not including end: with 100 and 200, key 199 matches and 200
// does not.
struct Provider {
  PathService::ProviderFunc func;
  int start;
  int end;
};

struct PathData {
  std::mutex lock;
  std::map<int, FilePath> overrides;
  std::vector<Provider> providers;
};

PathData& GetPathData() {
  // Never freed, so code running during static destruction can still use it.
  static PathData* data = new PathData();
  return *data;
}

bool BaseProvider(int key, FilePath* result) {
  switch (key) {
    case DIR_CURRENT:
      return GetCurrentDirectory(result);
    case FILE_EXE:
    case FILE_MODULE: {
      char buf[PATH_MAX];
      // readlink() writes no terminating NUL, so the string is built from the returned length.
      ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
      if (n <= 0)
        return false;
      *result = FilePath(std::string(buf, static_cast<size_t>(n)));
      return true;
    }
    case DIR_EXE:
    case DIR_MODULE:
    case DIR_ASSETS: {
      FilePath exe;
      // Bypasses Get(), so overriding FILE_EXE does not move these folders.
      if (!BaseProvider(FILE_EXE, &exe))
        return false;
      *result = exe.DirName();
      return true;
    }
    case DIR_TEMP:
      return GetTempDir(result);
    case DIR_HOME: {
      const char* home = getenv("HOME");
      if (!home || !*home)
        return false;
      *result = FilePath(home);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool PathService::Get(int key, FilePath* path) {
  PathData& data = GetPathData();
  ProviderFunc func = nullptr;
  {
    std::lock_guard<std::mutex> guard(data.lock);
    auto it = data.overrides.find(key);
    if (it != data.overrides.end()) {
      *path = it->second;
      return true;
    }
    for (const Provider& p : data.providers) {
      if (key >= p.start && key < p.end) {
        // Only copied under the lock and called after its release: a provider may itself call
        // Get(), and the mutex is not recursive.
        func = p.func;
        break;
      }
    }
  }
  // Checked before the matched provider is used, so only an override can replace the working
  // directory.
  if (key == DIR_CURRENT)
    return BaseProvider(key, path);
  if (func)
    return func(key, path);
  if (key > PATH_START && key < PATH_END)
    return BaseProvider(key, path);
  return false;
}

FilePath PathService::CheckedGet(int key) {
  FilePath path;
  CHECK(Get(key, &path)) << "no path for key " << key;
  return path;
}

bool PathService::Override(int key, const FilePath& path) {
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> guard(data.lock);
  data.overrides[key] = path;
  return true;
}

bool PathService::RemoveOverrideForTests(int key) {
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> guard(data.lock);
  return data.overrides.erase(key) > 0;
}

void PathService::RegisterProvider(ProviderFunc provider, int key_start, int key_end) {
  PathData& data = GetPathData();
  std::lock_guard<std::mutex> guard(data.lock);
  for (const Provider& p : data.providers) {
    // The function alone identifies a provider; registering it again with another range keeps the
    // first range.
    if (p.func == provider)
      return;
  }
  data.providers.push_back(Provider{provider, key_start, key_end});
}

}  // namespace base
