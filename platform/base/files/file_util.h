#ifndef BASE_FILES_FILE_UTIL_H_
#define BASE_FILES_FILE_UTIL_H_

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "base/files/file.h"
#include "base/files/file_path.h"

namespace base {

bool PathExists(const FilePath& path);
bool DirectoryExists(const FilePath& path);
bool PathIsWritable(const FilePath& path);
bool IsLink(const FilePath& path);

// Reads the whole file. With a limit, fails (keeping what fits) when the file
// is larger.
bool ReadFileToString(const FilePath& path, std::string* contents);
bool ReadFileToStringWithMaxSize(const FilePath& path, std::string* contents, size_t max_size);

// A file that came from outside (the user, another program) is read only when
// it is a regular file of at most |max_size| bytes; a link is followed to a
// regular file only. Nothing else is opened, and the open never waits, so a
// FIFO in the file's place cannot hold the reader up, nor a link to /dev/zero
// read until memory runs out. |contents| is empty unless the result is kOk;
// for kFailed, |error_number| (when given) is the errno.
enum class RegularFileRead { kOk, kMissing, kFolder, kNotRegular, kTooLarge, kFailed };
RegularFileRead ReadRegularFileToString(const FilePath& path,
                                        size_t max_size,
                                        std::string* contents,
                                        int* error_number = nullptr);

// Writes |data| as the whole file (created or truncated). Not atomic; see
// ImportantFileWriter for that.
bool WriteFile(const FilePath& filename, std::string_view data);
bool AppendToFile(const FilePath& filename, std::string_view data);

bool CreateDirectory(const FilePath& full_path);
bool CreateDirectoryAndGetError(const FilePath& full_path, File::Error* error);

// Deletes a file, a link (never what it points to) or an empty folder. True
// when nothing is there afterwards.
bool DeleteFile(const FilePath& path);
// Deletes a folder and everything in it. Links are deleted as links; their
// targets are left alone. True also when nothing was there.
bool DeletePathRecursively(const FilePath& path);

// Copies |from_path| to |to_path|. With |recursive| the whole tree is copied.
// |from_path| itself may be a link to a folder; below it only regular files
// and folders are copied: links (never followed), FIFOs, sockets and devices
// are left out, so the copy holds nothing that leads out of it.
bool CopyDirectory(const FilePath& from_path, const FilePath& to_path, bool recursive);
bool CopyFile(const FilePath& from_path, const FilePath& to_path);

// rename(2): atomic within one file system.
bool ReplaceFile(const FilePath& from_path, const FilePath& to_path, File::Error* error);
bool Move(const FilePath& from_path, const FilePath& to_path);

bool GetFileInfo(const FilePath& file_path, File::Info* info);
bool GetFileSize(const FilePath& file_path, int64_t* file_size);
bool TouchFile(const FilePath& path, const Time& last_accessed, const Time& last_modified);

bool GetTempDir(FilePath* path);
bool CreateNewTempDirectory(const std::string& prefix, FilePath* new_temp_path);
bool CreateTemporaryDirInDir(const FilePath& base_dir,
                             const std::string& prefix,
                             FilePath* new_dir);
bool CreateTemporaryFileInDir(const FilePath& dir, FilePath* temp_file);
FilePath MakeAbsoluteFilePath(const FilePath& input);
bool GetCurrentDirectory(FilePath* path);

}  // namespace base

#endif  // BASE_FILES_FILE_UTIL_H_
