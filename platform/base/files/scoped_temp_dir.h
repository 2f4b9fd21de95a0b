#ifndef BASE_FILES_SCOPED_TEMP_DIR_H_
#define BASE_FILES_SCOPED_TEMP_DIR_H_

#include "base/files/file_path.h"

namespace base {

// A new folder under the temporary folder, deleted with all it holds when
// this object goes away.
class ScopedTempDir {
 public:
  ScopedTempDir() = default;
  ScopedTempDir(ScopedTempDir&& other) noexcept;
  ScopedTempDir& operator=(ScopedTempDir&& other) noexcept;
  ~ScopedTempDir();

  [[nodiscard]] bool CreateUniqueTempDir();
  [[nodiscard]] bool CreateUniqueTempDirUnderPath(const FilePath& path);
  [[nodiscard]] bool Set(const FilePath& path);
  [[nodiscard]] bool Delete();
  FilePath Take();
  const FilePath& GetPath() const;
  bool IsValid() const { return !path_.empty(); }

 private:
  FilePath path_;
};

}  // namespace base

#endif  // BASE_FILES_SCOPED_TEMP_DIR_H_
