/*
 * Checks what ReadScriptFile refuses and what it accepts. Each refused case makes something other
 * than a small regular file at a temporary path and expects the matching error and emptied
 * contents. A separate test reads a file of exactly the limit, both directly and through a
 * symbolic link.
 */
#include "chrome/browser/vorn/shell/vorn_script_file.h"

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"

namespace {

constexpr size_t kLimit = 4096;

struct ScriptFileCase {
  // Becomes the end of the test's name, where gtest allows only letters, digits and underscores.
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything and work from
  // the path they are given.
  void (*make)(const base::FilePath& path);
  // Compared as a prefix, which leaves out the details that follow, such as the list of file
  // kinds.
  const char* error_start;
};

const ScriptFileCase kRefusedCases[] = {
    {"missing", [](const base::FilePath&) {}, "does not exist"},
    {"folder", [](const base::FilePath& path) { CHECK(base::CreateDirectory(path)); },
     "is a folder, not a file"},
    {"fifo", [](const base::FilePath& path) { CHECK_EQ(0, mkfifo(path.value().c_str(), 0600)); },
     "is not a regular file"},
    {"device",
     [](const base::FilePath& path) { CHECK_EQ(0, symlink("/dev/zero", path.value().c_str())); },
     "is not a regular file"},
    {"oversized",
     [](const base::FilePath& path) {
       // One byte over the limit, the smallest size that must be refused.
       CHECK(base::WriteFile(path, std::string(kLimit + 1, '\n')));
     },
     "is over the limit of 4 KiB"},
};

class ScriptFileRefusedTest : public testing::TestWithParam<ScriptFileCase> {};

TEST_P(ScriptFileRefusedTest, IsRefusedWithoutWaiting) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  const base::FilePath path = dir.GetPath().Append("script.jsonl");
  GetParam().make(path);
  // Not empty on purpose, to show that a refused read clears what the caller had in the string.
  std::string script = "left over";
  std::string error;
  // A FIFO with no writer would block a plain open here.
  EXPECT_FALSE(ReadScriptFile(path, kLimit, &script, &error));
  EXPECT_EQ(0u, error.rfind(GetParam().error_start, 0)) << error;
  EXPECT_TRUE(script.empty());
}

INSTANTIATE_TEST_SUITE_P(Files,
                         ScriptFileRefusedTest,
                         testing::ValuesIn(kRefusedCases),
                         [](const testing::TestParamInfo<ScriptFileCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ScriptFileTest, ReadsAFileAtTheLimitWholeAndThroughALink) {
  base::ScopedTempDir dir;
  ASSERT_TRUE(dir.CreateUniqueTempDir());
  const base::FilePath path = dir.GetPath().Append("script.jsonl");
  std::string text(kLimit, ' ');
  // Replaces five characters with five, so the text stays at exactly kLimit bytes.
  text.replace(0, 5, "{}\n{}");
  ASSERT_TRUE(base::WriteFile(path, text));
  const base::FilePath link = dir.GetPath().Append("link.jsonl");
  ASSERT_EQ(0, symlink(path.value().c_str(), link.value().c_str()));
  // The link to a regular file is read, while the link to /dev/zero above is refused: what counts
  // is the file the link leads to.
  for (const base::FilePath& name : {path, link}) {
    std::string script;
    std::string error;
    EXPECT_TRUE(ReadScriptFile(name, kLimit, &script, &error)) << error;
    EXPECT_EQ(text, script);
  }
}

}  // namespace
