/*
 * Tests the UI script player at two levels. The parse tests hand single lines straight to
 * ParseLine and look at the step or the error text, with no window involved. The browser tests
 * write a companion script and a UI script into a temporary folder, run the browser program on
 * them until it exits, and then judge the run by its exit code, its two output streams and the
 * files it left behind. The Local State file is therefore read only after a run has ended, and a
 * test starts the browser before it asks for a preference.
 */
#include "chrome/browser/vorn/shell/vorn_ui_script.h"

#include <stdio.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/values.h"
#include "chrome/browser/vorn/shell/test/browser_run.h"

namespace {

// Every line form, and the message of each kind of bad line.
TEST(UiScriptParseTest, LinesBecomeStepsOrNameWhatIsWrong) {
  // A row for a bad line gives only the first two members, since the defaults below fill the rest
  // and are not compared. A good row that leaves out target, item_path or delay_ms does check
  // them: the step must then hold an empty string, an empty list or a zero delay.
  struct Case {
    const char* line;
    // Empty for a good line; else a part of the message.
    const char* error;
    UiScriptPlayer::Action action = UiScriptPlayer::Action::kPress;
    const char* target = "";
    std::vector<std::string> item_path = {};
    int delay_ms = 0;
  };
  using A = UiScriptPlayer::Action;
  // Messages are matched in part, but the JSON case pins the position too: its text is 10
  // characters long, so the error is reported at column 11, counted from 1 and just past the end.
  // The delay rows cover a negative, a fractional and a too large number, all with the same
  // message.
  const Case cases[] = {
      {R"({"action":"press","target":"app:mail"})", "", A::kPress, "app:mail"},
      {R"({"action":"press","target":"tab-menu","delay_ms":250})",
       "",
       A::kPress,
       "tab-menu",
       {},
       250},
      {R"({"action":"choose","menu":"app:mail","item":"Move up"})",
       "",
       A::kChoose,
       "app:mail",
       {"Move up"}},
      {R"({"action":"choose","menu":"tab-menu","item":"Workspaces > Home > Desk"})",
       "",
       A::kChoose,
       "tab-menu",
       {"Workspaces", "Home", "Desk"}},
      {R"({"action":"open-menu","menu":"add"})", "", A::kOpenMenu, "add"},
      {R"({"action":"open-menu","menu":"tab-menu","item":"Workspaces"})",
       "",
       A::kOpenMenu,
       "tab-menu",
       {"Workspaces"}},
      {R"({"action":"nudge","answer":"dismiss"})", "", A::kNudge},
      {R"({"action":"fullscreen","on":true})", "", A::kFullscreen},
      {R"({"action":"activate-tab","index":2})", "", A::kActivateTab},
      {R"({"action":"close-side-panel"})", "", A::kCloseSidePanel},
      {"{\"action\":", "not valid JSON at column 11: "},
      {"[1,2]", "not a JSON object"},
      {R"({"target":"add"})", "\"action\" must be a string"},
      {R"({"action":"jump"})", "unknown action \"jump\""},
      {R"({"action":"press","target":"add","colour":"red"})", "unknown member \"colour\""},
      {R"({"action":"press"})", "\"target\" must be a non-empty string"},
      {R"({"action":"press","target":""})", "\"target\" must be a non-empty string"},
      {R"({"action":"choose","menu":"add"})", "\"item\" must be a non-empty string"},
      {R"({"action":"choose","menu":"add","item":"Workspaces > "})", "has an empty part"},
      {R"({"action":"open-menu","menu":"tab-menu","item":"A > B"})", "names one submenu"},
      {R"({"action":"nudge","answer":"later"})", "\"accept\" or \"dismiss\""},
      {R"({"action":"fullscreen","on":"yes"})", "\"on\" must be true or false"},
      {R"({"action":"activate-tab","index":-1})", "\"index\" must be a whole number"},
      {R"({"action":"activate-tab","index":1.5})", "\"index\" must be a whole number"},
      {R"({"action":"press","target":"add","delay_ms":-5})", "\"delay_ms\" must be"},
      {R"({"action":"press","target":"add","delay_ms":0.5})", "\"delay_ms\" must be"},
      {R"({"action":"press","target":"add","delay_ms":1e12})", "\"delay_ms\" must be"},
  };
  for (const Case& c : cases) {
    // Adds the script line to any failure below, as the rows share the same assertions.
    SCOPED_TRACE(c.line);
    std::string error;
    std::optional<UiScriptPlayer::Step> step = UiScriptPlayer::ParseLine(c.line, &error);
    if (std::string(c.error).empty()) {
      // Must stop the test on failure, because the checks that follow dereference the step.
      ASSERT_TRUE(step) << error;
      EXPECT_EQ(c.action, step->action);
      EXPECT_EQ(c.target, step->target);
      EXPECT_EQ(c.item_path, step->item_path);
      EXPECT_EQ(c.delay_ms, step->delay.InMilliseconds());
    } else {
      EXPECT_FALSE(step);
      EXPECT_NE(std::string::npos, error.find(c.error)) << error;
    }
  }
}

// The table above does not compare flag or tab_index, so they are checked here. Both start as
// false and 0, which makes "accept" and index 3 the lines that show a value was really stored.
TEST(UiScriptParseTest, AnswersAndSwitchesAreKept) {
  std::string error;
  EXPECT_TRUE(UiScriptPlayer::ParseLine(R"({"action":"nudge","answer":"accept"})", &error)->flag);
  EXPECT_FALSE(UiScriptPlayer::ParseLine(R"({"action":"nudge","answer":"dismiss"})", &error)->flag);
  EXPECT_FALSE(UiScriptPlayer::ParseLine(R"({"action":"fullscreen","on":false})", &error)->flag);
  EXPECT_EQ(3,
            UiScriptPlayer::ParseLine(R"({"action":"activate-tab","index":3})", &error)->tab_index);
}

// The real browser, run as a person would: the placeholder stands in for the
// companion extension, whose script fills the rail; the UI script clicks.
class UiScriptBrowserRunTest : public testing::Test {
 protected:
  UiScriptBrowserRunTest() { CHECK(dir_.CreateUniqueTempDir()); }

  // Runs the browser for two seconds with |extra_args|; returns how it went.
  BrowserRun RunBrowserWith(const std::string& ui_script,
                            const std::vector<std::string>& extra_args) {
    const base::FilePath companion = dir_.GetPath().Append("companion.jsonl");
    // The order matters: mail is first and chat second, so chat can move up and mail cannot.
    CHECK(base::WriteFile(
        companion,
        R"({"name":"vorn.sidebar.apps","value":[{"id":"mail","name":"Mail"},{"id":"chat","name":"Chat"}]})"
        "\n"));
    const base::FilePath ui = dir_.GetPath().Append("ui.jsonl");
    CHECK(base::WriteFile(ui, ui_script));
    std::vector<std::string> args = {
        "--run-seconds=2", "--placeholder-as-companion", "--user-data-dir=" + user_data().value(),
        "--companion-script=" + companion.value(), "--ui-script=" + ui.value()};
    // Added after the common switches, which stay in place for every run.
    args.insert(args.end(), extra_args.begin(), extra_args.end());
    return RunBrowserProgram(VORN_BROWSER_EXECUTABLE, args);
  }

  // Runs the browser, which must end well; returns its standard output.
  std::string RunBrowser(const std::string& ui_script) {
    const BrowserRun run = RunBrowserWith(ui_script, {});
    // A non-fatal check, since a fatal one cannot be used in a function that returns a value; the
    // caller still gets the output to examine.
    EXPECT_EQ(0, run.exit_code) << run.out << run.err;
    return run.out;
  }

  base::FilePath user_data() const { return dir_.GetPath().Append("user-data"); }

  // A Local State string, by its dotted key.
  std::string LocalStateString(const std::string& dotted_key) {
    std::string text;
    EXPECT_TRUE(base::ReadFileToString(user_data().Append("Local State"), &text));
    // If the file could not be read, text stays empty, does not parse, and the caller gets the
    // marker text below instead of a crash.
    std::optional<base::Value> parsed = base::JSONReader::Read(text);
    if (!parsed || !parsed->is_dict())
      return "(no Local State)";
    // Each dot steps into a nested dictionary, so "vorn.sidebar.request" is request inside sidebar
    // inside vorn. A value that is not a string also comes back as null.
    const std::string* value = parsed->GetDict().FindStringByDottedPath(dotted_key);
    return value ? *value : "(absent)";
  }

  base::ScopedTempDir dir_;
};

TEST_F(UiScriptBrowserRunTest, ClickingAnAppOpensItInTheSidePanel) {
  const std::string output = RunBrowser(R"({"action":"press","target":"app:mail","delay_ms":300})"
                                        "\n");
  EXPECT_NE(std::string::npos, output.find("line 1: press app:mail -> vorn.sidebar.open_app = "))
      << output;
  EXPECT_NE(std::string::npos, output.find("side panel shown: \"Vorn\"")) << output;
  // Only the part up to the colon is fixed; what the browser writes after it is left open.
  EXPECT_TRUE(LocalStateString("vorn.sidebar.open_app").starts_with("mail:"))
      << LocalStateString("vorn.sidebar.open_app");
}

TEST_F(UiScriptBrowserRunTest, MoveUpInAnAppsMenuWritesTheRequest) {
  // The second step has no delay of its own. It counts on the list still being mail, chat after
  // the first request: had chat really moved up, mail would be second and its item enabled.
  const std::string output =
      RunBrowser(R"({"action":"choose","menu":"app:chat","item":"Move up","delay_ms":300})"
                 "\n"
                 R"({"action":"choose","menu":"app:mail","item":"Move up"})"
                 "\n");
  // The match stops at "at", whose value is not compared, so the app's id is checked from the
  // stored preference instead.
  EXPECT_NE(std::string::npos,
            output.find("line 1: choose app:chat \"Move up\" -> vorn.sidebar.request = "
                        "\"{\\\"action\\\":\\\"up\\\",\\\"at\\\":"))
      << output;
  // The first app cannot move up.
  EXPECT_NE(std::string::npos, output.find("line 2: choose app:mail \"Move up\": item is "
                                           "disabled"))
      << output;
  // The refused step is not counted as done.
  EXPECT_NE(std::string::npos, output.find("done: 1 step done, 1 refused, 0 bad lines")) << output;
  // The preference is a string that itself holds JSON, hence a second parse. It must still name
  // chat, which also shows that the refused step for mail wrote no request over it.
  std::optional<base::Value> request =
      base::JSONReader::Read(LocalStateString("vorn.sidebar.request"));
  ASSERT_TRUE(request && request->is_dict()) << LocalStateString("vorn.sidebar.request");
  EXPECT_EQ("up", *request->GetDict().FindString("action"));
  EXPECT_EQ("chat", *request->GetDict().FindString("id"));
}

// A picture after a step that cannot be written (a folder stands where it
// goes) fails the run, as a failed --screenshot does; a link planted there is
// replaced, not written through.
TEST_F(UiScriptBrowserRunTest, APictureThatCannotBeWrittenFailsTheRun) {
  const base::FilePath pictures = dir_.GetPath().Append("pictures");
  // Creates the pictures folder as well, and the inner folder keeps step-001.png from being empty,
  // so a plain delete cannot clear it away.
  ASSERT_TRUE(base::CreateDirectory(pictures.Append("step-001.png").Append("in the way")));
  const base::FilePath outside = dir_.GetPath().Append("outside.png");
  // The link's target does not exist, so writing through the link would create outside.png, which
  // is what the check at the end looks for.
  ASSERT_EQ(0, symlink(outside.value().c_str(), pictures.Append("step-002.png").value().c_str()));
  // Calls RunBrowserWith directly because RunBrowser expects exit code 0.
  const BrowserRun run = RunBrowserWith(R"({"action":"press","target":"app:mail","delay_ms":300})"
                                        "\n"
                                        R"({"action":"press","target":"app:mail"})"
                                        "\n",
                                        {"--screenshot-each=" + pictures.value()});
  EXPECT_EQ(1, run.exit_code) << run.out << run.err;
  EXPECT_NE(std::string::npos,
            run.out.find("picture not written: " + pictures.Append("step-001.png").value()))
      << run.out;
  // The count is 1 for two steps, so the second picture was written although the first failed.
  EXPECT_NE(std::string::npos, run.err.find("1 of the pictures after UI-script steps could not"))
      << run.err;
  EXPECT_FALSE(base::PathExists(outside));
  // Both checks are needed: this one alone would pass if the link were merely deleted, and the
  // next shows that a real file took its place.
  EXPECT_FALSE(base::IsLink(pictures.Append("step-002.png")));
  EXPECT_TRUE(base::PathExists(pictures.Append("step-002.png")));
}

}  // namespace
