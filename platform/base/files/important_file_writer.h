#ifndef BASE_FILES_IMPORTANT_FILE_WRITER_H_
#define BASE_FILES_IMPORTANT_FILE_WRITER_H_

#include <string_view>

#include "base/files/file_path.h"

namespace base {

class ImportantFileWriter {
 public:
  // Writes |data| to a temporary file beside |path|, flushes it to disk and
  // renames it over |path|, so a crash leaves either the old or the new file.
  static bool WriteFileAtomically(const FilePath& path, std::string_view data);

  // Removes the temporary files that writes of |path| left beside it when the
  // process was killed half-way ("<name>.tmpXXXXXX"). Only regular files of
  // that exact pattern go; links are never followed. For start-up, before any
  // write of |path| runs.
  static void DeleteLeftoverTemporaryFiles(const FilePath& path);
};

}  // namespace base

#endif  // BASE_FILES_IMPORTANT_FILE_WRITER_H_
