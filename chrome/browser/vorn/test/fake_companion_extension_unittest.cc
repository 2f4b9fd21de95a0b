/*
 * Checks the fake companion against a testing profile and Local State, working from both ends.
 * Some tests write through the companion and look at the stored preference; others store a value
 * as the browser would and read or hear it through the companion. Direct reads and writes take
 * effect at once, while change events arrive only after the task environment has run. The last
 * test repeats calls as a caller from another install location and expects refusal.
 */
#include "chrome/browser/vorn/test/fake_companion_extension.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/functional/bind.h"
#include "base/json/json_reader.h"
#include "base/test/task_environment.h"
#include "chrome/browser/vorn/vorn_app_rail_prefs.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/browser/vorn/vorn_workspace_prefs.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"

namespace vorn {
namespace {

// Bad JSON is reported as a non-fatal failure with the text, and a none value is returned so that
// the calling test can go on.
base::Value Json(const char* text) {
  std::optional<base::Value> value = base::JSONReader::Read(text);
  EXPECT_TRUE(value) << text;
  return value ? std::move(*value) : base::Value();
}

// Builds minimal entries: Apps({"a"}) gives [{"id": "a", "name": "App a"}].
base::Value::List Apps(std::initializer_list<const char*> ids) {
  base::Value::List apps;
  for (const char* id : ids)
    apps.Append(base::Value::Dict().Set("id", id).Set("name", std::string("App ") + id));
  return apps;
}

// Each entry must be a dictionary with a string "id"; the lookup is dereferenced without a check.
std::vector<std::string> IdsOf(const base::Value::List& apps) {
  std::vector<std::string> ids;
  for (const base::Value& app : apps)
    ids.push_back(*app.GetDict().FindString("id"));
  return ids;
}

class FakeCompanionExtensionTest : public testing::Test {
 protected:
  PrefService* local_state() { return local_state_.Get(); }

  // Members are destroyed in reverse order, so the companion goes before the profile it points to,
  // and the task environment outlives everything that may post tasks. Keep this order when adding
  // members.
  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
  FakeCompanionExtension companion_{&profile_};
};

TEST_F(FakeCompanionExtensionTest, ReadsAndWritesEveryProductKeyWithItsListedType) {
  struct Case {
    const char* key;
    const char* value;
  };
  // The values are JSON source, so the type matters. A quoted row such as "\"{}\"" parses to a
  // string that itself contains JSON, while vorn.limits.status and the two list rows parse to real
  // dictionaries and lists.
  const Case kCases[] = {
      {"vorn.limits.ram_enabled", "true"},
      {"vorn.limits.ram_mb", "3072"},
      {"vorn.limits.cpu_enabled", "true"},
      {"vorn.limits.cpu_percent", "35"},
      {"vorn.limits.network_enabled", "true"},
      {"vorn.limits.network_kbps", "512"},
      {"vorn.limits.status", R"({"ram_mb": 1})"},
      {"vorn.sidebar.apps", R"([{"id": "mail", "name": "Mail"}])"},
      {"vorn.sidebar.rail", "false"},
      {"vorn.sidebar.open_app", "\"mail:1\""},
      {"vorn.sidebar.earn", R"([{"id": "e", "name": "E", "url": "panel:mail"}])"},
      {"vorn.sidebar.request", "\"{}\""},
      {"vorn.sidebar.expand", "\"1:a\""},
      {"vorn.sidebar.open_mode", "\"split\""},
      {"vorn.sidebar.split", "\"mail:a\""},
      {"vorn.sidebar.nudge", R"("{\"id\":\"e\",\"text\":\"Hi\"}")"},
      {"vorn.sidebar.account", R"("{\"url\":\"https://a.example/\"}")"},
      {"vorn.workspaces", R"("{\"on\":true}")"},
      {"vorn.workspace_request", "\"{}\""},
      {"vorn.crash_reports", "true"},
      {"vorn.network.cost", "2"},
  };
  for (const Case& c : kCases) {
    // The JSON is parsed again for each use because SetPref() consumes the value it is given.
    FakeCompanionExtension::Answer set = companion_.SetPref(c.key, Json(c.value));
    EXPECT_TRUE(set.ok()) << c.key << ": " << set.error;
    EXPECT_EQ(base::Value(true), set.result) << c.key;
    EXPECT_EQ(Json(c.value), local_state()->GetValue(c.key)) << c.key;
    FakeCompanionExtension::Answer get = companion_.GetPref(c.key);
    // This has to be fatal: the next line reads the result as a dictionary, which an error answer
    // does not have.
    ASSERT_TRUE(get.ok()) << c.key << ": " << get.error;
    EXPECT_EQ(Json(c.value), *get.result.GetDict().Find("value")) << c.key;
  }
  FakeCompanionExtension::Answer all = companion_.GetAllPrefs();
  ASSERT_TRUE(all.ok());
  // Only a lower bound is checked, as the API may list preferences besides the 21 in the table.
  EXPECT_LE(std::size(kCases), all.result.GetList().size());
}

TEST_F(FakeCompanionExtensionTest, WritesTheRailsContentInItsFormats) {
  ASSERT_TRUE(companion_.SetApps(Apps({"mail", "news"})).ok());
  EXPECT_EQ(IdsOf(local_state()->GetList(kSidebarApps)),
            (std::vector<std::string>{"mail", "news"}));

  ASSERT_TRUE(companion_.SetAccount(base::Value::Dict().Set("url", "https://a.example/")).ok());
  // The stored string is parsed before comparing, so key order and spacing in the written text do
  // not matter.
  EXPECT_EQ(Json(R"({"url": "https://a.example/"})"),
            Json(local_state()->GetString(kSidebarAccount).c_str()));

  ASSERT_TRUE(companion_.SetNudge("earn-1", "Try this").ok());
  EXPECT_EQ(Json(R"({"id": "earn-1", "text": "Try this"})"),
            Json(local_state()->GetString(kSidebarNudge).c_str()));
  ASSERT_TRUE(companion_.ClearNudge().ok());
  EXPECT_EQ("", local_state()->GetString(kSidebarNudge));

  ASSERT_TRUE(companion_.SetWorkspaces(
                  true, base::Value::List().Append(
                            base::Value::Dict().Set("id", "w1").Set("name", "Work").Set("window", 7)))
                  .ok());
  EXPECT_EQ(Json(R"({"on": true, "list": [{"id": "w1", "name": "Work", "window": 7}]})"),
            Json(local_state()->GetString(kWorkspaces).c_str()));

  ASSERT_TRUE(companion_.SetRailVisible(false).ok());
  EXPECT_FALSE(local_state()->GetBoolean(kSidebarRail));
  ASSERT_TRUE(companion_.SetOpenMode("split").ok());
  EXPECT_EQ("split", local_state()->GetString(kSidebarOpenMode));
}

TEST_F(FakeCompanionExtensionTest, EveryCommandIsAChangeWithItsPayloadBeforeTheLastColon) {
  PrefChangeRegistrar registrar;
  registrar.Init(local_state());
  std::vector<std::string> seen;
  // Records the new text of either key on each change. The observers run during the write itself,
  // so no task run is needed before looking at seen.
  for (const char* key : {kSidebarSplit, kSidebarExpand}) {
    registrar.Add(key, base::BindRepeating(
                           [](PrefService* prefs, std::vector<std::string>* seen,
                              const std::string& name) { seen->push_back(prefs->GetString(name)); },
                           local_state(), &seen));
  }
  ASSERT_TRUE(companion_.SendSplit("mail").ok());
  ASSERT_TRUE(companion_.SendSplit("mail").ok());
  ASSERT_TRUE(companion_.SendSplit("a:b").ok());
  ASSERT_TRUE(companion_.SendExpand(true).ok());
  ASSERT_TRUE(companion_.SendExpand(false).ok());
  // Five commands must give five changes, although the first two carry the same payload; a
  // repeated text would have been no change.
  ASSERT_EQ(5u, seen.size());
  EXPECT_NE(seen[0], seen[1]);
  for (size_t i : {0u, 1u})
    EXPECT_EQ("mail", seen[i].substr(0, seen[i].rfind(':')));
  EXPECT_EQ("a:b", seen[2].substr(0, seen[2].rfind(':')));
  // rfind() with position 0 can match only at the start, so it returns 0 exactly when the text
  // begins with "1:". The "0:" command returns npos instead.
  EXPECT_EQ(0u, seen[3].rfind("1:", 0));
  EXPECT_NE(0u, seen[4].rfind("1:", 0));
  // Another instance's nonces are fresh too.
  FakeCompanionExtension another(&profile_);
  // This repeats the payload already stored by the previous command, so a sixth change is seen
  // only if the two instances' tokens differ.
  ASSERT_TRUE(another.SendExpand(false).ok());
  EXPECT_EQ(6u, seen.size());
}

TEST_F(FakeCompanionExtensionTest, ReadsTheBrowsersRecords) {
  EXPECT_FALSE(companion_.ReadSidebarRequest());
  local_state()->SetString(kSidebarRequest, R"({"action":"up","at":1.5,"id":"mail"})");
  std::optional<base::Value::Dict> request = companion_.ReadSidebarRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ("up", *request->FindString("action"));
  // Valid JSON, but a list and not an object, so the reader must report nothing.
  local_state()->SetString(kSidebarRequest, "[1]");
  EXPECT_FALSE(companion_.ReadSidebarRequest());

  local_state()->SetString(kWorkspaceRequest, R"({"action":"new","at":2.0,"id":"","window":3})");
  request = companion_.ReadWorkspaceRequest();
  ASSERT_TRUE(request);
  EXPECT_EQ(3, *request->FindInt("window"));

  struct Case {
    const char* stored;
    const char* id;
  };
  // Covers an ordinary id, an id with its own colon, and texts whose id part is empty or has no
  // separator.
  for (const Case& c : {Case{"mail:1700000000000", "mail"}, Case{"a:b:5", "a:b"},
                        Case{"", ""}, Case{"nocolon", ""}, Case{":5", ""}}) {
    local_state()->SetString(kSidebarOpenApp, c.stored);
    EXPECT_EQ(c.id, companion_.ReadOpenApp()) << c.stored;
  }
}

TEST_F(FakeCompanionExtensionTest, HearsTheBrowsersWrites) {
  ASSERT_TRUE(companion_.StartListening());
  local_state()->SetString(kSidebarOpenApp, "mail:1");
  local_state()->SetDict("vorn.limits.status", base::Value::Dict().Set("ram_mb", 5));
  // Events are delivered by posted tasks, so none has been heard yet although both writes are
  // done.
  EXPECT_TRUE(companion_.events().empty());
  task_environment_.RunUntilIdle();
  EXPECT_EQ((std::vector<std::string>{kSidebarOpenApp, "vorn.limits.status"}),
            companion_.ChangedKeys());
  companion_.StopListening();
  local_state()->SetString(kSidebarOpenApp, "mail:2");
  task_environment_.RunUntilIdle();
  // The count stays at 2 because the "mail:2" write came after the listener was removed.
  EXPECT_EQ(2u, companion_.events().size());
}

TEST_F(FakeCompanionExtensionTest, CarriesOutTheRailsRequests) {
  companion_.set_carry_out_sidebar_requests(true);
  ASSERT_TRUE(companion_.StartListening());
  // Seeds the list that the requests work on. The companion hears this write too, but ignores it
  // as a request because the key is a different one.
  ASSERT_TRUE(companion_.SetApps(Apps({"a", "b", "c"})).ok());
  struct Case {
    const char* request;
    std::vector<std::string> apps;
  };
  // The rows build on each other: each expected list is the starting point of the next row, so
  // their order matters. The differing "at" values make each text a change, even when "up" for b
  // is repeated. That repeat, the second "down" for a, the unknown id, the unknown action and the
  // text that is not JSON must leave the list alone.
  const Case kCases[] = {
      {R"({"action":"up","at":1.0,"id":"b"})", {"b", "a", "c"}},
      {R"({"action":"up","at":2.0,"id":"b"})", {"b", "a", "c"}},
      {R"({"action":"down","at":3.0,"id":"a"})", {"b", "c", "a"}},
      {R"({"action":"down","at":4.0,"id":"a"})", {"b", "c", "a"}},
      {R"({"action":"remove","at":5.0,"id":"c"})", {"b", "a"}},
      {R"({"action":"remove","at":6.0,"id":"zzz"})", {"b", "a"}},
      {R"({"action":"open-tab","at":7.0,"id":"a"})", {"b", "a"}},
      {R"({"action":"add","at":8.0,"title":"Page","url":"https://p.example/"})",
       {"b", "a", "added-1"}},
      {"not json", {"b", "a", "added-1"}},
  };
  for (const Case& c : kCases) {
    local_state()->SetString(kSidebarRequest, c.request);
    // Delivers the event, and with it the companion's own write of the new list.
    task_environment_.RunUntilIdle();
    EXPECT_EQ(c.apps, IdsOf(local_state()->GetList(kSidebarApps))) << c.request;
  }
}

TEST_F(FakeCompanionExtensionTest, AnOrdinaryExtensionWithThePermissionGetsNothing) {
  // Id and permission equal those of CompanionCaller(); only the install location differs, so the
  // refusals below come from the location alone.
  FakeCompanionExtension ordinary(
      &profile_, extensions::CallerContext::ForExtension(
                     kVornExtensionId, {"settingsPrivate"},
                     extensions::mojom::ManifestLocation::kInternal));
  FakeCompanionExtension::Answer answer = ordinary.SetRailVisible(false);
  EXPECT_FALSE(answer.ok());
  EXPECT_EQ("Access to extension API denied.", answer.error);
  EXPECT_TRUE(local_state()->GetBoolean(kSidebarRail));
  EXPECT_FALSE(ordinary.GetPref(kSidebarRail).ok());
  EXPECT_FALSE(ordinary.StartListening());
  EXPECT_FALSE(ordinary.SetApps(Apps({"x"})).ok());
  // The refused write must not reach the companion's own copy of the list either.
  EXPECT_TRUE(ordinary.apps().empty());
}

}  // namespace
}  // namespace vorn
