#include "base/files/important_file_writer.h"

#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "base/files/file_util.h"

namespace base {

bool ImportantFileWriter::WriteFileAtomically(const FilePath& path, std::string_view data) {
  std::string templ = path.DirName().Append(path.BaseName().value() + ".tmpXXXXXX").value();
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0)
    return false;
  FilePath tmp(buf.data());
  size_t done = 0;
  bool ok = true;
  while (done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ok = false;
      break;
    }
    done += static_cast<size_t>(n);
  }
  ok = ok && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  if (ok)
    ok = ReplaceFile(tmp, path, nullptr);
  if (!ok)
    DeleteFile(tmp);
  return ok;
}

}  // namespace base
