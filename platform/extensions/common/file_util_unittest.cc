/*
 * Runs LoadManifest() against real files, with a fresh temporary folder for each case. One
 * parameterized test covers missing, valid and malformed manifests; the other puts a folder, a
 * FIFO and a device in the manifest's place. Both check the error text too, since it tells the
 * causes apart.
 */
#include "extensions/common/file_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "extensions/common/constants.h"

namespace extensions {
namespace {

struct ManifestCase {
  const char* name;
  // Null: no manifest file at all.
  const char* text;
  bool loads;
  // The start of the error text when it does not load.
  const char* error_prefix;
};

class LoadManifestTest : public testing::TestWithParam<ManifestCase> {};

TEST_P(LoadManifestTest, LoadsOrSaysWhy) {
  const ManifestCase& c = GetParam();
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  // A null text leaves the folder without a manifest, which differs from an empty file: the first
  // is unreadable, the second fails to parse.
  if (c.text) {
    ASSERT_TRUE(base::WriteFile(dir.GetPath().Append(kManifestFilename), c.text));
  }

  std::string error;
  std::optional<base::Value::Dict> manifest =
      file_util::LoadManifest(dir.GetPath(), kManifestFilename, &error);
  EXPECT_EQ(c.loads, manifest.has_value()) << error;
  if (c.loads) {
    EXPECT_EQ("x", *manifest->FindString("name"));
  } else {
    // rfind() from position 0 can match only at the very start, so this tests for a prefix and
    // leaves the rest of the reader's message open.
    EXPECT_EQ(0u, error.rfind(c.error_prefix, 0)) << error;
  }
}

// The case's name becomes part of the test's name, so it must be unique and a valid identifier
// part, without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    All,
    LoadManifestTest,
    testing::Values(
        ManifestCase{"Missing", nullptr, false, "Manifest file is missing or unreadable"},
        ManifestCase{"Dictionary", R"({"name": "x"})", true, ""},
        ManifestCase{"WithComments", "// c\n{\"name\": /* n */ \"x\"}", true, ""},
        ManifestCase{"NotJson", R"({"name": )", false, "Manifest is not valid JSON.  Line: 1"},
        ManifestCase{"Empty", "", false, "Manifest is not valid JSON.  "},
        ManifestCase{"List", R"(["name"])", false, "Manifest file is invalid"},
        ManifestCase{"String", R"("x")", false, "Manifest file is invalid"}),
    [](const testing::TestParamInfo<ManifestCase>& info) { return info.param.name; });

// What stands in the manifest's place and is no regular file is unreadable,
// without the load waiting on it.
TEST(LoadManifestFolderTest, WhatIsNoRegularFileIsUnreadable) {
  // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero never ends, so
  // a plain read could wait or run on forever.
  for (const char* kind : {"folder", "fifo", "device"}) {
    SCOPED_TRACE(kind);
    base::ScopedTempDir dir;
    ASSERT_TRUE(dir.CreateUniqueTempDir());
    const base::FilePath manifest = dir.GetPath().Append(kManifestFilename);
    if (std::string_view(kind) == "folder")
      ASSERT_TRUE(base::CreateDirectory(manifest));
    else if (std::string_view(kind) == "fifo")
      ASSERT_EQ(0, mkfifo(manifest.value().c_str(), 0600));
    else
      ASSERT_EQ(0, symlink("/dev/zero", manifest.value().c_str()));
    std::string error;
    EXPECT_FALSE(file_util::LoadManifest(dir.GetPath(), kManifestFilename, &error));
    EXPECT_EQ("Manifest file is missing or unreadable", error);
  }
}

}  // namespace
}  // namespace extensions
