/*
 * Wraps POSIX calls that read, write, copy, delete and inspect files, and reports failure through
 * return values. What matters throughout is whether a link is followed: stat(), access() and a
 * plain open() go through it, while deletion and the copying of a tree's entries use lstat() or
 * O_NOFOLLOW, so links are removed or left out rather than entered. Recursive work takes names
 * from ListDirectory() and looks at each with lstat(). No state is kept between calls.
 */
#include "base/files/file_util.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "base/location.h"
#include "base/threading/scoped_blocking_call.h"

namespace base {
namespace {

// write() may take fewer bytes than offered, so the loop carries on from |done| until all are out.
// After a false return part of the data may already be written.
bool WriteAll(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR)
        continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// The names are gathered and the folder closed before a caller acts on them, so recursion holds no
// open folder per level and deletes nothing under a running readdir(). |ok|, which must not be
// null, tells a folder that cannot be opened from an empty one.
std::vector<std::string> ListDirectory(const FilePath& dir, bool* ok) {
  std::vector<std::string> names;
  DIR* d = opendir(dir.value().c_str());
  if (!d) {
    *ok = false;
    return names;
  }
  *ok = true;
  while (struct dirent* entry = readdir(d)) {
    // Without this skip the recursive callers would enter the folder itself and its parent.
    if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0)
      continue;
    names.emplace_back(entry->d_name);
  }
  closedir(d);
  return names;
}

}  // namespace

void File::Info::FromStat(const stat_wrapper_t& stat_info) {
  is_directory = S_ISDIR(stat_info.st_mode);
  // Can be true only for a result of lstat(), since stat() describes the link's target.
  is_symbolic_link = S_ISLNK(stat_info.st_mode);
  size = stat_info.st_size;
  last_modified = Time::FromTimeSpec(stat_info.st_mtim.tv_sec, stat_info.st_mtim.tv_nsec);
  last_accessed = Time::FromTimeSpec(stat_info.st_atim.tv_sec, stat_info.st_atim.tv_nsec);
  // Taken from the inode's status change time, which also moves on a chmod, for instance.
  creation_time = Time::FromTimeSpec(stat_info.st_ctim.tv_sec, stat_info.st_ctim.tv_nsec);
}

int File::Stat(const FilePath& path, stat_wrapper_t* sb) {
  return stat(path.value().c_str(), sb);
}

int File::Lstat(const FilePath& path, stat_wrapper_t* sb) {
  return lstat(path.value().c_str(), sb);
}

// Several errno values share one result, and those not listed become FILE_ERROR_FAILED, so a
// caller that needs the exact cause has to keep errno itself.
File::Error File::OSErrorToFileError(int saved_errno) {
  switch (saved_errno) {
    case EACCES:
    case EISDIR:
    case EROFS:
    case EPERM:
      return FILE_ERROR_ACCESS_DENIED;
    case EEXIST:
      return FILE_ERROR_EXISTS;
    case ENOENT:
      return FILE_ERROR_NOT_FOUND;
    case ENOTDIR:
      return FILE_ERROR_NOT_A_DIRECTORY;
    case ENOSPC:
      return FILE_ERROR_NO_SPACE;
    case EMFILE:
      return FILE_ERROR_TOO_MANY_OPENED;
    case ENOTEMPTY:
      return FILE_ERROR_NOT_EMPTY;
    default:
      return FILE_ERROR_FAILED;
  }
}

std::string File::ErrorToString(Error error) {
  switch (error) {
    case FILE_OK:
      return "FILE_OK";
    case FILE_ERROR_NOT_FOUND:
      return "FILE_ERROR_NOT_FOUND";
    case FILE_ERROR_ACCESS_DENIED:
      return "FILE_ERROR_ACCESS_DENIED";
    case FILE_ERROR_EXISTS:
      return "FILE_ERROR_EXISTS";
    default:
      return "FILE_ERROR_FAILED";
  }
}

bool PathExists(const FilePath& path) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  // access() follows links, so a link whose target is gone counts as absent here, while IsLink()
  // still sees it.
  return !path.empty() && access(path.value().c_str(), F_OK) == 0;
}

bool DirectoryExists(const FilePath& path) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  struct stat st;
  return stat(path.value().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathIsWritable(const FilePath& path) {
  return access(path.value().c_str(), W_OK) == 0;
}

bool IsLink(const FilePath& path) {
  struct stat st;
  return lstat(path.value().c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// |contents| may be null when only success matters. It also receives what was read before a read
// error, so the text alone does not show that the file is complete.
bool ReadFileToStringWithMaxSize(const FilePath& path, std::string* contents, size_t max_size) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  if (contents)
    contents->clear();
  int fd = open(path.value().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0)
    return false;
  std::string data;
  char buf[65536];
  bool ok = true;
  while (true) {
    ssize_t n = read(fd, buf, sizeof(buf));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ok = false;
      break;
    }
    if (n == 0)
      break;
    // |data| never exceeds |max_size|, so the subtraction below cannot wrap. With a limit of 10, a
    // 12-byte file read in one go keeps its first 10 bytes and fails; a file of exactly 10 passes.
    if (data.size() + static_cast<size_t>(n) > max_size) {
      data.append(buf, max_size - data.size());
      ok = false;
      break;
    }
    data.append(buf, static_cast<size_t>(n));
  }
  close(fd);
  if (contents)
    *contents = std::move(data);
  return ok;
}

bool ReadFileToString(const FilePath& path, std::string* contents) {
  return ReadFileToStringWithMaxSize(path, contents, std::numeric_limits<size_t>::max());
}

RegularFileRead ReadRegularFileToString(const FilePath& path,
                                        size_t max_size,
                                        std::string* contents,
                                        int* error_number) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  contents->clear();
  // Takes errno as an argument so that it is captured right after the failing call, before close()
  // can change it.
  auto failed = [error_number](int error) {
    if (error_number)
      *error_number = error;
    return error == ENOENT ? RegularFileRead::kMissing : RegularFileRead::kFailed;
  };
  // One rule for both looks at the file, by path and by descriptor. A size equal to |max_size|
  // still passes.
  auto kind_of = [max_size](const struct stat& st) {
    if (S_ISDIR(st.st_mode))
      return RegularFileRead::kFolder;
    if (!S_ISREG(st.st_mode))
      return RegularFileRead::kNotRegular;
    if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > max_size)
      return RegularFileRead::kTooLarge;
    return RegularFileRead::kOk;
  };
  // Looked at before the open: opening a device may do things.
  struct stat st;
  if (stat(path.value().c_str(), &st) != 0)
    return failed(errno);
  if (RegularFileRead kind = kind_of(st); kind != RegularFileRead::kOk)
    return kind;
  // O_NONBLOCK and the fstat() in case something else took the file's place
  // since the look.
  const int fd = open(path.value().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0)
    return failed(errno);
  // The descriptor is tied to one file, so this look describes what will really be read, whatever
  // the path names by now. A bad result skips the loop but still reaches close().
  RegularFileRead result = fstat(fd, &st) == 0 ? kind_of(st) : failed(errno);
  // The file may grow while it is read; the limit holds for what is read.
  char buf[65536];
  while (result == RegularFileRead::kOk) {
    const ssize_t n = read(fd, buf, sizeof(buf));
    if (n < 0 && errno == EINTR)
      continue;
    if (n < 0)
      result = failed(errno);
    else if (n == 0)
      break;
    else if (contents->size() + static_cast<size_t>(n) > max_size)
      result = RegularFileRead::kTooLarge;
    else
      contents->append(buf, static_cast<size_t>(n));
  }
  close(fd);
  // Partial data is dropped here, whereas ReadFileToStringWithMaxSize() keeps it.
  if (result != RegularFileRead::kOk)
    contents->clear();
  return result;
}

bool WriteFile(const FilePath& filename, std::string_view data) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  int fd = open(filename.value().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    return false;
  bool ok = WriteAll(fd, data);
  // close() stands first so that it runs after a failed write too. Its own result counts because
  // some file systems report a write error only at this point.
  ok = (close(fd) == 0) && ok;
  return ok;
}

bool AppendToFile(const FilePath& filename, std::string_view data) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  // There is no O_CREAT, so appending to a missing file fails instead of making one.
  int fd = open(filename.value().c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0)
    return false;
  bool ok = WriteAll(fd, data);
  ok = (close(fd) == 0) && ok;
  return ok;
}

// An empty path collects nothing and succeeds. When a later mkdir() fails, the folders made before
// it stay.
bool CreateDirectoryAndGetError(const FilePath& full_path, File::Error* error) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  std::vector<FilePath> missing;
  // Walks up to the nearest folder that exists. For "a/b/c" with only "a" present it collects
  // "a/b/c" and "a/b", then stops at "a".
  for (FilePath p = full_path; !p.empty(); p = p.DirName()) {
    if (DirectoryExists(p))
      break;
    missing.push_back(p);
    // DirName() of "/" is "/" and of "." is ".", so without this the walk might never end.
    if (p.DirName() == p)
      break;
  }
  // Reverse order makes each parent before its child.
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
    if (mkdir(it->value().c_str(), 0700) != 0) {
      // Saved at once, since DirectoryExists() makes a system call that can change errno.
      int saved = errno;
      // Someone else may have made the folder since the walk, which is as good. A regular file in
      // its place gives EEXIST too, but fails the second test.
      if (saved == EEXIST && DirectoryExists(*it))
        continue;
      if (error)
        *error = File::OSErrorToFileError(saved);
      return false;
    }
  }
  if (error)
    *error = File::FILE_OK;
  return true;
}

bool CreateDirectory(const FilePath& full_path) {
  return CreateDirectoryAndGetError(full_path, nullptr);
}

bool DeleteFile(const FilePath& path) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  struct stat st;
  // ENOTDIR means that something higher in the path is not a folder, so nothing can exist at
  // |path| and the goal is already met.
  if (lstat(path.value().c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR;
  if (S_ISDIR(st.st_mode))
    return rmdir(path.value().c_str()) == 0;
  return unlink(path.value().c_str()) == 0;
}

bool DeletePathRecursively(const FilePath& path) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  struct stat st;
  if (lstat(path.value().c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR;
  // lstat: a link is never entered, only removed.
  if (!S_ISDIR(st.st_mode))
    return unlink(path.value().c_str()) == 0;
  bool ok = true;
  std::vector<std::string> names = ListDirectory(path, &ok);
  if (!ok)
    return false;
  // One failure does not stop the rest: the call stands before && so that it runs even when |ok|
  // is already false. Any entry left over then makes the rmdir() below fail as well.
  for (const std::string& name : names)
    ok = DeletePathRecursively(path.Append(name)) && ok;
  return rmdir(path.value().c_str()) == 0 && ok;
}

// A link as the source fails at the open because of O_NOFOLLOW. A newly made destination gets the
// source's permission bits less the umask; an existing one keeps its own. After a failed read or
// write the destination stays behind, incomplete.
bool CopyFile(const FilePath& from_path, const FilePath& to_path) {
  ScopedBlockingCall scoped_blocking_call(FROM_HERE, BlockingType::MAY_BLOCK);
  // O_NONBLOCK: a FIFO put in place of the file must not hold the copy up.
  int in = open(from_path.value().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (in < 0)
    return false;
  struct stat st;
  // Checked on the open descriptor, so the answer holds for the very file that is read below.
  if (fstat(in, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(in);
    return false;
  }
  // Never through a link or into a FIFO that is already at the destination.
  int out =
      open(to_path.value().c_str(),
           O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, st.st_mode & 0777);
  if (out < 0) {
    close(in);
    return false;
  }
  bool ok = true;
  char buf[65536];
  while (true) {
    ssize_t n = read(in, buf, sizeof(buf));
    if (n < 0) {
      if (errno == EINTR)
        continue;
      ok = false;
      break;
    }
    if (n == 0)
      break;
    if (!WriteAll(out, std::string_view(buf, static_cast<size_t>(n)))) {
      ok = false;
      break;
    }
  }
  close(in);
  ok = (close(out) == 0) && ok;
  return ok;
}

namespace {

// A folder already there counts only when it is one itself, not a link to
// one elsewhere.
bool MakeFolderForCopy(const FilePath& path) {
  if (mkdir(path.value().c_str(), 0700) == 0)
    return true;
  struct stat st;
  // errno is tested first, while it is still the one from mkdir(); lstat() could overwrite it.
  return errno == EEXIST && lstat(path.value().c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Stops at the first failure and leaves what was copied so far. Skipped kinds return true, so that
// a single link does not fail the whole copy.
bool CopyTree(const FilePath& from, const FilePath& to) {
  struct stat st;
  if (lstat(from.value().c_str(), &st) != 0)
    return false;
  if (S_ISREG(st.st_mode))
    return CopyFile(from, to);
  // Links, FIFOs, sockets and devices are left out: a copied link could lead
  // out of the copy, and the others hold nothing a copy could use.
  if (!S_ISDIR(st.st_mode))
    return true;
  if (!MakeFolderForCopy(to))
    return false;
  bool ok = true;
  std::vector<std::string> names = ListDirectory(from, &ok);
  if (!ok)
    return false;
  for (const std::string& name : names) {
    if (!CopyTree(from.Append(name), to.Append(name)))
      return false;
  }
  return true;
}

}  // namespace

bool CopyDirectory(const FilePath& from_path, const FilePath& to_path, bool recursive) {
  // The top folder may be a link (a developer's build often links it): the
  // copy is made from where it points. Below it nothing is followed.
  if (!DirectoryExists(from_path))
    return false;
  // Makes one level only, so the parent of |to_path| must exist already.
  if (!MakeFolderForCopy(to_path))
    return false;
  bool ok = true;
  if (recursive) {
    std::vector<std::string> names = ListDirectory(from_path, &ok);
    if (!ok)
      return false;
    // CopyTree() is called on the entries and not on |from_path|, because its lstat() would see a
    // linked top folder as a link and leave it out.
    for (const std::string& name : names) {
      if (!CopyTree(from_path.Append(name), to_path.Append(name)))
        return false;
    }
    return true;
  }
  // Sub-folders are passed over here, and so is an entry that lstat() cannot read. |ok| carries a
  // failed listing to the final return.
  for (const std::string& name : ListDirectory(from_path, &ok)) {
    struct stat st;
    FilePath item = from_path.Append(name);
    if (lstat(item.value().c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        !CopyFile(item, to_path.Append(name)))
      return false;
  }
  return ok;
}

// |error| is written only on failure; after success it holds whatever the caller put there.
bool ReplaceFile(const FilePath& from_path, const FilePath& to_path, File::Error* error) {
  if (rename(from_path.value().c_str(), to_path.value().c_str()) == 0)
    return true;
  if (error)
    *error = File::OSErrorToFileError(errno);
  return false;
}

// Rests on rename() alone, with no copy to fall back on, so a move between file systems fails.
bool Move(const FilePath& from_path, const FilePath& to_path) {
  return ReplaceFile(from_path, to_path, nullptr);
}

// Links are followed, so |info| describes the target and is_symbolic_link comes out false. On
// failure |info| is left as it was.
bool GetFileInfo(const FilePath& file_path, File::Info* info) {
  stat_wrapper_t st;
  if (File::Stat(file_path, &st) != 0)
    return false;
  info->FromStat(st);
  return true;
}

bool GetFileSize(const FilePath& file_path, int64_t* file_size) {
  File::Info info;
  if (!GetFileInfo(file_path, &info))
    return false;
  *file_size = info.size;
  return true;
}

bool TouchFile(const FilePath& path, const Time& last_accessed, const Time& last_modified) {
  struct timeval times[2];
  auto to_tv = [](const Time& t, struct timeval* tv) {
    int64_t us = (t - Time::UnixEpoch()).InMicroseconds();
    tv->tv_sec = us / 1000000;
    tv->tv_usec = us % 1000000;
    // Division rounds towards zero, so a time before the epoch can leave a negative remainder, but
    // utimes() needs 0 to 999999. For -1 microsecond, 0 and -1 become -1 second and 999999
    // microseconds.
    if (tv->tv_usec < 0) {
      tv->tv_sec -= 1;
      tv->tv_usec += 1000000;
    }
  };
  // utimes() expects the access time first and the modification time second.
  to_tv(last_accessed, &times[0]);
  to_tv(last_modified, &times[1]);
  return utimes(path.value().c_str(), times) == 0;
}

bool GetTempDir(FilePath* path) {
  // An unset and an empty TMPDIR both lead to /tmp. Whether the folder exists is not checked.
  const char* tmp = getenv("TMPDIR");
  *path = FilePath(tmp && *tmp ? tmp : "/tmp");
  return true;
}

bool CreateTemporaryDirInDir(const FilePath& base_dir,
                             const std::string& prefix,
                             FilePath* new_dir) {
  std::string templ = base_dir.Append(prefix + "XXXXXX").value();
  // mkdtemp() writes the chosen name over the six X, so it needs a writable copy that ends in a
  // null.
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  if (!mkdtemp(buf.data()))
    return false;
  *new_dir = FilePath(buf.data());
  return true;
}

bool CreateNewTempDirectory(const std::string& prefix, FilePath* new_temp_path) {
  FilePath tmp;
  GetTempDir(&tmp);
  return CreateTemporaryDirInDir(tmp, prefix.empty() ? "vorn." : prefix, new_temp_path);
}

bool CreateTemporaryFileInDir(const FilePath& dir, FilePath* temp_file) {
  std::string templ = dir.Append(".tmpXXXXXX").value();
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0)
    return false;
  // The file stays on disk, empty, and so keeps the name taken. The caller has to delete it.
  close(fd);
  *temp_file = FilePath(buf.data());
  return true;
}

FilePath MakeAbsoluteFilePath(const FilePath& input) {
  char buf[PATH_MAX];
  // realpath() resolves links and "..", and fails when the path does not exist; the caller then
  // gets an empty path.
  if (!realpath(input.value().c_str(), buf))
    return FilePath();
  return FilePath(buf);
}

bool GetCurrentDirectory(FilePath* path) {
  char buf[PATH_MAX];
  if (!getcwd(buf, sizeof(buf)))
    return false;
  *path = FilePath(buf);
  return true;
}

}  // namespace base
