#ifndef BASE_BASE_PATHS_H_
#define BASE_BASE_PATHS_H_

namespace base {

enum BasePathKey {
  PATH_START = 0,
  DIR_CURRENT,  // 1: the current working folder.
  DIR_EXE,      // 2: the folder of FILE_EXE.
  DIR_MODULE,   // 3: the folder of the module holding this code (linked into
                //    the executable here, so the executable's folder).
  DIR_TEMP,     // 4
  DIR_HOME,     // 5
  FILE_EXE,     // 6: the running executable.
  FILE_MODULE,  // 7
  DIR_ASSETS,   // 8: where resources are found; the module's folder.
  PATH_END
};

}  // namespace base

#endif  // BASE_BASE_PATHS_H_
