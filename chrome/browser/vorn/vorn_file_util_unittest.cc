/*
 * Checks, against real entries in a temporary directory and a live /proc file, which paths count
 * as regular files and which of them are read under a size limit. A table of cases builds one
 * entry at a time and asks both questions of it. A separate test covers a file that yields more
 * bytes than its size announced.
 */
#include "chrome/browser/vorn/vorn_file_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"

namespace vorn {
namespace {

TEST(VornFileUtilTest, OnlyASmallEnoughRegularFileIsRead) {
  base::ScopedTempDir temp_dir;
  ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
  const base::FilePath dir = temp_dir.GetPath();
  const base::FilePath regular = dir.Append("regular");
  // The link cases point at this file and the FIFO below, so a refusal comes from the link itself
  // and not from a missing target.
  ASSERT_TRUE(base::WriteFile(regular, "12345"));
  const base::FilePath fifo = dir.Append("fifo");
  ASSERT_EQ(0, mkfifo(fifo.value().c_str(), 0600));

  auto write = [](const char* text) {
    return [text](const base::FilePath& p) { ASSERT_TRUE(base::WriteFile(p, text)); };
  };
  auto link_to = [](const base::FilePath& target) {
    return [target](const base::FilePath& p) {
      ASSERT_EQ(0, symlink(target.value().c_str(), p.value().c_str()));
    };
  };
  struct Case {
    const char* what;
    std::function<void(const base::FilePath&)> make;
    size_t max_size;
    bool regular;
    // An empty string here means a successful read of nothing, which null keeps apart from a
    // refusal.
    const char* read;  // null: not read
  } cases[] = {
      {"regular file", write("12345"), 5, true, "12345"},
      {"empty file", write(""), 5, true, ""},
      {"one byte over", write("12345"), 4, true, nullptr},
      {"missing", [](const base::FilePath&) {}, 5, false, nullptr},
      {"FIFO", [](const base::FilePath& p) { ASSERT_EQ(0, mkfifo(p.value().c_str(), 0600)); }, 5,
       false, nullptr},
      {"link to a regular file", link_to(regular), 5, false, nullptr},
      {"link to a FIFO", link_to(fifo), 5, false, nullptr},
      {"link to /dev/zero", link_to(base::FilePath("/dev/zero")), 5, false, nullptr},
      {"folder", [](const base::FilePath& p) { ASSERT_TRUE(base::CreateDirectory(p)); }, 5, false,
       nullptr},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one directory, so the counter gives each a path where nothing stands yet.
    const base::FilePath path = dir.Append("case" + std::to_string(i++));
    c.make(path);
    EXPECT_EQ(c.regular, IsRegularFileNoFollow(path));
    // Text left from before shows that a refused read also empties the output.
    std::string contents = "left over";
    EXPECT_EQ(c.read != nullptr, ReadRegularFileNoFollow(path, c.max_size, &contents));
    EXPECT_EQ(c.read ? c.read : "", contents);
  }
}

// The files of /proc say they are empty and then yield their text, as a
// file that grows between the look and the read does.
TEST(VornFileUtilTest, AFileLongerThanItsSizeSaidIsRefused) {
  const base::FilePath status("/proc/self/status");
  if (!IsRegularFileNoFollow(status))
    GTEST_SKIP() << "no /proc";
  std::string contents = "left over";
  // The announced size of 0 passes the first check; the read buffer holds 17 bytes, and filling it
  // passes the limit of 16.
  EXPECT_FALSE(ReadRegularFileNoFollow(status, 16, &contents));
  EXPECT_EQ("", contents);
  // With room for the whole text the same file is accepted, so the refusal above came from the
  // length alone.
  EXPECT_TRUE(ReadRegularFileNoFollow(status, 1 << 20, &contents));
  EXPECT_NE(std::string::npos, contents.find("Pid:"));
}

}  // namespace
}  // namespace vorn
