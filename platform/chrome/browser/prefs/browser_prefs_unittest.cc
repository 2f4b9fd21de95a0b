/*
 * Checks which preference keys the browser registers, in what order and with what flags, and what
 * reaches the files on disk. The first two tests look at the registries alone. The later ones open
 * real stores in a temporary folder, write through them, commit, and then read the file or open
 * the store again, which stands in for a browser restart. An object named "vorn" at the top of the
 * file is the sign that a product key was written.
 */
#include "chrome/browser/prefs/browser_prefs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/test/task_environment.h"
#include "chrome/browser/profiles/profile_impl.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/pref_service.h"

namespace {

// The order here is part of the test, since entries are compared with the registry by index. It
// follows the calls in RegisterLocalState: limiter keys, the two keys registered directly, then
// those of the app rail and the workspaces.
const char* const kProductLocalStateKeys[] = {
    "vorn.limits.ram_enabled", "vorn.limits.ram_mb",       "vorn.limits.cpu_enabled",
    "vorn.limits.cpu_percent", "vorn.limits.network_enabled", "vorn.limits.network_kbps",
    "vorn.limits.status",      "vorn.crash_reports",       "vorn.network.cost",
    "vorn.sidebar.apps",       "vorn.sidebar.earn",        "vorn.sidebar.rail",
    "vorn.sidebar.open_app",   "vorn.sidebar.expand",      "vorn.sidebar.open_mode",
    "vorn.sidebar.split",      "vorn.sidebar.request",     "vorn.sidebar.nudge",
    "vorn.sidebar.account",    "vorn.workspaces",          "vorn.workspace_request",
};

TEST(BrowserPrefsTest, ProductKeysComeFirstInLocalStateWithNoFlags) {
  auto registry = base::MakeRefCounted<PrefRegistrySimple>();
  RegisterLocalState(registry.get());
  const std::vector<std::string>& order = registry->registration_order();
  // Must be strictly greater: the list has 21 keys at indexes 0 to 20, and index 21 is read after
  // the loop.
  ASSERT_GT(order.size(), std::size(kProductLocalStateKeys));
  for (size_t i = 0; i < std::size(kProductLocalStateKeys); ++i) {
    EXPECT_EQ(kProductLocalStateKeys[i], order[i]);
    EXPECT_EQ(0u, registry->GetRegistrationFlags(order[i])) << order[i];
  }
  EXPECT_EQ("autofill.ablation_seed", order[std::size(kProductLocalStateKeys)]);
  // Searching backwards from position 0 can match nowhere but at the start, so a result of 0 means
  // that the key has the prefix.
  for (size_t i = std::size(kProductLocalStateKeys); i < order.size(); ++i)
    EXPECT_NE(0u, order[i].rfind("vorn.", 0)) << "no platform key begins with vorn.";
}

TEST(BrowserPrefsTest, TheProfileKeySitsBetweenItsPlatformNeighbours) {
  auto registry = base::MakeRefCounted<user_prefs::PrefRegistrySyncable>();
  chrome::RegisterProfilePrefs(registry.get(), "en-US");
  const std::vector<std::string>& order = registry->registration_order();
  auto it = std::find(order.begin(), order.end(), "vorn.toolbar_pinned_once");
  ASSERT_NE(order.end(), it);
  // The key must not be first, or stepping back to its neighbour would leave the list.
  ASSERT_NE(order.begin(), it);
  EXPECT_EQ("extensions.pinned_by_default", *(it - 1));
  EXPECT_EQ("extensions.chrome_url_overrides", *(it + 1));
  EXPECT_EQ(0u, registry->GetRegistrationFlags("vorn.toolbar_pinned_once"));
  // The neighbour is registered as syncable, which shows that the 0 above is not simply what any
  // key returns.
  EXPECT_EQ(1u, registry->GetRegistrationFlags("extensions.pinned_by_default"));
  EXPECT_FALSE(registry->GetDefaultValue("vorn.toolbar_pinned_once")->GetBool());
}

// Stores are locals of the tests, so they are closed before the folder and the task environment go
// away.
class PreferenceFilesTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(user_data_.CreateUniqueTempDir()); }

  // Keys are registered before the service is built over the file. Each call uses a new registry
  // and store on the same path, so a second call sees just what was saved.
  std::unique_ptr<PrefService> OpenLocalState() {
    auto registry = base::MakeRefCounted<PrefRegistrySimple>();
    RegisterLocalState(registry.get());
    return std::make_unique<PrefService>(
        registry, std::make_unique<JsonPrefStore>(user_data_.GetPath().Append("Local State")));
  }

  // A missing file and invalid JSON both give false. Dotted key names are saved as nested objects,
  // so looking for "vorn" at the top level covers the product keys together.
  bool FileHasVornObject(const base::FilePath& file) {
    std::string text;
    if (!base::ReadFileToString(file, &text))
      return false;
    std::optional<base::Value::Dict> dict = base::JSONReader::ReadDict(text);
    return dict && dict->Find("vorn");
  }

  base::test::TaskEnvironment env_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  base::ScopedTempDir user_data_;
};

TEST_F(PreferenceFilesTest, NoVornObjectUntilAProductKeyIsWrittenAndRestartsKeepIt) {
  base::FilePath local_state_file = user_data_.GetPath().Append("Local State");
  {
    auto local_state = OpenLocalState();
    for (const char* key : kProductLocalStateKeys)
      EXPECT_TRUE(local_state->FindPreference(key)->IsDefaultValue()) << key;
    // Writing a platform key first makes sure that a file exists, so the missing object is not
    // merely a missing file.
    local_state->SetString("autofill.ablation_seed", "x");
    local_state->CommitPendingWrite();
    EXPECT_FALSE(FileHasVornObject(local_state_file));
    // An explicit value is stored even when it matches the default, which is why the reopened
    // store no longer reports a default.
    local_state->SetInteger("vorn.limits.ram_mb", 4096);  // equal to the default
    local_state->CommitPendingWrite();
    EXPECT_TRUE(FileHasVornObject(local_state_file));
  }
  // The first store was closed at the end of the block, so this one has to take the value from the
  // file.
  auto local_state = OpenLocalState();
  EXPECT_FALSE(local_state->FindPreference("vorn.limits.ram_mb")->IsDefaultValue());
  EXPECT_EQ(4096, local_state->GetInteger("vorn.limits.ram_mb"));
}

TEST_F(PreferenceFilesTest, ProfilesKeepTheirOwnToolbarFlag) {
  auto first = ProfileImpl::Create(user_data_.GetPath().Append("Default"));
  auto second = ProfileImpl::Create(user_data_.GetPath().Append("Profile 1"));
  first->GetPrefs()->SetBoolean("vorn.toolbar_pinned_once", true);
  first->GetPrefs()->CommitPendingWrite();
  EXPECT_FALSE(second->GetPrefs()->GetBoolean("vorn.toolbar_pinned_once"));
  EXPECT_TRUE(FileHasVornObject(user_data_.GetPath().Append("Default").Append("Preferences")));
  // Nothing was set in the second profile, so no file has been written for it.
  EXPECT_FALSE(base::PathExists(user_data_.GetPath().Append("Profile 1").Append("Preferences")));
  // The first profile is still open here; the new one sees the flag because the commit above put
  // it on disk.
  auto reopened = ProfileImpl::Create(user_data_.GetPath().Append("Default"));
  EXPECT_TRUE(reopened->GetPrefs()->GetBoolean("vorn.toolbar_pinned_once"));
}

}  // namespace
