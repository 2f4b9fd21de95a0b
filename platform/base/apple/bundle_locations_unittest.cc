/*
 * Checks the path walk on fixed paths, then the override against the running test's own
 * executable.
 */
#include "base/apple/bundle_locations.h"

#include <gtest/gtest.h>

#include "base/base_paths.h"
#include "base/path_service.h"

namespace base::apple {
namespace {

// "/work/.app/tool" gives "/work/.app" only because that is the executable's folder: the bare
// suffix is no bundle name. "/work/Tool.app" gives "/work", since the last component is not looked
// at.
TEST(BundleLocationsTest, OuterBundleOfAnExecutable) {
  struct Case {
    const char* executable;
    const char* outer_bundle;
  } cases[] = {
      {"/Applications/Vorn.app/Contents/MacOS/Vorn", "/Applications/Vorn.app"},
      // A helper application inside the framework still names the outer one.
      {"/Applications/Vorn.app/Contents/Frameworks/Vorn Framework.framework/Helpers/"
       "Vorn Helper (Renderer).app/Contents/MacOS/Vorn Helper (Renderer)",
       "/Applications/Vorn.app"},
      {"/Users/a/My Apps.app/Vorn.app/Contents/MacOS/Vorn", "/Users/a/My Apps.app"},
      // Not in a bundle: the executable's folder.
      {"/work/out/base_unittests", "/work/out"},
      {"/work/.app/tool", "/work/.app"},
      {"/work/Tool.app", "/work"},
      {"out/Vorn.app/Contents/MacOS/Vorn", "out/Vorn.app"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OuterBundlePathForExecutable(FilePath(c.executable)).value(), c.outer_bundle)
        << c.executable;
  }
}

// The override is process-wide, so the test has to clear it at the end or later tests in the same
// process would see it.
TEST(BundleLocationsTest, OverrideWinsUntilCleared) {
  FilePath executable;
  ASSERT_TRUE(PathService::Get(FILE_EXE, &executable));
  const FilePath derived = OuterBundlePathForExecutable(executable);
  EXPECT_EQ(OuterBundlePath(), derived);

  SetOverrideOuterBundlePath(FilePath("/tmp/Elsewhere.app"));
  EXPECT_EQ(OuterBundlePath().value(), "/tmp/Elsewhere.app");
  SetOverrideOuterBundlePath(FilePath());
  EXPECT_EQ(OuterBundlePath(), derived);
}

}  // namespace
}  // namespace base::apple
