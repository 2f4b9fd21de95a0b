#include "chrome/browser/vorn/vorn_file_util.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/files/file.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"

namespace vorn {

bool IsRegularFileNoFollow(const base::FilePath& path) {
  base::stat_wrapper_t st;
  return base::File::Lstat(path, &st) == 0 && S_ISREG(st.st_mode);
}

bool ReadRegularFileNoFollow(const base::FilePath& path, size_t max_size, std::string* contents) {
  contents->clear();
  // Nothing but a regular file is opened: opening a device may do things.
  if (!IsRegularFileNoFollow(path))
    return false;
  // Should something else take the file's place after the look: O_NOFOLLOW
  // refuses a link, O_NONBLOCK keeps a FIFO from holding the open, and the
  // fstat() checks what was opened.
  const int fd = open(path.value().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0)
    return false;
  struct stat st;
  bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
            static_cast<size_t>(st.st_size) <= max_size;
  // One byte over the limit tells a file that grew since the fstat().
  std::string data(ok ? max_size + 1 : 0, '\0');
  size_t done = 0;
  while (ok) {
    const ssize_t n = read(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ok = false;
    } else if (n == 0) {
      break;
    } else {
      done += static_cast<size_t>(n);
      ok = done <= max_size;
    }
  }
  close(fd);
  if (ok) {
    data.resize(done);
    *contents = std::move(data);
  }
  return ok;
}

bool RemoveUnlessRegularFile(const base::FilePath& path) {
  base::stat_wrapper_t st;
  if (base::File::Lstat(path, &st) != 0)
    return errno == ENOENT;
  return S_ISREG(st.st_mode) || base::DeleteFile(path);
}

}  // namespace vorn
