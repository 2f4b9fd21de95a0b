/*
 * Checks on real files that recursive deletion and copying treat links as links and do not reach
 * through them. SetUp() gives each test a fresh |tree_| whose links lead into its sibling
 * |outside_|. A test then deletes or copies the tree, and the link tests confirm through
 * ExpectOutsideUntouched() or a direct look that nothing there changed. The last test covers
 * Stat(), FromStat() and TouchFile() instead.
 */
#include "base/files/file_util.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "base/files/scoped_temp_dir.h"

namespace base {
namespace {

// A tree with a file, a sub-folder and links that point out of the tree, and
// a folder outside it that the links reach.
class FileUtilLinksTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    tree_ = temp_dir_.GetPath().Append("tree");
    outside_ = temp_dir_.GetPath().Append("outside");
    // Makes |tree_| as well, as the missing parent of "sub". The folders have to come before the
    // files, because WriteFile() makes no parents.
    ASSERT_TRUE(CreateDirectory(tree_.Append("sub")));
    ASSERT_TRUE(CreateDirectory(outside_));
    ASSERT_TRUE(WriteFile(tree_.Append("a.txt"), "a"));
    ASSERT_TRUE(WriteFile(tree_.Append("sub").Append("b.txt"), "bb"));
    ASSERT_TRUE(WriteFile(outside_.Append("keep.txt"), "keep"));
    // The targets are absolute paths, so a link copied elsewhere would still lead to |outside_|.
    ASSERT_EQ(0, symlink(outside_.value().c_str(), tree_.Append("dir_link").value().c_str()));
    ASSERT_EQ(0, symlink(outside_.Append("keep.txt").value().c_str(),
                         tree_.Append("sub").Append("file_link").value().c_str()));
  }

  void ExpectOutsideUntouched() {
    std::string text;
    EXPECT_TRUE(ReadFileToString(outside_.Append("keep.txt"), &text));
    EXPECT_EQ("keep", text);
    EXPECT_TRUE(DirectoryExists(outside_));
  }

  ScopedTempDir temp_dir_;
  FilePath tree_;
  FilePath outside_;
};

TEST_F(FileUtilLinksTest, DeleteRecursivelyRemovesLinksNotTargets) {
  EXPECT_TRUE(DeletePathRecursively(tree_));
  EXPECT_FALSE(PathExists(tree_));
  EXPECT_FALSE(IsLink(tree_.Append("dir_link")));
  ExpectOutsideUntouched();
}

TEST_F(FileUtilLinksTest, DeleteRecursivelyOfALinkToAFolderRemovesOnlyTheLink) {
  FilePath link = temp_dir_.GetPath().Append("link_to_outside");
  ASSERT_EQ(0, symlink(outside_.value().c_str(), link.value().c_str()));
  EXPECT_TRUE(DeletePathRecursively(link));
  // IsLink() looks at the link itself, where PathExists() would ask about its target.
  EXPECT_FALSE(IsLink(link));
  ExpectOutsideUntouched();
}

TEST_F(FileUtilLinksTest, DeleteRecursivelyOfNothingSucceeds) {
  EXPECT_TRUE(DeletePathRecursively(temp_dir_.GetPath().Append("absent")));
  // A path under a regular file cannot hold anything either.
  EXPECT_TRUE(DeletePathRecursively(tree_.Append("a.txt").Append("x")));
}

TEST_F(FileUtilLinksTest, CopyRecursivelyLeavesLinksAndSpecialFilesOut) {
  // Opening a FIFO for a plain read waits for a writer, so a copy that did so would hang here.
  ASSERT_EQ(0, mkfifo(tree_.Append("sub").Append("fifo").value().c_str(), 0600));
  // A link that stays inside the tree is left out as well.
  ASSERT_EQ(0, symlink("a.txt", tree_.Append("inner_link").value().c_str()));
  FilePath copy = temp_dir_.GetPath().Append("copy");
  ASSERT_TRUE(CopyDirectory(tree_, copy, /*recursive=*/true));

  std::string text;
  ASSERT_TRUE(ReadFileToString(copy.Append("a.txt"), &text));
  EXPECT_EQ("a", text);
  ASSERT_TRUE(ReadFileToString(copy.Append("sub").Append("b.txt"), &text));
  EXPECT_EQ("bb", text);
  for (const char* left_out : {"dir_link", "inner_link", "sub/file_link", "sub/fifo"}) {
    SCOPED_TRACE(left_out);
    stat_wrapper_t st;
    // Lstat() also finds a link with a dead target, which PathExists() would report as absent.
    EXPECT_NE(0, File::Lstat(copy.Append(left_out), &st));
  }
  ExpectOutsideUntouched();
}

TEST_F(FileUtilLinksTest, CopyOfALinkedTopFolderCopiesWhereItPoints) {
  FilePath linked = temp_dir_.GetPath().Append("linked_tree");
  ASSERT_EQ(0, symlink(tree_.value().c_str(), linked.value().c_str()));
  FilePath copy = temp_dir_.GetPath().Append("copy");
  ASSERT_TRUE(CopyDirectory(linked, copy, /*recursive=*/true));

  // The copy has to be a folder of its own, not a second link to the tree.
  EXPECT_FALSE(IsLink(copy));
  std::string text;
  ASSERT_TRUE(ReadFileToString(copy.Append("sub").Append("b.txt"), &text));
  EXPECT_EQ("bb", text);
  EXPECT_FALSE(PathExists(copy.Append("dir_link")));
  ExpectOutsideUntouched();
}

TEST_F(FileUtilLinksTest, CopyNeverWritesThroughALinkAtTheDestination) {
  // A destination that already holds links where the tree has a file and a
  // folder: the copy fails rather than write into the outside folder.
  for (const char* name : {"a.txt", "sub"}) {
    SCOPED_TRACE(name);
    FilePath copy = temp_dir_.GetPath().Append(std::string("copy_") + name);
    ASSERT_TRUE(CreateDirectory(copy));
    // Each link points to the same kind of thing as the tree's entry, a file for "a.txt" and a
    // folder for "sub". A copy that followed it would therefore succeed, and the checks below
    // would notice.
    FilePath target = std::string(name) == "sub" ? outside_ : outside_.Append("keep.txt");
    ASSERT_EQ(0, symlink(target.value().c_str(), copy.Append(name).value().c_str()));
    EXPECT_FALSE(CopyDirectory(tree_, copy, /*recursive=*/true));
    ExpectOutsideUntouched();
    // This is where "sub/b.txt" would land if the link "sub" were followed.
    EXPECT_FALSE(PathExists(outside_.Append("b.txt")));
  }
  // The destination folder itself a link.
  FilePath copy_link = temp_dir_.GetPath().Append("copy_link");
  ASSERT_EQ(0, symlink(outside_.value().c_str(), copy_link.value().c_str()));
  // mkdir() finds the name taken and lstat() sees a link rather than a folder, so the copy stops
  // before any file is written.
  EXPECT_FALSE(CopyDirectory(tree_, copy_link, /*recursive=*/true));
  EXPECT_FALSE(PathExists(outside_.Append("a.txt")));
}

TEST_F(FileUtilLinksTest, CopyRecursivelyFailsWhereTheTargetCannotBeMade) {
  // Under a regular file no folder can be made.
  EXPECT_FALSE(CopyDirectory(tree_, tree_.Append("a.txt").Append("copy"), true));
  // The parent of the target exists here, so it is the missing source that makes this fail.
  EXPECT_FALSE(CopyDirectory(temp_dir_.GetPath().Append("absent"),
                             temp_dir_.GetPath().Append("copy"), true));
}

TEST_F(FileUtilLinksTest, StatFollowsLinksAndReportsSizeAndTime) {
  stat_wrapper_t st;
  ASSERT_EQ(0, File::Stat(tree_.Append("sub").Append("file_link"), &st));
  File::Info info;
  info.FromStat(st);
  // The four bytes of "keep": the size of the target, not of the link.
  EXPECT_EQ(4, info.size);
  EXPECT_FALSE(info.is_symbolic_link);

  ASSERT_TRUE(TouchFile(tree_.Append("a.txt"), Time::FromTimeT(1000),
                        Time::FromTimeT(2000) + Microseconds(999900)));
  ASSERT_EQ(0, File::Stat(tree_.Append("a.txt"), &st));
  info.FromStat(st);
  // 2000 seconds and 999900 microseconds are 2000999.9 milliseconds. The expected value has the
  // fraction cut off; rounding would give 2001000.
  EXPECT_EQ(2000999, info.last_modified.InMillisecondsSinceUnixEpoch());
  EXPECT_NE(0, File::Stat(tree_.Append("absent"), &st));
}

}  // namespace
}  // namespace base
