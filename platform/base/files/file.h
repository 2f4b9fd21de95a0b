#ifndef BASE_FILES_FILE_H_
#define BASE_FILES_FILE_H_

#include <sys/stat.h>

#include <cstdint>

#include "base/files/file_path.h"
#include "base/time/time.h"

namespace base {

using stat_wrapper_t = struct stat;

class File {
 public:
  enum Error {
    FILE_OK = 0,
    FILE_ERROR_FAILED = -1,
    FILE_ERROR_IN_USE = -2,
    FILE_ERROR_EXISTS = -3,
    FILE_ERROR_NOT_FOUND = -4,
    FILE_ERROR_ACCESS_DENIED = -5,
    FILE_ERROR_TOO_MANY_OPENED = -6,
    FILE_ERROR_NO_MEMORY = -7,
    FILE_ERROR_NO_SPACE = -8,
    FILE_ERROR_NOT_A_DIRECTORY = -9,
    FILE_ERROR_INVALID_OPERATION = -10,
    FILE_ERROR_SECURITY = -11,
    FILE_ERROR_ABORT = -12,
    FILE_ERROR_NOT_A_FILE = -13,
    FILE_ERROR_NOT_EMPTY = -14,
    FILE_ERROR_INVALID_URL = -15,
    FILE_ERROR_IO = -16,
  };

  struct Info {
    // Fills the fields from a stat() result.
    void FromStat(const stat_wrapper_t& stat_info);

    int64_t size = 0;
    bool is_directory = false;
    bool is_symbolic_link = false;
    Time last_modified;
    Time last_accessed;
    Time creation_time;
  };

  // stat() of |path|, following a final link; 0 on success.
  static int Stat(const FilePath& path, stat_wrapper_t* sb);
  // The same without following a final link.
  static int Lstat(const FilePath& path, stat_wrapper_t* sb);
  static Error OSErrorToFileError(int saved_errno);
  static std::string ErrorToString(Error error);
};

}  // namespace base

#endif  // BASE_FILES_FILE_H_
