#include "chrome/browser/vorn/shell/vorn_script_file.h"

#include <string.h>

#include "base/files/file_util.h"

namespace {

std::string OverTheLimit(size_t max_size) {
  if (max_size >= 1024 * 1024 && max_size % (1024 * 1024) == 0)
    return "is over the limit of " + std::to_string(max_size / (1024 * 1024)) + " MiB";
  if (max_size >= 1024 && max_size % 1024 == 0)
    return "is over the limit of " + std::to_string(max_size / 1024) + " KiB";
  return "is over the limit of " + std::to_string(max_size) + " bytes";
}

}  // namespace

bool ReadScriptFile(const base::FilePath& path,
                    size_t max_size,
                    std::string* contents,
                    std::string* error) {
  int error_number = 0;
  switch (base::ReadRegularFileToString(path, max_size, contents, &error_number)) {
    case base::RegularFileRead::kOk:
      return true;
    case base::RegularFileRead::kMissing:
      *error = "does not exist";
      break;
    case base::RegularFileRead::kFolder:
      *error = "is a folder, not a file";
      break;
    case base::RegularFileRead::kNotRegular:
      *error = "is not a regular file (a FIFO, socket or device)";
      break;
    case base::RegularFileRead::kTooLarge:
      *error = OverTheLimit(max_size);
      break;
    case base::RegularFileRead::kFailed:
      *error = std::string("can't be read: ") + strerror(error_number);
      break;
  }
  return false;
}
