#ifndef CHROME_COMMON_CHROME_PATHS_H_
#define CHROME_COMMON_CHROME_PATHS_H_

namespace chrome {

enum {
  PATH_START = 1000,
  DIR_USER_DATA = PATH_START,  // The browser's user-data folder.
  // The user-level native messaging host folder: "NativeMessagingHosts" in
  // the user-data folder. Resolved, not created.
  DIR_USER_NATIVE_MESSAGING,
  DIR_RESOURCES,  // The browser's resources folder.
  PATH_END
};

// Makes the keys above resolvable through base::PathService. The user-data
// folder itself is set with base::PathService::Override at start-up.
void RegisterPathProvider();

}  // namespace chrome

#endif  // CHROME_COMMON_CHROME_PATHS_H_
