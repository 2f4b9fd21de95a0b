/*
 * Loads the suite's .png files into memory as pairs of name and bytes. A missing directory gives
 * an empty list, while a listed file that cannot be read stops the program.
 */
#include "ui/gfx/test/png_suite.h"

#include <algorithm>
#include <filesystem>

#include "base/check.h"
#include "base/files/file_util.h"

namespace gfx::test {

std::vector<PngSuiteFile> ReadPngSuite(const base::FilePath& testdata_dir) {
  std::vector<PngSuiteFile> files;
  const std::filesystem::path dir = std::filesystem::path(testdata_dir.value()) / "pngsuite";
  std::error_code error;
  if (!std::filesystem::is_directory(dir, error))
    return files;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    if (entry.path().extension() != ".png")
      continue;
    PngSuiteFile file{entry.path().filename().string(), std::string()};
    CHECK(base::ReadFileToString(base::FilePath(entry.path().string()), &file.bytes))
        << entry.path();
    files.push_back(std::move(file));
  }
  // Directory iteration has no specified order, so sorting keeps runs repeatable.
  std::sort(files.begin(), files.end(),
            [](const PngSuiteFile& a, const PngSuiteFile& b) { return a.name < b.name; });
  return files;
}

}  // namespace gfx::test
