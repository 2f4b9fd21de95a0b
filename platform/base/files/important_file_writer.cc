/*
 * Replaces a file so that a reader finds either the old contents or all of the new.
 * WriteFileAtomically() fills a temporary file beside the target, flushes it and renames it into
 * place. DeleteLeftoverTemporaryFiles() finds by the same name pattern what an interrupted write
 * left behind, so it must not run during a write to the same path, whose file it would remove.
 */
#include "base/files/important_file_writer.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <vector>

#include "base/files/file_util.h"

namespace base {

namespace {

// mkstemp() replaces the six X with letters and digits.
constexpr char kTemporarySuffix[] = ".tmp";
constexpr size_t kTemporaryUniqueLength = 6;

bool IsTemporaryFileName(std::string_view name, std::string_view base_name) {
  const std::string prefix = std::string(base_name) + kTemporarySuffix;
  // For "prefs", "prefs.tmpAb12Cd" passes this test, but "prefs.tmp" and "prefs.tmp-backup" do
  // not.
  if (name.size() != prefix.size() + kTemporaryUniqueLength || !name.starts_with(prefix))
    return false;
  for (char c : name.substr(prefix.size())) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum)
      return false;
  }
  return true;
}

}  // namespace

bool ImportantFileWriter::WriteFileAtomically(const FilePath& path, std::string_view data) {
  // The same folder keeps the later rename within one file system.
  std::string templ = path.DirName()
                          .Append(path.BaseName().value() + kTemporarySuffix +
                                  std::string(kTemporaryUniqueLength, 'X'))
                          .value();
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
  // The data must be flushed before the rename, or a crash could leave the final name on
  // incomplete contents.
  ok = ok && fsync(fd) == 0;
  ok = (close(fd) == 0) && ok;
  if (ok)
    ok = ReplaceFile(tmp, path, nullptr);
  if (!ok)
    DeleteFile(tmp);
  return ok;
}

void ImportantFileWriter::DeleteLeftoverTemporaryFiles(const FilePath& path) {
  const FilePath dir = path.DirName();
  const std::string base_name = path.BaseName().value();
  DIR* d = opendir(dir.value().c_str());
  if (!d)
    return;
  while (struct dirent* entry = readdir(d)) {
    if (!IsTemporaryFileName(entry->d_name, base_name))
      continue;
    const FilePath leftover = dir.Append(entry->d_name);
    struct stat st;
    // A folder or link whose name happens to match is left alone.
    if (lstat(leftover.value().c_str(), &st) == 0 && S_ISREG(st.st_mode))
      unlink(leftover.value().c_str());
  }
  closedir(d);
}

}  // namespace base
