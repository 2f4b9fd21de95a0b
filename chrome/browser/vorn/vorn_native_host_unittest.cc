/*
 * Checks the native messaging manifest byte for byte against a temporary folder tree. The fixture
 * only works out paths, and each test creates the pieces its case needs, so a helper or folder
 * that is absent is part of the set-up. Eight tests call WriteNativeHostManifest directly with a
 * helper and a host folder; the two for RegisterNativeHosts set path overrides first and then run
 * the posted work in a task environment. Time stamps, link checks and captured logs show what the
 * text alone cannot: that nothing was rewritten, followed or reported.
 */
#include "chrome/browser/vorn/vorn_native_host.h"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/apple/bundle_locations.h"
#include "base/files/file.h"
#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/logging.h"
#include "base/path_service.h"
#include "base/strings/string_util.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/task_environment.h"
#include "base/threading/thread_restrictions.h"
#include "base/time/time.h"
#include "chrome/common/chrome_paths.h"

namespace vorn {
namespace {

// The manifest as the browser must write it, for a helper path that needs no
// escaping.
std::string ExpectedManifest(const std::string& escaped_helper_path) {
  // The layout is part of what is expected: three-space indents, members in alphabetical order,
  // spaces inside the list's brackets and a final newline. The path is pasted in as given, so a
  // caller passes it already escaped.
  return "{\n"
         "   \"allowed_origins\": [ "
         "\"chrome-extension://dopehphockekfopobbegdgfcdpgoalbn/\" ],\n"
         "   \"description\": \"Vorn device CLID helper\",\n"
         "   \"name\": \"com.vorn.clid\",\n"
         "   \"path\": \"" +
         escaped_helper_path +
         "\",\n"
         "   \"type\": \"stdio\"\n"
         "}\n";
}

// True when a path would not appear unchanged inside the JSON text. The casts compare byte values
// whether or not plain char is signed: a UTF-8 byte such as 0xC3 counts as 195 and is caught by
// the last test.
bool NeedsEscaping(const std::string& path) {
  for (char c : path) {
    if (c == '"' || c == '\\' || c == '<' || static_cast<unsigned char>(c) < 0x20 ||
        static_cast<unsigned char>(c) >= 0x7f)
      return true;
  }
  return false;
}

// A failed read is recorded with its path, but the test goes on, so the caller's own comparison is
// reported as well.
std::string ReadFile(const base::FilePath& path) {
  std::string text;
  EXPECT_TRUE(base::ReadFileToString(path, &text)) << path.value();
  return text;
}

base::Time ModificationTime(const base::FilePath& path) {
  base::File::Info info;
  EXPECT_TRUE(base::GetFileInfo(path, &info));
  return info.last_modified;
}

class VornNativeHostTest : public testing::Test {
 protected:
  // Creates nothing but the temporary folder, so every test starts without a helper, a user-data
  // folder or a host folder.
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // The tests paste helper_.value() into the expected text as it is, which holds only for a path
    // that JSON leaves alone.
    if (NeedsEscaping(temp_dir_.GetPath().value()))
      GTEST_SKIP() << "the temporary folder's path needs JSON escaping";
    bundle_ = temp_dir_.GetPath().Append("Vorn.app");
    user_data_ = temp_dir_.GetPath().Append("Application Support").Append("Vorn");
    host_dir_ = user_data_.Append("NativeMessagingHosts");
    manifest_ = host_dir_.Append("com.vorn.clid.json");
    helper_ = bundle_.Append("Contents").Append("Helpers").Append("vorn-clid-helper");
  }

  // The content is a placeholder; what counts is that a file exists at this path. A failed ASSERT
  // leaves only this function, not the test that called it.
  void CreateHelper(const base::FilePath& helper) {
    ASSERT_TRUE(base::CreateDirectory(helper.DirName()));
    ASSERT_TRUE(base::WriteFile(helper, "#!/bin/sh\n"));
  }

  // Deletes the whole tree when the fixture goes, so no test has to clean up its files.
  base::ScopedTempDir temp_dir_;
  base::FilePath bundle_;
  base::FilePath user_data_;
  base::FilePath host_dir_;
  base::FilePath manifest_;
  base::FilePath helper_;
};

TEST_F(VornNativeHostTest, WritesTheExactManifestIntoAMissingFolder) {
  CreateHelper(helper_);
  // Confirms that two levels are absent, the user-data folder and the host folder in it; the
  // writer has to create both.
  ASSERT_FALSE(base::PathExists(user_data_));
  WriteNativeHostManifest(helper_, host_dir_);
  EXPECT_EQ(ReadFile(manifest_), ExpectedManifest(helper_.value()));
}

TEST_F(VornNativeHostTest, IdenticalManifestIsNotRewritten) {
  CreateHelper(helper_);
  WriteNativeHostManifest(helper_, host_dir_);
  // An old time stamp shows any rewrite, whatever the clock's resolution.
  const base::Time old_time = base::Time::FromTimeT(1000000000);
  ASSERT_TRUE(base::TouchFile(manifest_, old_time, old_time));

  // The file already holds exactly the text this call would write, so the file, and with it the
  // stamp, has to stay as it is.
  WriteNativeHostManifest(helper_, host_dir_);
  EXPECT_EQ(ModificationTime(manifest_), old_time);
  EXPECT_EQ(ReadFile(manifest_), ExpectedManifest(helper_.value()));
}

// The comparison is of bytes, not of parsed JSON: a manifest that means the same but is laid out
// differently is still replaced.
TEST_F(VornNativeHostTest, SameMembersInAnotherLayoutAreRewritten) {
  CreateHelper(helper_);
  const std::string expected = ExpectedManifest(helper_.value());
  std::string crlf;
  base::ReplaceChars(expected, "\n", "\r\n", &crlf);
  std::string two_spaces = expected;
  // Takes one space from each indented line, so a line starting with three spaces and "name"
  // starts with two. The braces' lines have no indent and stay the same.
  base::ReplaceSubstringsAfterOffset(&two_spaces, 0, "\n   ", "\n  ");
  // Drops the last character, the newline after the closing brace, and nothing else.
  std::string no_final_newline = expected.substr(0, expected.size() - 1);
  const std::string compact =
      "{\"allowed_origins\":[\"chrome-extension://dopehphockekfopobbegdgfcdpgoalbn/\"],"
      "\"description\":\"Vorn device CLID helper\",\"name\":\"com.vorn.clid\",\"path\":\"" +
      helper_.value() + "\",\"type\":\"stdio\"}";
  // The layout is right but the path names another helper, as after the bundle has moved.
  const std::string other_helper = ExpectedManifest(
      "/Applications/Old Vorn.app/Contents/"
      "Helpers/vorn-clid-helper");

  // The last entry stands for an empty manifest file. Each round overwrites the file first, so no
  // case depends on the one before.
  for (const std::string& existing :
       {crlf, two_spaces, no_final_newline, compact, other_helper, std::string()}) {
    ASSERT_TRUE(base::CreateDirectory(host_dir_));
    ASSERT_TRUE(base::WriteFile(manifest_, existing));
    WriteNativeHostManifest(helper_, host_dir_);
    EXPECT_EQ(ReadFile(manifest_), expected) << "was: " << existing;
  }
}

// helper_ is never created here. The writer has to notice that before it makes a folder or touches
// a manifest, which the two halves check in turn.
TEST_F(VornNativeHostTest, MissingHelperLeavesThingsAsTheyAre) {
  // No manifest, and not even the folder, when there never was one.
  WriteNativeHostManifest(helper_, host_dir_);
  EXPECT_FALSE(base::PathExists(host_dir_));

  // An earlier run's manifest stays untouched.
  const std::string earlier = ExpectedManifest(
      "/Applications/Vorn.app/Contents/Helpers/"
      "vorn-clid-helper");
  ASSERT_TRUE(base::CreateDirectory(host_dir_));
  ASSERT_TRUE(base::WriteFile(manifest_, earlier));
  const base::Time old_time = base::Time::FromTimeT(1000000000);
  ASSERT_TRUE(base::TouchFile(manifest_, old_time, old_time));
  WriteNativeHostManifest(helper_, host_dir_);
  // The text shows that the old path was kept; the stamp also rules out a rewrite with the same
  // text.
  EXPECT_EQ(ReadFile(manifest_), earlier);
  EXPECT_EQ(ModificationTime(manifest_), old_time);
}

TEST_F(VornNativeHostTest, HelperPathIsEscapedAsAJsonString) {
  // On disk the folder is called Vorn "Beta" <2>\x.app. Its single backslash is two characters in
  // the JSON text and four in the C++ literal below, while ">" stays as it is.
  const base::FilePath bundle = temp_dir_.GetPath().Append("Vorn \"Beta\" <2>\\x.app");
  const base::FilePath helper =
      bundle.Append("Contents").Append("Helpers").Append("vorn-clid-helper");
  CreateHelper(helper);
  WriteNativeHostManifest(helper, host_dir_);
  // Quotes and backslashes escaped, "<" as \u003C, slashes and spaces kept.
  EXPECT_EQ(ReadFile(manifest_),
            ExpectedManifest(temp_dir_.GetPath().value() +
                             "/Vorn \\\"Beta\\\" \\u003C2>\\\\x.app/Contents/Helpers/"
                             "vorn-clid-helper"));
}

TEST_F(VornNativeHostTest, UncreatableFolderIsQuiet) {
  CreateHelper(helper_);
  // A file where the user-data folder should be.
  ASSERT_TRUE(base::CreateDirectory(user_data_.DirName()));
  // With a plain file at this path no folder can be created below it, whatever rights the test
  // runs with.
  ASSERT_TRUE(base::WriteFile(user_data_, "not a folder"));
  WriteNativeHostManifest(helper_, host_dir_);
  EXPECT_FALSE(base::PathExists(manifest_));
  EXPECT_EQ(ReadFile(user_data_), "not a folder");
}

// The start-up step: the folder comes from the path service, the helper from
// the outer bundle, and the file work happens in a thread-pool task that may
// block. The UI thread disallows blocking, as the browser's does, so a file
// call made there, or from a pool task without MayBlock, stops the process.
TEST_F(VornNativeHostTest, RegisterNativeHostsWritesOffTheUIThread) {
  base::test::TaskEnvironment task_environment;
  chrome::RegisterPathProvider();
  // The host folder is looked up below this one, so the manifest is expected at manifest_, just as
  // in the direct calls.
  ASSERT_TRUE(base::PathService::Override(chrome::DIR_USER_DATA, user_data_));
  base::apple::SetOverrideOuterBundlePath(bundle_);
  CreateHelper(helper_);

  {
    // Covers only the call and the run of its tasks. The helper is created before this scope and
    // the manifest read after it, because both touch the disk on this thread.
    base::ScopedDisallowBlocking ui_thread_disallows_blocking;
    RegisterNativeHosts();
    task_environment.RunUntilIdle();
  }
  EXPECT_EQ(ReadFile(manifest_), ExpectedManifest(helper_.value()));

  // Both overrides apply to the whole process, so they are undone before the temporary folder they
  // point into is deleted.
  base::apple::SetOverrideOuterBundlePath(base::FilePath());
  base::PathService::RemoveOverrideForTests(chrome::DIR_USER_DATA);
}

TEST_F(VornNativeHostTest, RegisterNativeHostsWithoutAFolderDoesNothing) {
  base::test::TaskEnvironment task_environment;
  chrome::RegisterPathProvider();
  base::PathService::RemoveOverrideForTests(chrome::DIR_USER_DATA);
  base::FilePath unresolved;
  // Confirms the premise: without an override for the user-data folder, the host folder cannot be
  // resolved.
  ASSERT_FALSE(base::PathService::Get(chrome::DIR_USER_NATIVE_MESSAGING, &unresolved));
  // The bundle and its helper are in place, so the unresolved folder is the one thing left to hold
  // the write back.
  base::apple::SetOverrideOuterBundlePath(bundle_);
  CreateHelper(helper_);

  RegisterNativeHosts();
  task_environment.RunUntilIdle();
  EXPECT_FALSE(base::PathExists(host_dir_));
  base::apple::SetOverrideOuterBundlePath(base::FilePath());
}

// What may stand where the manifest goes, none of it a regular file: the
// compare neither waits on it nor reads through it, and a regular manifest
// takes its place without anything written where a link leads.
TEST_F(VornNativeHostTest, WhatIsNotARegularFileIsReplacedWithoutWaiting) {
  CreateHelper(helper_);
  const std::string expected = ExpectedManifest(helper_.value());
  // Where the links lead. It lies beside the host folder, so a write that followed a link would
  // show up here.
  const base::FilePath outside = temp_dir_.GetPath().Append("outside");
  struct Case {
    const char* what;
    std::function<void(const base::FilePath&)> make;
  } cases[] = {
      {"FIFO", [](const base::FilePath& p) { ASSERT_EQ(0, mkfifo(p.value().c_str(), 0600)); }},
      // Even one holding the very text: what was compared is not the file.
      {"link to a regular file with the same text",
       [&](const base::FilePath& p) {
         ASSERT_TRUE(base::WriteFile(outside, expected));
         ASSERT_EQ(0, symlink(outside.value().c_str(), p.value().c_str()));
       }},
      {"link to a regular file",
       [&](const base::FilePath& p) {
         ASSERT_TRUE(base::WriteFile(outside, "outside"));
         ASSERT_EQ(0, symlink(outside.value().c_str(), p.value().c_str()));
       }},
      {"link to nothing",
       [&](const base::FilePath& p) {
         ASSERT_EQ(0, symlink(outside.value().c_str(), p.value().c_str()));
       }},
      {"link to a FIFO",
       [&](const base::FilePath& p) {
         ASSERT_EQ(0, mkfifo(outside.value().c_str(), 0600));
         ASSERT_EQ(0, symlink(outside.value().c_str(), p.value().c_str()));
       }},
      {"empty folder", [](const base::FilePath& p) { ASSERT_TRUE(base::CreateDirectory(p)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both names have to be free, since mkfifo and symlink fail where something already stands.
    ASSERT_TRUE(base::DeletePathRecursively(host_dir_));
    ASSERT_TRUE(base::DeletePathRecursively(outside));
    ASSERT_TRUE(base::CreateDirectory(host_dir_));
    c.make(manifest_);
    base::stat_wrapper_t before;
    // Lstat examines the name itself without opening it, so a FIFO cannot block the test. Where
    // nothing stands outside, as for the link to nothing, nothing may stand there afterwards
    // either.
    const bool outside_existed = base::File::Lstat(outside, &before) == 0;
    base::test::ScopedLogCapture log;

    // Opening a FIFO for reading waits until a writer comes. None does here, so a compare that
    // opened it that way would hang the test.
    WriteNativeHostManifest(helper_, host_dir_);

    // ReadFile follows links, so without this check a link to a file with the same text would pass
    // as a manifest.
    EXPECT_FALSE(base::IsLink(manifest_));
    EXPECT_FALSE(base::DirectoryExists(manifest_));
    EXPECT_EQ(ReadFile(manifest_), expected);
    base::stat_wrapper_t after;
    EXPECT_EQ(outside_existed, base::File::Lstat(outside, &after) == 0);
    if (outside_existed) {
      // The mode holds the file type as well as the permissions, so a FIFO turned into a regular
      // file shows. The size gives away a manifest written over the seven bytes of "outside".
      EXPECT_EQ(before.st_mode, after.st_mode);
      EXPECT_EQ(before.st_size, after.st_size);
    }
    EXPECT_TRUE(log.MessagesAt(logging::LOGGING_ERROR).empty());
  }
}

TEST_F(VornNativeHostTest, AFolderThatCannotBeRemovedIsLeftAloneQuietly) {
  CreateHelper(helper_);
  ASSERT_TRUE(base::CreateDirectory(manifest_));
  // A folder with something in it can neither be replaced by a rename nor removed by a plain
  // rmdir, unlike the empty one in the test above.
  ASSERT_TRUE(base::WriteFile(manifest_.Append("inside"), "kept"));
  base::test::ScopedLogCapture log;

  WriteNativeHostManifest(helper_, host_dir_);

  EXPECT_EQ(ReadFile(manifest_.Append("inside")), "kept");
  EXPECT_TRUE(log.MessagesAt(logging::LOGGING_ERROR).empty());
  EXPECT_TRUE(log.MessagesAt(logging::LOGGING_WARNING).empty());
}

}  // namespace
}  // namespace vorn
