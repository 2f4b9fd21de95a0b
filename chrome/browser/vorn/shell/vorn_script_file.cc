#include "chrome/browser/vorn/shell/vorn_script_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool ReadScriptFile(const base::FilePath& path, size_t max_size, std::string* contents) {
  contents->clear();
  // Non-blocking, so that opening a FIFO does not wait for a writer.
  const int fd = open(path.value().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0)
    return false;
  struct stat info;
  bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
            static_cast<unsigned long long>(info.st_size) <= max_size;
  char buffer[65536];
  while (ok) {
    const ssize_t n = read(fd, buffer, sizeof(buffer));
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    if (contents->size() + static_cast<size_t>(n) > max_size) {
      ok = false;
      break;
    }
    contents->append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  if (!ok)
    contents->clear();
  return ok;
}

bool IsRegularFile(const base::FilePath& path) {
  struct stat info;
  return stat(path.value().c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
