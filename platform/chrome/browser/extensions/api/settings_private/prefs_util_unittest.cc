/*
 * Checks PrefsUtil's table of keys, its type mapping and its search for a store, without writing a
 * preference. kProductBlock is a hand-kept copy of the expected product entries. The tests hold it
 * against the allow-list, against the registrations in Local State and against the type GetType
 * derives, so a change to one of them alone shows up as a failure. The remaining tests cover a few
 * platform entries, the type rules on chosen inputs and the order in which the two stores are
 * tried. Each test has its own fixture, but the allow-list is one table shared by the whole
 * process.
 */
#include "chrome/browser/extensions/api/settings_private/prefs_util.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/string_util.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_service.h"

namespace extensions {
namespace {

using settings_api_type = api::settings_private::PrefType;

struct ListedKey {
  const char* key;
  settings_api_type type;
  // Stated apart from |type| because it cannot be derived from it: kNumber stands for both INTEGER
  // and DOUBLE registrations.
  base::Value::Type registered_as;
};

// The product's block, in the order of insertion.
constexpr ListedKey kProductBlock[] = {
    {"vorn.limits.ram_enabled", settings_api_type::kBoolean, base::Value::Type::BOOLEAN},
    {"vorn.limits.ram_mb", settings_api_type::kNumber, base::Value::Type::INTEGER},
    {"vorn.limits.cpu_enabled", settings_api_type::kBoolean, base::Value::Type::BOOLEAN},
    {"vorn.limits.cpu_percent", settings_api_type::kNumber, base::Value::Type::INTEGER},
    {"vorn.limits.network_enabled", settings_api_type::kBoolean, base::Value::Type::BOOLEAN},
    {"vorn.limits.network_kbps", settings_api_type::kNumber, base::Value::Type::INTEGER},
    {"vorn.limits.status", settings_api_type::kDictionary, base::Value::Type::DICT},
    {"vorn.sidebar.apps", settings_api_type::kList, base::Value::Type::LIST},
    {"vorn.sidebar.rail", settings_api_type::kBoolean, base::Value::Type::BOOLEAN},
    {"vorn.sidebar.open_app", settings_api_type::kString, base::Value::Type::STRING},
    {"vorn.sidebar.earn", settings_api_type::kList, base::Value::Type::LIST},
    {"vorn.sidebar.request", settings_api_type::kString, base::Value::Type::STRING},
    {"vorn.sidebar.expand", settings_api_type::kString, base::Value::Type::STRING},
    {"vorn.sidebar.open_mode", settings_api_type::kString, base::Value::Type::STRING},
    {"vorn.sidebar.split", settings_api_type::kString, base::Value::Type::STRING},
    {"vorn.sidebar.nudge", settings_api_type::kString, base::Value::Type::STRING},
    {"vorn.sidebar.account", settings_api_type::kString, base::Value::Type::STRING},
    {"vorn.workspaces", settings_api_type::kString, base::Value::Type::STRING},
    {"vorn.workspace_request", settings_api_type::kString, base::Value::Type::STRING},
    {"vorn.crash_reports", settings_api_type::kBoolean, base::Value::Type::BOOLEAN},
    {"vorn.network.cost", settings_api_type::kNumber, base::Value::Type::INTEGER},
};

// Members are built from the top down and destroyed in reverse, so the task environment outlives
// both stores and Local State outlives the profile.
class PrefsUtilTest : public testing::Test {
 protected:
  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
};

TEST_F(PrefsUtilTest, ListsTheProductBlockWithItsTypes) {
  const PrefsUtil::TypedPrefMap& keys = PrefsUtil::GetAllowlistedKeys();
  for (const ListedKey& listed : kProductBlock) {
    auto it = keys.find(listed.key);
    // Fatal, because the next line dereferences the iterator.
    ASSERT_NE(it, keys.end()) << listed.key;
    EXPECT_EQ(listed.type, it->second) << listed.key;
  }
  // The loop above proves that each row is listed; this count proves the reverse. A 22nd product
  // key added to the allow-list alone would pass every lookup but give 22 against the 21 rows.
  size_t product_keys = 0;
  for (const auto& [key, type] : keys) {
    if (base::StartsWith(key, "vorn.")) {
      ++product_keys;
      // Text written to a kUrl key is rewritten as an address before it is stored, which product
      // strings must not be.
      EXPECT_NE(settings_api_type::kUrl, type) << key;
      EXPECT_NE(settings_api_type::kNone, type) << key;
    }
  }
  EXPECT_EQ(std::size(kProductBlock), product_keys);
  EXPECT_FALSE(keys.contains("vorn.toolbar_pinned_once"));
}

TEST_F(PrefsUtilTest, KeepsThePlatformsNeighboursOfTheBlock) {
  const PrefsUtil::TypedPrefMap& keys = PrefsUtil::GetAllowlistedKeys();
  EXPECT_EQ(settings_api_type::kBoolean, keys.at("media_router.media_remoting.enabled"));
  EXPECT_EQ(settings_api_type::kNumber, keys.at("performance_tuning.high_efficiency_mode.state"));
  EXPECT_EQ(settings_api_type::kUrl, keys.at("homepage"));
  // Built once: later lookups see the same table.
  EXPECT_EQ(&keys, &PrefsUtil::GetAllowlistedKeys());
}

TEST_F(PrefsUtilTest, EveryProductKeyIsServedFromLocalStateWithItsListedType) {
  PrefsUtil prefs_util(&profile_);
  for (const ListedKey& listed : kProductBlock) {
    // The profile's store is tried first, so a product key registered there as well would be
    // served from the wrong store.
    EXPECT_EQ(nullptr, profile_.GetPrefs()->FindPreference(listed.key)) << listed.key;
    EXPECT_EQ(local_state_.Get(), prefs_util.FindServiceForPref(listed.key)) << listed.key;
    const PrefService::Preference* pref = local_state_.Get()->FindPreference(listed.key);
    // Fatal, because |pref| is dereferenced below.
    ASSERT_TRUE(pref) << listed.key;
    EXPECT_EQ(listed.registered_as, pref->GetType()) << listed.key;
    // What the API reports, derived from the registration, equals the
    // listed type.
    EXPECT_EQ(listed.type, PrefsUtil::GetType(listed.key, pref->GetType())) << listed.key;
  }
}

// The name matters just for strings, where a "URL" listing turns kString into kUrl. For the other
// value types the same name or a different one gives the same answer, so most rows use a name that
// is not listed.
TEST_F(PrefsUtilTest, TypeComesFromTheRegisteredValueType) {
  struct Case {
    const char* name;
    base::Value::Type type;
    settings_api_type expected;
  };
  const Case kCases[] = {
      {"any.key", base::Value::Type::BOOLEAN, settings_api_type::kBoolean},
      {"any.key", base::Value::Type::INTEGER, settings_api_type::kNumber},
      {"any.key", base::Value::Type::DOUBLE, settings_api_type::kNumber},
      {"any.key", base::Value::Type::STRING, settings_api_type::kString},
      {"homepage", base::Value::Type::STRING, settings_api_type::kUrl},
      // Listed as "URL" but registered otherwise: the registration decides.
      {"homepage", base::Value::Type::BOOLEAN, settings_api_type::kBoolean},
      // Listed as "BOOLEAN" but registered as a string: "STRING".
      {"vorn.sidebar.rail", base::Value::Type::STRING, settings_api_type::kString},
      {"any.key", base::Value::Type::LIST, settings_api_type::kList},
      {"any.key", base::Value::Type::DICT, settings_api_type::kDictionary},
      {"any.key", base::Value::Type::BINARY, settings_api_type::kNone},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.expected, PrefsUtil::GetType(c.name, c.type))
        << c.name << " " << base::Value::GetTypeName(c.type);
  }
}

TEST_F(PrefsUtilTest, ProfileStoreComesBeforeLocalState) {
  PrefsUtil prefs_util(&profile_);
  // Pointer comparison: the result must be the profile's own store, not one with equal contents.
  EXPECT_EQ(profile_.GetPrefs(), prefs_util.FindServiceForPref("homepage"));
  EXPECT_EQ(nullptr, prefs_util.FindServiceForPref("no.such.key"));
  // With no Local State at all, Local State keys resolve nowhere.
  TestingBrowserProcess::GetGlobal()->SetLocalState(nullptr);
  // The same PrefsUtil object is used after the store is taken away, so this also shows that Local
  // State is looked up at the time of the call.
  EXPECT_EQ(nullptr, prefs_util.FindServiceForPref("vorn.sidebar.apps"));
  EXPECT_FALSE(prefs_util.GetPref("vorn.sidebar.apps"));
  // Puts the fixture's store back, so that teardown finds the global state as the fixture set it
  // up.
  TestingBrowserProcess::GetGlobal()->SetLocalState(local_state_.Get());
}

}  // namespace
}  // namespace extensions
