#include "chrome/browser/vorn/shell/vorn_script_file.h"

#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>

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
  contents->clear();
  // Non-blocking, so that opening a FIFO does not wait for a writer; it is
  // refused below.
  const int fd = open(path.value().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    *error = errno == ENOENT ? "does not exist" : std::string("can't be opened: ") + strerror(errno);
    return false;
  }
  struct stat info;
  bool ok = false;
  if (fstat(fd, &info) != 0) {
    *error = std::string("can't be examined: ") + strerror(errno);
  } else if (S_ISDIR(info.st_mode)) {
    *error = "is a folder, not a file";
  } else if (!S_ISREG(info.st_mode)) {
    *error = "is not a regular file (a FIFO, socket or device)";
  } else if (static_cast<uint64_t>(info.st_size) > max_size) {
    *error = OverTheLimit(max_size);
  } else {
    // The file may grow while it is read; the limit holds for what is read.
    ok = true;
    char buffer[64 * 1024];
    while (true) {
      const ssize_t n = read(fd, buffer, sizeof(buffer));
      if (n < 0 && errno == EINTR)
        continue;
      if (n < 0) {
        *error = std::string("can't be read: ") + strerror(errno);
        ok = false;
        break;
      }
      if (n == 0)
        break;
      if (contents->size() + static_cast<size_t>(n) > max_size) {
        *error = OverTheLimit(max_size);
        ok = false;
        break;
      }
      contents->append(buffer, static_cast<size_t>(n));
    }
  }
  close(fd);
  if (!ok)
    contents->clear();
  return ok;
}
