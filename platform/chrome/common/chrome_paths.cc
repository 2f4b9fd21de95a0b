/*
 * Resolves the chrome layer's path keys for base::PathService, deriving the messaging folder from
 * the user-data folder.
 */
#include "chrome/common/chrome_paths.h"

#include "base/path_service.h"

namespace chrome {
namespace {

bool PathProvider(int key, base::FilePath* result) {
  switch (key) {
    case DIR_USER_DATA:
      // Only ever an override: the browser's start-up chooses the folder.
      return false;
    case DIR_USER_NATIVE_MESSAGING: {
      base::FilePath user_data;
      // Succeeds only once the user-data folder has been overridden; until then the messaging key
      // fails too and leaves the result untouched.
      if (!base::PathService::Get(DIR_USER_DATA, &user_data))
        return false;
      *result = user_data.Append("NativeMessagingHosts");
      return true;
    }
    case DIR_RESOURCES:
      return base::PathService::Get(base::DIR_MODULE, result);
    default:
      return false;
  }
}

}  // namespace

void RegisterPathProvider() {
  base::PathService::RegisterProvider(PathProvider, PATH_START, PATH_END);
}

}  // namespace chrome
