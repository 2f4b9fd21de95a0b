#ifndef UI_GFX_TEST_PNG_SUITE_H_
#define UI_GFX_TEST_PNG_SUITE_H_

#include <string>
#include <vector>

#include "base/files/file_path.h"

namespace gfx::test {

// One image of the public PNG test suite.
struct PngSuiteFile {
  std::string name;  // "basn0g16.png"
  std::string bytes;
};

// The ".png" files of the suite in |testdata_dir|/pngsuite, sorted by name;
// empty when the suite is not there (the caller skips its test then).
std::vector<PngSuiteFile> ReadPngSuite(const base::FilePath& testdata_dir);

}  // namespace gfx::test

#endif  // UI_GFX_TEST_PNG_SUITE_H_
