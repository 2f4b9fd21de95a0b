/*
 * Checks the keys' defaults and the text that SendSidebarRequest stores. A test fills a
 * dictionary, sends it, then reads the stored string back from a testing Local State. Time is
 * mocked, so the stamp in "at" can be worked out beforehand and moves when a test advances the
 * clock.
 */
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"

#include <string>

#include <gtest/gtest.h>

#include "base/json/json_reader.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "base/values.h"
#include "chrome/test/base/scoped_testing_local_state.h"

namespace vorn {
namespace {

class SendSidebarRequestTest : public testing::Test {
 protected:
  std::string Request() { return local_state_.Get()->GetString(kSidebarRequest); }

  base::test::TaskEnvironment task_environment_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  ScopedTestingLocalState local_state_;
};

TEST_F(SendSidebarRequestTest, RegistersTheTenKeysWithTheirDefaults) {
  PrefService* prefs = local_state_.Get();
  EXPECT_TRUE(prefs->GetList(kSidebarApps).empty());
  EXPECT_TRUE(prefs->GetList(kSidebarEarn).empty());
  EXPECT_TRUE(prefs->GetBoolean(kSidebarRail));
  EXPECT_EQ("panel", prefs->GetString(kSidebarOpenMode));
  for (const char* key : {kSidebarOpenApp, kSidebarExpand, kSidebarSplit, kSidebarRequest,
                          kSidebarNudge, kSidebarAccount}) {
    EXPECT_EQ("", prefs->GetString(key)) << key;
  }
}

TEST_F(SendSidebarRequestTest, WritesCompactSortedJsonWithTheTimeInMilliseconds) {
  const base::Time now = base::Time::Now();
  // Dividing by 1000.0 rather than 1000 keeps the part below a millisecond: 1500 microseconds give
  // 1.5.
  const double expected_at = (now - base::Time::UnixEpoch()).InMicroseconds() / 1000.0;
  base::Value::Dict request;
  request.Set("id", "app:1");
  request.Set("action", "up");
  // A caller's own "at", even of another type, must be replaced by the time.
  request.Set("at", "stale");
  SendSidebarRequest(request);
  const std::string text = Request();
  // Members in key order, no white space.
  EXPECT_EQ(0u, text.find(R"({"action":"up","at":)"));
  EXPECT_NE(std::string::npos, text.find(R"(,"id":"app:1"})"));
  EXPECT_EQ(std::string::npos, text.find(' '));
  // The caller's dictionary keeps the new "at".
  ASSERT_TRUE(request.FindDouble("at"));
  EXPECT_DOUBLE_EQ(expected_at, *request.FindDouble("at"));
  const std::optional<base::Value::Dict> parsed = base::JSONReader::ReadDict(text);
  ASSERT_TRUE(parsed);
  EXPECT_DOUBLE_EQ(expected_at, *parsed->FindDouble("at"));
}

TEST_F(SendSidebarRequestTest, TheTimeKeepsTheFractionAndAWholeValueHasADecimalPoint) {
  // Mock time moves only when told to; step to a whole millisecond, then to
  // a fraction of one.
  const int64_t us = (base::Time::Now() - base::Time::UnixEpoch()).InMicroseconds();
  // Steps to the next whole millisecond: a remainder of 300 advances 700 microseconds, and a
  // remainder of 0 advances a full 1000, which is still whole.
  task_environment_.AdvanceClock(base::Microseconds(1000 - us % 1000));
  base::Value::Dict whole;
  whole.Set("action", "nudge");
  whole.Set("result", "accepted");
  SendSidebarRequest(whole);
  const std::string whole_text = Request();
  // The comma follows because "at" sorts between "action" and "result".
  EXPECT_NE(std::string::npos, whole_text.find(".0,")) << whole_text;
  EXPECT_EQ(std::string::npos, whole_text.find("\"id\""));

  task_environment_.AdvanceClock(base::Microseconds(250));
  base::Value::Dict fraction;
  fraction.Set("action", "nudge");
  fraction.Set("result", "accepted");
  SendSidebarRequest(fraction);
  EXPECT_NE(std::string::npos, Request().find(".25,")) << Request();
  EXPECT_NE(whole_text, Request());
}

TEST_F(SendSidebarRequestTest, TwoRequestsInARowDiffer) {
  base::Value::Dict first;
  first.Set("action", "remove");
  first.Set("id", "a");
  SendSidebarRequest(first);
  const std::string first_text = Request();
  // The two dictionaries are filled alike, so the stamp, 0.001 milliseconds later, is what tells
  // the texts apart.
  task_environment_.FastForwardBy(base::Microseconds(1));
  base::Value::Dict second;
  second.Set("action", "remove");
  second.Set("id", "a");
  SendSidebarRequest(second);
  EXPECT_NE(first_text, Request());
}

TEST_F(SendSidebarRequestTest, ARequestTooDeepForTheWriterIsDropped) {
  // A recognisable old value shows that a dropped request leaves the key alone instead of emptying
  // it.
  local_state_.Get()->SetString(kSidebarRequest, "previous");
  base::Value::Dict deep;
  // Each turn wraps the dictionary in another, giving 211 levels at the end, more than the JSON
  // writer accepts.
  for (int i = 0; i < 210; ++i) {
    base::Value::Dict outer;
    outer.Set("x", std::move(deep));
    deep = std::move(outer);
  }
  deep.Set("action", "up");
  SendSidebarRequest(deep);
  EXPECT_EQ("previous", Request());
}

}  // namespace
}  // namespace vorn
