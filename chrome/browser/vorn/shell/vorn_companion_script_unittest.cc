/*
 * Plays short scripts of preference calls through RunCompanionScript and checks the lines it
 * prints and the preferences it leaves behind. The fixture gives the player callbacks that fill
 * lines_ and done_, and a mock clock lets a test stop one millisecond before a call is due. The
 * tests keep the returned player in a local variable, move the clock, then compare lines_, done_
 * and local state with what the script should have caused. Dropping the player early is tested
 * too, as that is how a script is stopped.
 */
#include "chrome/browser/vorn/shell/vorn_companion_script.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_service.h"

namespace {

class CompanionScriptTest : public testing::Test {
 protected:
  // CHECK is used because gtest's ASSERT macros return from the function and so cannot be used in
  // a constructor.
  CompanionScriptTest() { CHECK(temp_dir_.CreateUniqueTempDir()); }

  // The callbacks hold the bare addresses of lines_ and done_, so the player must not outlive the
  // fixture. Callers have to keep the returned pointer, as the script stops when it is destroyed.
  std::unique_ptr<CompanionScriptPlayer> Play(const std::string& script) {
    return RunCompanionScript(
        script, &profile_,
        base::BindRepeating([](std::vector<std::string>* lines,
                               const std::string& line) { lines->push_back(line); },
                            &lines_),
        base::BindOnce([](bool* done) { *done = true; }, &done_));
  }

  PrefService* local_state() { return local_state_.Get(); }

  // Declared first so that it is built before the local state and the profile and destroyed after
  // them; both may need a task environment at either end.
  base::test::TaskEnvironment task_environment_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  base::ScopedTempDir temp_dir_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  std::vector<std::string> lines_;
  bool done_ = false;
};

TEST_F(CompanionScriptTest, PlaysEachCallAfterItsDelayAndPrintsAnswersAndEvents) {
  auto player = Play(
      "{\"name\": \"vorn.sidebar.rail\", \"value\": false}\n"
      "{\"name\": \"vorn.limits.ram_mb\", \"value\": 3072.9, \"delay_ms\": 500}\n"
      "{\"name\": \"vorn.sidebar.open_mode\", \"value\": \"split\", \"delay_ms\": 1000}\n");
  ASSERT_TRUE(player);
  // Nothing happens inside the call that starts the script.
  EXPECT_TRUE(lines_.empty());
  EXPECT_TRUE(local_state()->GetBoolean("vorn.sidebar.rail"));

  task_environment_.RunUntilIdle();
  EXPECT_FALSE(local_state()->GetBoolean("vorn.sidebar.rail"));
  EXPECT_EQ(4096, local_state()->GetInteger("vorn.limits.ram_mb"));

  task_environment_.FastForwardBy(base::Milliseconds(499));
  EXPECT_EQ(4096, local_state()->GetInteger("vorn.limits.ram_mb"));
  task_environment_.FastForwardBy(base::Milliseconds(1));
  // The script gave 3072.9 and the preference holds a whole number: the fraction is dropped, not
  // rounded up to 3073.
  EXPECT_EQ(3072, local_state()->GetInteger("vorn.limits.ram_mb"));

  // Each delay counts from the call before it.
  task_environment_.FastForwardBy(base::Milliseconds(999));
  EXPECT_EQ("panel", local_state()->GetString("vorn.sidebar.open_mode"));
  EXPECT_FALSE(done_);
  task_environment_.FastForwardBy(base::Milliseconds(1));
  EXPECT_EQ("split", local_state()->GetString("vorn.sidebar.open_mode"));
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(done_);
  EXPECT_TRUE(player->done());

  // The event of a change is printed in a later task than the answer to its call. For the last
  // call the summary therefore comes between the two.
  EXPECT_EQ((std::vector<std::string>{
                "line 1: setPref vorn.sidebar.rail false -> true",
                "event: vorn.sidebar.rail = false",
                "line 2: setPref vorn.limits.ram_mb 3072.9 -> true",
                "event: vorn.limits.ram_mb = 3072",
                "line 3: setPref vorn.sidebar.open_mode \"split\" -> true",
                "done: 3 calls answered true; still listening",
                "event: vorn.sidebar.open_mode = \"split\"",
            }),
            lines_);
}

TEST_F(CompanionScriptTest, BadLinesAreNamedAndTheRunGoesOn) {
  auto player = Play(
      "not json\n"
      "\n"
      "[1, 2]\n"
      "{\"value\": 1}\n"
      "{\"name\": 5, \"value\": 1}\n"
      "{\"name\": \"vorn.sidebar.rail\"}\n"
      "{\"name\": \"vorn.sidebar.rail\", \"value\": false, \"delay_ms\": -1}\n"
      "{\"name\": \"vorn.sidebar.rail\", \"value\": false, \"delay_ms\": 1.5}\n"
      "{\"name\": \"vorn.sidebar.rail\", \"value\": false, \"delay_ms\": \"5\"}\n"
      "{\"name\": \"vorn.sidebar.rail\", \"value\": false, \"dealy_ms\": 5}\n"
      "   {\"name\": \"vorn.network.cost\", \"value\": 2}   \r\n");
  ASSERT_TRUE(player);
  // Runs every waiting task, moving the clock as far as needed, so the test need not know the
  // delays.
  task_environment_.FastForwardUntilNoTasksRemain();
  EXPECT_TRUE(done_);
  EXPECT_TRUE(local_state()->GetBoolean("vorn.sidebar.rail"));
  EXPECT_EQ(2, local_state()->GetInteger("vorn.network.cost"));

  const char* const kExpectedStarts[] = {
      "line 1: not valid JSON at column 1: ",
      "line 3: not a JSON object",
      "line 4: \"name\" must be a string",
      "line 5: \"name\" must be a string",
      "line 6: \"value\" is missing",
      "line 7: \"delay_ms\" must be a whole number",
      "line 8: \"delay_ms\" must be a whole number",
      "line 9: \"delay_ms\" must be a whole number",
      "line 10: unknown member \"dealy_ms\"",
      "line 11: setPref vorn.network.cost 2 -> true",
      "done: 1 call answered true, 9 bad lines;",
      "event: vorn.network.cost = 2",
  };
  // An ASSERT, as the loop below indexes both lists by the same count.
  ASSERT_EQ(std::size(kExpectedStarts), lines_.size());
  for (size_t i = 0; i < lines_.size(); ++i)
    EXPECT_EQ(0u, lines_[i].rfind(kExpectedStarts[i], 0)) << lines_[i];
}

TEST_F(CompanionScriptTest, ErrorAnswersArePrintedAsThoseErrors) {
  auto player = Play(
      "{\"name\": \"vorn.sidebar.rail\", \"value\": \"false\"}\n"
      "{\"name\": \"vorn.toolbar_pinned_once\", \"value\": true}\n"
      "{\"name\": \"vorn.sidebar.apps\", \"value\": [{\"id\": \"mail\", \"name\": \"Mail\"}]}\n");
  ASSERT_TRUE(player);
  task_environment_.FastForwardUntilNoTasksRemain();
  // Events may follow the three answers, so only a lower bound is checked before the first three
  // lines are read.
  ASSERT_GE(lines_.size(), 3u);
  EXPECT_EQ(
      "line 1: setPref vorn.sidebar.rail \"false\" -> error: Incorrect type used for value of "
      "pref vorn.sidebar.rail",
      lines_[0]);
  EXPECT_EQ(
      "line 2: setPref vorn.toolbar_pinned_once true -> error: Pref not found: "
      "vorn.toolbar_pinned_once",
      lines_[1]);
  EXPECT_EQ("line 3: setPref vorn.sidebar.apps [{\"id\":\"mail\",\"name\":\"Mail\"}] -> true",
            lines_[2]);
  // The preference does exist in the profile, as this read shows, yet the call was answered with
  // "not found" and left it as it was.
  EXPECT_FALSE(profile_.GetPrefs()->GetBoolean("vorn.toolbar_pinned_once"));
}

TEST_F(CompanionScriptTest, KeepsPrintingTheBrowsersChangesAndCutsLongValues) {
  auto player = Play("");
  ASSERT_TRUE(player);
  task_environment_.RunUntilIdle();
  ASSERT_EQ(std::vector<std::string>{"done: no calls; still listening"}, lines_);
  lines_.clear();
  // The value alone is 400 characters long, so a line under 200 that ends in "..." can only come
  // from cutting it.
  local_state()->SetString("vorn.sidebar.request", std::string(400, 'x'));
  task_environment_.RunUntilIdle();
  ASSERT_EQ(1u, lines_.size());
  EXPECT_EQ(0u, lines_[0].rfind("event: vorn.sidebar.request = \"xxx", 0));
  EXPECT_LT(lines_[0].size(), 200u);
  EXPECT_EQ("...", lines_[0].substr(lines_[0].size() - 3));

  // Once the player is gone nothing more is printed, even for a pending
  // change.
  local_state()->SetString("vorn.sidebar.request", "y");
  // The change to "y" is made but its event is not printed yet. Destroying the player has to drop
  // it, so the count stays at one.
  player.reset();
  task_environment_.RunUntilIdle();
  EXPECT_EQ(1u, lines_.size());
}

TEST_F(CompanionScriptTest, DestroyedMidScriptStopsQuietly) {
  auto player = Play("{\"name\": \"vorn.sidebar.rail\", \"value\": false, \"delay_ms\": 100}\n");
  // Does not move the mock clock, so the call is still waiting for its 100 ms when the player
  // goes.
  task_environment_.RunUntilIdle();
  player.reset();
  task_environment_.FastForwardUntilNoTasksRemain();
  EXPECT_TRUE(local_state()->GetBoolean("vorn.sidebar.rail"));
  EXPECT_TRUE(lines_.empty());
  EXPECT_FALSE(done_);
}

TEST_F(CompanionScriptTest, ABadJsonLineNamesItsLineAndColumnOnce) {
  // The column counts from the start of the file's line, blanks included.
  auto player = Play(
      "\n"
      "\n"
      "  {\"name\" 1}\n");
  task_environment_.FastForwardUntilNoTasksRemain();
  ASSERT_EQ(2u, lines_.size());
  // Two blanks, the brace, "name" with its quotes in columns 4 to 9 and one more blank put the
  // stray 1 in column 11. Counted from the brace it would be column 9.
  EXPECT_EQ(0u, lines_[0].rfind("line 3: not valid JSON at column 11: ", 0)) << lines_[0];
  EXPECT_EQ(std::string::npos, lines_[0].find("Line:")) << lines_[0];
  EXPECT_EQ(std::string::npos, lines_[0].find(".;")) << lines_[0];
  EXPECT_EQ("done: no calls, 1 bad line; still listening", lines_[1]);
}

TEST_F(CompanionScriptTest, TheSummaryCountsEachAnswerOnce) {
  // Refused calls are not counted as answered ones.
  auto player = Play(
      "{\"name\": \"vorn.sidebar.rail\", \"value\": false}\n"
      "{\"name\": \"vorn.sidebar.rail\", \"value\": \"false\"}\n"
      "{\"name\": \"vorn.toolbar_pinned_once\", \"value\": true}\n"
      "{\"name\": \"vorn.network.cost\", \"value\": 1}\n"
      "oops\n");
  task_environment_.FastForwardUntilNoTasksRemain();
  ASSERT_TRUE(done_);
  std::string summary;
  for (const std::string& line : lines_) {
    if (line.starts_with("done: "))
      summary = line;
  }
  // The rail and network.cost calls with proper values are the two answered true, the wrong type
  // and the unknown preference are the two failures, and "oops" is the bad line.
  EXPECT_EQ("done: 2 calls answered true, 2 failed, 1 bad line; still listening", summary);
}

}  // namespace
