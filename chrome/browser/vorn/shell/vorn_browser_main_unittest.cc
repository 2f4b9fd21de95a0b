// Runs the real browser program, as a person would from a shell, with bad
// options: each is refused before anything is created.

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/check.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/strings/string_split.h"
#include "base/strings/string_util.h"
#include "chrome/browser/vorn/shell/test/browser_run.h"

namespace {

// The program's path is a macro that has to be defined by the build. |tmp_dir| goes along with the
// run, so that a test can look there afterwards for anything left behind.
BrowserRun RunBrowser(const std::vector<std::string>& args, const base::FilePath& tmp_dir) {
  return RunBrowserProgram(VORN_BROWSER_EXECUTABLE, args, tmp_dir);
}

// Everything below |folder|, by path.
std::set<std::string> NamesIn(const base::FilePath& folder) {
  // Holds full paths, so entries of the same name in different subfolders stay apart when the
  // nested sets are merged. Only names are gathered: a file whose contents change leaves the set
  // equal.
  std::set<std::string> names;
  DIR* dir = opendir(folder.value().c_str());
  // A folder that can't be opened gives the same empty set as a folder with nothing in it.
  if (!dir)
    return names;
  while (dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..")
      continue;
    const base::FilePath path = folder.Append(name);
    names.insert(path.value());
    // A symbolic link is listed but not followed, since its type is DT_LNK, so a link back to a
    // parent can't make the recursion endless.
    if (entry->d_type == DT_DIR)
      names.merge(NamesIn(path));
  }
  closedir(dir);
  return names;
}

// "{root}" in an argument or an expected text stands for the case's folder.
std::string InRoot(std::string text, const base::FilePath& root) {
  // Replaces every occurrence, which the expected texts need: the one for ScreenshotFolderMissing
  // holds "{root}" twice. With a root of /tmp/a, "{root}/missing/shot.png" becomes
  // "/tmp/a/missing/shot.png"; text without the marker comes back as it was.
  base::ReplaceSubstringsAfterOffset(&text, 0, "{root}", root.value());
  return text;
}

// One row is one test. |name| becomes the end of the test's name, so it must be unique in the
// table and hold only letters, digits and underscores. |error_part| is looked for as a substring,
// so it can stop early, as the rows ending in "wants" do.
struct BadOptionCase {
  const char* name;
  std::vector<std::string> args;
  // Lays out files in the case's folder before the run; may be null.
  void (*prepare)(const base::FilePath& root);
  // The one error line holds this.
  const char* error_part;
};

// The |prepare| lambdas capture nothing, which is what lets them convert to plain function
// pointers; what they need comes in through |root|. Rows that need a folder refusing new entries
// use /proc, because permission bits on a temporary folder would not stop a run as root.
const BadOptionCase kBadOptionCases[] = {
    {"TypoOfRunSeconds", {"--run-secs=2"}, nullptr, "unknown option --run-secs=2"},
    {"TypoOfScreenshot", {"--screen-shot=x.png"}, nullptr, "unknown option --screen-shot=x.png"},
    {"RendererSwitchInTheBrowser",
     {"--renderer-busy-percent=50"},
     nullptr,
     "unknown option --renderer-busy-percent=50"},
    {"StrayArgument", {"extra"}, nullptr, "unexpected argument \"extra\""},
    {"RunSecondsNotANumber", {"--run-seconds=abc"}, nullptr, "--run-seconds=\"abc\": wants"},
    {"RunSecondsZero", {"--run-seconds=0"}, nullptr, "--run-seconds=\"0\": wants"},
    {"SwitchGivenAValue",
     {"--busy-background-tab=yes"},
     nullptr,
     "--busy-background-tab=\"yes\": takes no value"},
    {"OptionWithoutItsValue", {"--screenshot"}, nullptr, "--screenshot wants a value"},
    {"MissingScript",
     {"--companion-script={root}/absent.jsonl"},
     nullptr,
     "--companion-script=\"{root}/absent.jsonl\": does not exist"},
    {"ScriptIsAFolder",
     {"--companion-script={root}/script"},
     [](const base::FilePath& root) { CHECK(base::CreateDirectory(root.Append("script"))); },
     "--companion-script=\"{root}/script\": is a folder"},
    // A FIFO with no writer would hold a blocking open (and the test) forever.
    {"ScriptIsAFifo",
     {"--companion-script={root}/script"},
     [](const base::FilePath& root) {
       CHECK_EQ(0, mkfifo(root.Append("script").value().c_str(), 0600));
     },
     "--companion-script=\"{root}/script\": is not a regular file"},
    {"ScriptOverTheLimit",
     {"--companion-script={root}/script"},
     [](const base::FilePath& root) {
       int fd = open(root.Append("script").value().c_str(), O_WRONLY | O_CREAT, 0600);
       CHECK_GE(fd, 0);
       // Sets the length without writing data, so the file is 16,777,217 bytes long, one more than
       // 16 MiB, yet takes almost no disk space. The size is spelled out here, so it has to follow
       // if kMaxCompanionScriptBytes is raised.
       CHECK_EQ(0, ftruncate(fd, 16 * 1024 * 1024 + 1));
       close(fd);
     },
     "--companion-script=\"{root}/script\": is over the limit"},
    // A regular file that no reader gets a byte from, even as root.
    {"ScriptUnreadable",
     {"--companion-script=/proc/self/mem"},
     nullptr,
     "--companion-script=\"/proc/self/mem\": can't be read"},
    {"ScreenshotFolderMissing",
     {"--screenshot={root}/missing/shot.png"},
     nullptr,
     "--screenshot=\"{root}/missing/shot.png\": its folder \"{root}/missing\" does not exist"},
    {"ScreenshotFolderNotWritable",
     {"--screenshot=/proc/vorn-shot.png"},
     nullptr,
     "--screenshot=\"/proc/vorn-shot.png\": its folder \"/proc\" can't be written"},
    {"ScreenshotIsAFolder",
     {"--screenshot={root}"},
     nullptr,
     "--screenshot=\"{root}\": is a folder"},
    {"ScreenshotIsAFifo",
     {"--screenshot={root}/shot.png"},
     [](const base::FilePath& root) {
       // Opening a FIFO for writing blocks until a reader comes, so the path has to be refused by
       // its type, before any attempt to open it.
       CHECK_EQ(0, mkfifo(root.Append("shot.png").value().c_str(), 0600));
     },
     "--screenshot=\"{root}/shot.png\": is there and is not a regular file"},
    {"UserDataParentMissing",
     {"--user-data-dir={root}/missing/profile"},
     nullptr,
     "--user-data-dir=\"{root}/missing/profile\": its parent folder \"{root}/missing\" does "
     "not exist"},
    {"UserDataIsAFile",
     {"--user-data-dir={root}/file"},
     [](const base::FilePath& root) { CHECK(base::WriteFile(root.Append("file"), "x")); },
     "--user-data-dir=\"{root}/file\": is not a folder"},
    {"UserDataNotWritable",
     {"--user-data-dir=/proc"},
     nullptr,
     "--user-data-dir=\"/proc\": the folder can't be written"},
    {"UserDataCannotBeMade",
     {"--user-data-dir=/proc/vorn-profile"},
     nullptr,
     "--user-data-dir=\"/proc/vorn-profile\": can't make the folder"},
    {"ExtensionFolderMissing",
     {"--vorn-extension-dir={root}/none"},
     nullptr,
     "--vorn-extension-dir=\"{root}/none\": is not an existing folder"},
    {"UiScriptMissing",
     {"--ui-script={root}/absent.jsonl"},
     nullptr,
     "--ui-script=\"{root}/absent.jsonl\": does not exist"},
    {"UiScriptIsAFifo",
     {"--ui-script={root}/script"},
     [](const base::FilePath& root) {
       // Several rows use the name "script"; they can't clash, because each test gets a fresh
       // root.
       CHECK_EQ(0, mkfifo(root.Append("script").value().c_str(), 0600));
     },
     "--ui-script=\"{root}/script\": is not a regular file"},
    {"PicturesFolderMissing",
     {"--screenshot-each={root}/none"},
     nullptr,
     "--screenshot-each=\"{root}/none\": is not an existing folder"},
    {"PicturesFolderIsAFile",
     {"--screenshot-each={root}/file"},
     [](const base::FilePath& root) { CHECK(base::WriteFile(root.Append("file"), "x")); },
     "--screenshot-each=\"{root}/file\": is not an existing folder"},
    {"PicturesFolderNotWritable",
     {"--screenshot-each=/proc"},
     nullptr,
     "--screenshot-each=\"/proc\": can't be written"},
    {"PlaceholderSwitchGivenAValue",
     {"--placeholder-as-companion=1"},
     nullptr,
     "--placeholder-as-companion=\"1\": takes no value"},
    {"HelpGivenAValue", {"--help=1"}, nullptr, "--help=\"1\": takes no value"},
    {"PicturesWithoutAUiScript",
     {"--screenshot-each={root}"},
     nullptr,
     "--screenshot-each=\"{root}\": pictures are taken after UI-script steps"},
};

// Carries no state; it only ties the parameter type to the test. The folders are made in the test
// body, so they are removed when it ends.
class BrowserBadOptionTest : public testing::TestWithParam<BadOptionCase> {};

// Compares the case's folder before and after the run, and checks the exit code and both output
// streams in between. The run gets a second temporary folder, kept apart from the first so that it
// can be required to end up empty.
TEST_P(BrowserBadOptionTest, EndsWithOneLineNamingItAndMakesNothing) {
  const BadOptionCase& c = GetParam();
  base::ScopedTempDir root_dir;
  base::ScopedTempDir tmp_dir;
  ASSERT_TRUE(root_dir.CreateUniqueTempDir());
  ASSERT_TRUE(tmp_dir.CreateUniqueTempDir());
  const base::FilePath root = root_dir.GetPath();
  if (c.prepare)
    c.prepare(root);
  // Taken after |prepare|, so that the files a case lays out itself count as already there.
  const std::set<std::string> before = NamesIn(root);

  std::vector<std::string> args;
  for (const std::string& arg : c.args)
    args.push_back(InRoot(arg, root));
  // A user-data folder that a run getting past the checks would make.
  bool names_user_data = false;
  for (const std::string& arg : args)
    names_user_data |= arg.starts_with("--user-data-dir");
  // Rows that test --user-data-dir keep their own value; a second one would compete with it. For
  // the others {root}/profile doesn't exist yet, so if the run made it, the comparison with
  // |before| would fail.
  if (!names_user_data)
    args.push_back(InRoot("--user-data-dir={root}/profile", root));

  const BrowserRun run = RunBrowser(args, tmp_dir.GetPath());
  // 2 is the code for refused options. The tests further down expect 1 when the final write fails
  // and 0 for a good run.
  EXPECT_EQ(2, run.exit_code);
  EXPECT_EQ("", run.out);
  EXPECT_TRUE(run.err.starts_with("vorn_browser: error: ")) << run.err;
  // Exactly one newline, together with the check that the text ends in one, means that the whole
  // of the error output is a single complete line.
  EXPECT_EQ(1, std::count(run.err.begin(), run.err.end(), '\n')) << run.err;
  EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
  // The expected part goes through the same replacement as the arguments, since the message quotes
  // the real path.
  EXPECT_NE(std::string::npos, run.err.find(InRoot(c.error_part, root))) << run.err;
  EXPECT_EQ(before, NamesIn(root));
  EXPECT_TRUE(NamesIn(tmp_dir.GetPath()).empty());
}

INSTANTIATE_TEST_SUITE_P(Options,
                         BrowserBadOptionTest,
                         testing::ValuesIn(kBadOptionCases),
                         [](const testing::TestParamInfo<BadOptionCase>& info) {
                           // Gives readable names, such as
                           // Options/BrowserBadOptionTest.EndsWithOneLineNamingItAndMakesNothing/RunSecondsZero,
                           // in place of a bare index, so a single row can be picked with a test
                           // filter.
                           return std::string(info.param.name);
                         });

TEST(BrowserOptionsTest, HelpListsEachOptionOnOneLineAndStartsNothing) {
  base::ScopedTempDir tmp_dir;
  ASSERT_TRUE(tmp_dir.CreateUniqueTempDir());
  const BrowserRun run = RunBrowser({"--help"}, tmp_dir.GetPath());
  EXPECT_EQ(0, run.exit_code);
  EXPECT_EQ("", run.err);
  // Whitespace is kept because the indent of each option line is checked below; empty pieces are
  // dropped because the final newline would otherwise add one.
  std::vector<std::string> lines =
      base::SplitString(run.out, "\n", base::KEEP_WHITESPACE, base::SPLIT_WANT_NONEMPTY);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_TRUE(lines[0].starts_with("Usage: vorn_browser")) << lines[0];
  std::set<std::string> listed;
  for (size_t i = 1; i < lines.size(); ++i) {
    // An ASSERT, since the substr() below starts at index 4 and would throw on a shorter line.
    ASSERT_TRUE(lines[i].starts_with("  --")) << lines[i];
    // Takes the text between the dashes and the first "=" or space. In "  --run-seconds=N" the "="
    // is at index 15, so 15 - 4 = 11 characters are taken, "run-seconds". With neither character,
    // npos - 4 is still longer than the line and substr() stops at its end.
    std::string name = lines[i].substr(4, lines[i].find_first_of("= ", 4) - 4);
    // insert() reports false for a name already in the set, so an option listed twice fails here.
    EXPECT_TRUE(listed.insert(name).second) << name;
  }
  // Every option the README offers a person is there, and each one --help
  // lists is accepted.
  for (const char* name :
       {"user-data-dir", "run-seconds", "companion-script", "screenshot", "ui-script",
        "screenshot-each", "placeholder-as-companion", "busy-background-tab", "help"}) {
    // A one-way check: a listed option that isn't named in this loop passes.
    EXPECT_TRUE(listed.count(name)) << name;
  }
  EXPECT_TRUE(NamesIn(tmp_dir.GetPath()).empty());
}

TEST(BrowserOptionsTest, AFailedFinalWriteOfLocalStateIsReportedAndFailsTheRun) {
  base::ScopedTempDir root_dir;
  ASSERT_TRUE(root_dir.CreateUniqueTempDir());
  // The folder takes files, but "Local State" is a folder the store can
  // neither read nor replace.
  const base::FilePath user_data = root_dir.GetPath().Append("profile");
  // Makes the missing "profile" folder as well, so the run finds an existing user-data folder and
  // gets past the option checks.
  ASSERT_TRUE(base::CreateDirectory(user_data.Append("Local State")));
  // The file keeps the folder from being empty, so a plain rmdir() can't clear it away, and it
  // gives the last check something to look for.
  ASSERT_TRUE(base::WriteFile(user_data.Append("Local State").Append("keep"), "x"));
  const BrowserRun run =
      RunBrowser({"--run-seconds=1", "--user-data-dir=" + user_data.value()}, root_dir.GetPath());
  // 1, not 2: the options were accepted and the run itself failed.
  EXPECT_EQ(1, run.exit_code);
  EXPECT_EQ(std::string::npos, run.out.find("Local State written")) << run.out;
  EXPECT_NE(std::string::npos,
            run.err.find("vorn_browser: error: Local State could not be written to " +
                         user_data.Append("Local State").value()))
      << run.err;
  // The user's folder is left as it was.
  EXPECT_TRUE(base::PathExists(user_data.Append("Local State").Append("keep")));
}

// Only the last part of the path is missing here, so the folder gets made; the
// UserDataParentMissing row covers a missing parent, which is refused.
TEST(BrowserOptionsTest, ANewUserDataFolderIsMadeAndSaidSo) {
  base::ScopedTempDir root_dir;
  ASSERT_TRUE(root_dir.CreateUniqueTempDir());
  const base::FilePath user_data = root_dir.GetPath().Append("profile");
  const BrowserRun run =
      RunBrowser({"--run-seconds=1", "--user-data-dir=" + user_data.value()}, root_dir.GetPath());
  EXPECT_EQ(0, run.exit_code) << run.err;
  EXPECT_NE(std::string::npos, run.out.find("user-data folder: " + user_data.value() + " (new)\n"))
      << run.out;
  // ends_with() rather than find(): the report of the write has to be the very last thing printed.
  EXPECT_TRUE(
      run.out.ends_with("Local State written to " + user_data.Append("Local State").value() + "\n"))
      << run.out;
  EXPECT_TRUE(base::PathExists(user_data.Append("Local State")));
}

}  // namespace
