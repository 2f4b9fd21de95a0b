/*
 * Creates or adopts a folder, holds its path in path_ and deletes the folder when the object dies
 * or is assigned over. An empty path_ means nothing is owned, and the calls that set a folder up
 * refuse to run unless it is empty. Take() ends ownership without deleting.
 */
#include "base/files/scoped_temp_dir.h"

#include <sys/stat.h>

#include <utility>

#include "base/check.h"
#include "base/files/file_util.h"

namespace base {

ScopedTempDir::ScopedTempDir(ScopedTempDir&& other) noexcept : path_(other.Take()) {}

ScopedTempDir& ScopedTempDir::operator=(ScopedTempDir&& other) noexcept {
  if (IsValid())
    (void)Delete();
  path_ = other.Take();
  return *this;
}

ScopedTempDir::~ScopedTempDir() {
  if (IsValid())
    (void)Delete();
}

bool ScopedTempDir::CreateUniqueTempDir() {
  if (IsValid())
    return false;
  return CreateNewTempDirectory("scoped_dir", &path_);
}

bool ScopedTempDir::CreateUniqueTempDirUnderPath(const FilePath& base_path) {
  if (IsValid())
    return false;
  if (!CreateDirectory(base_path))
    return false;
  return CreateTemporaryDirInDir(base_path, "scoped_dir_", &path_);
}

bool ScopedTempDir::Set(const FilePath& path) {
  if (IsValid())
    return false;
  // An existing folder is adopted as it is, and is later deleted with its contents too.
  if (!DirectoryExists(path) && !CreateDirectory(path))
    return false;
  path_ = path;
  return true;
}

bool ScopedTempDir::Delete() {
  if (path_.empty())
    return false;
  // A test may have made folders read-only; make them deletable again.
  chmod(path_.value().c_str(), 0700);
  bool ret = DeletePathRecursively(path_);
  // path_ survives a failed deletion, so the object stays valid and Delete() can be tried again.
  if (ret)
    path_.clear();
  return ret;
}

FilePath ScopedTempDir::Take() {
  return std::exchange(path_, FilePath());
}

const FilePath& ScopedTempDir::GetPath() const {
  CHECK(!path_.empty()) << "ScopedTempDir has no path";
  return path_;
}

}  // namespace base
