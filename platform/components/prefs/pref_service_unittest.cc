/*
 * Tests the preference rules in two groups. PrefServiceRulesTest uses an in-memory service and
 * records change callbacks to check notification, type handling and precedence. JsonPrefStoreTest
 * runs a real PrefService over a JSON file in a temporary folder, with mock time driving the
 * delayed writes. There, calling MakeService again after the earlier service is gone stands for a
 * browser restart.
 */
#include "components/prefs/pref_service.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/test/task_environment.h"
#include "components/prefs/json_pref_store.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_registry_simple.h"
#include "components/prefs/testing_pref_service.h"

namespace {

// Collects the name of each changed key in changes_, in order of notification. The dictionary key
// is registered but not observed here, so a test can attach its own observer to it.
class PrefServiceRulesTest : public testing::Test {
 protected:
  PrefServiceRulesTest() {
    prefs_.registry()->RegisterBooleanPref("vorn.a.flag", false);
    prefs_.registry()->RegisterIntegerPref("vorn.a.number", 4096);
    prefs_.registry()->RegisterStringPref("vorn.a.text", "");
    prefs_.registry()->RegisterListPref("vorn.a.list");
    prefs_.registry()->RegisterDictionaryPref("vorn.a.dict");
    // The registrar has to know its service before keys are added. It is declared after prefs_ and
    // is therefore destroyed before it.
    registrar_.Init(&prefs_);
    for (const char* key : {"vorn.a.flag", "vorn.a.number", "vorn.a.text", "vorn.a.list"}) {
      registrar_.Add(key,
                     base::BindRepeating([](std::vector<std::string>* seen,
                                            const std::string& name) { seen->push_back(name); },
                                         &changes_));
    }
  }

  TestingPrefServiceSimple prefs_;
  PrefChangeRegistrar registrar_;
  std::vector<std::string> changes_;
};

TEST_F(PrefServiceRulesTest, WritesTellObserversOnlyWhenTheStoredValueChanges) {
  struct Step {
    const char* key;
    base::Value value;
    size_t changes_after;
  };
  // changes_after is a running total over all keys, so a repeated number means the step told
  // nobody. The second list is a separate object with equal content and leaves the total at 5,
  // which shows that values are compared by content.
  Step steps[] = {
      // The first write tells observers even when it equals the default.
      {"vorn.a.number", base::Value(4096), 1},
      {"vorn.a.number", base::Value(4096), 1},
      {"vorn.a.number", base::Value(1), 2},
      {"vorn.a.flag", base::Value(true), 3},
      {"vorn.a.flag", base::Value(true), 3},
      {"vorn.a.text", base::Value("x"), 4},
      {"vorn.a.list", base::Value(base::Value::List().Append(1)), 5},
      {"vorn.a.list", base::Value(base::Value::List().Append(1)), 5},
  };
  for (const Step& step : steps) {
    prefs_.Set(step.key, step.value);
    EXPECT_EQ(step.changes_after, changes_.size()) << step.key;
  }
  EXPECT_EQ(1, prefs_.GetInteger("vorn.a.number"));
  EXPECT_TRUE(prefs_.GetBoolean("vorn.a.flag"));
}

TEST_F(PrefServiceRulesTest, ObserversRunInsideTheWrite) {
  // Starts at a value the write never stores, so 7 at the end proves that the callback ran before
  // SetDict returned and already read the new dictionary.
  int seen_inside = -1;
  PrefChangeRegistrar other;
  other.Init(&prefs_);
  other.Add("vorn.a.dict", base::BindRepeating(
                               [](PrefService* prefs, int* seen) {
                                 *seen = *prefs->GetDict("vorn.a.dict").FindInt("v");
                               },
                               &prefs_, &seen_inside));
  prefs_.SetDict("vorn.a.dict", base::Value::Dict().Set("v", 7));
  EXPECT_EQ(7, seen_inside);
}

TEST_F(PrefServiceRulesTest, StoredValueOfTheWrongTypeReadsAsDefaultAndStays) {
  // Stores the string "4" under an integer key, which Set would refuse by stopping the process.
  prefs_.SetUserPrefUnchecked("vorn.a.number", base::Value("4"));
  EXPECT_EQ(4096, prefs_.GetInteger("vorn.a.number"));
  ASSERT_TRUE(prefs_.user_pref_store()->GetValue("vorn.a.number"));
  EXPECT_TRUE(prefs_.user_pref_store()->GetValue("vorn.a.number")->is_string());
  // The mismatched value counts as neither managed nor user controlled, so the preference reports
  // its default although the store holds something.
  EXPECT_TRUE(prefs_.FindPreference("vorn.a.number")->IsDefaultValue());
}

TEST_F(PrefServiceRulesTest, UnregisteredWriteIsRefusedQuietly) {
  // The key is missing from the registry, so SetUserPrefValue returns before it touches the store;
  // both lookups then find nothing.
  prefs_.SetInteger("vorn.nothing", 3);
  EXPECT_EQ(nullptr, prefs_.FindPreference("vorn.nothing"));
  EXPECT_EQ(nullptr, prefs_.user_pref_store()->GetValue("vorn.nothing"));
}

TEST_F(PrefServiceRulesTest, ManagedValuesWinOverTheUsers) {
  // The user's 5 goes in first and stays in the user store; the managed 9 is simply found earlier
  // by GetEffectiveValue.
  prefs_.SetInteger("vorn.a.number", 5);
  prefs_.SetManagedPref("vorn.a.number", base::Value(9));
  EXPECT_EQ(9, prefs_.GetInteger("vorn.a.number"));
  EXPECT_FALSE(prefs_.FindPreference("vorn.a.number")->IsUserModifiable());
}

using PrefServiceDeathTest = PrefServiceRulesTest;

// EXPECT_DEATH runs its statement in a child process, so the fixture here survives all three
// failures. The patterns match parts of the CHECK messages, so rewording those messages breaks
// this test. googletest runs suites whose names end in DeathTest before the others.
TEST_F(PrefServiceDeathTest, ProgrammingErrorsStopTheProcess) {
  EXPECT_DEATH(prefs_.GetBoolean("vorn.a.number"), "registered as integer");
  EXPECT_DEATH(prefs_.GetInteger("vorn.unknown"), "unregistered pref");
  EXPECT_DEATH(prefs_.SetString("vorn.a.flag", "true"), "to a value of type string");
}

class JsonPrefStoreTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir_.CreateUniqueTempDir()); }

  // Each call builds a new registry and a new store on the same path, and the PrefService
  // constructor reads the file at once. What a test puts in the file must therefore be there
  // before the call.
  std::unique_ptr<PrefService> MakeService() {
    auto registry = base::MakeRefCounted<PrefRegistrySimple>();
    registry->RegisterIntegerPref("vorn.limits.ram_mb", 4096);
    registry->RegisterStringPref("vorn.sidebar.open_app", "");
    registry->RegisterIntegerPref("plain", 0);
    return std::make_unique<PrefService>(registry, std::make_unique<JsonPrefStore>(file()));
  }
  base::FilePath file() const { return dir_.GetPath().Append("Local State"); }
  std::string ReadFile() const {
    std::string text;
    base::ReadFileToString(file(), &text);
    return text;
  }

  // Mock time lets a test step past the commit interval without waiting.
  base::test::TaskEnvironment env_{base::test::TaskEnvironment::TimeSource::MOCK_TIME};
  base::ScopedTempDir dir_;
};

TEST_F(JsonPrefStoreTest, DefaultsAreNeverWrittenAndDottedKeysNest) {
  auto prefs = MakeService();
  EXPECT_EQ(4096, prefs->GetInteger("vorn.limits.ram_mb"));
  prefs->SetInteger("plain", 1);
  prefs->CommitPendingWrite();
  // The exact text shows that reading the 4096 default did not cause it to be saved: only the key
  // that was set appears.
  EXPECT_EQ("{\"plain\":1}", ReadFile());

  prefs->SetInteger("vorn.limits.ram_mb", 2048);
  prefs->CommitPendingWrite();
  // Parses the file instead of comparing text, since the point is the nesting: the dotted key
  // becomes "ram_mb" inside "limits" inside "vorn".
  std::optional<base::Value> json = base::JSONReader::Read(ReadFile());
  ASSERT_TRUE(json && json->is_dict());
  EXPECT_EQ(2048, *json->GetDict().FindDict("vorn")->FindDict("limits")->FindInt("ram_mb"));
}

TEST_F(JsonPrefStoreTest, WritesAreBatchedAndARestartKeepsThem) {
  {
    auto prefs = MakeService();
    auto* store = static_cast<JsonPrefStore*>(prefs->user_pref_store());
    for (int i = 0; i < 5; ++i)
      prefs->SetInteger("vorn.limits.ram_mb", 100 + i);
    // Five different values, 100 to 104, were set without mock time moving, so nothing has been
    // written. Passing the interval gives one write that holds the last value, 104.
    EXPECT_EQ(0, store->write_count());
    env_.FastForwardBy(JsonPrefStore::kCommitInterval);
    EXPECT_EQ(1, store->write_count());
    // Left pending on purpose: no time passes before the block ends, so only the destructor's
    // commit can put this value in the file for the next service.
    prefs->SetString("vorn.sidebar.open_app", "mail:1");
  }  // The final write happens at destruction.
  auto prefs = MakeService();
  EXPECT_EQ(104, prefs->GetInteger("vorn.limits.ram_mb"));
  EXPECT_EQ("mail:1", prefs->GetString("vorn.sidebar.open_app"));
}

TEST_F(JsonPrefStoreTest, ACorruptFileIsSetAsideNotLost) {
  // Three kinds of damage: JSON that breaks off, valid JSON whose root is a list and not a
  // dictionary, and bytes that are not JSON text.
  for (const char* damaged : {"{\"vorn\": {\"limits\": ", "[1, 2]", "\xff\xfe"}) {
    ASSERT_TRUE(base::WriteFile(file(), damaged));
    auto prefs = MakeService();
    EXPECT_NE(PersistentPrefStore::PREF_READ_ERROR_NONE, prefs->GetInitializationStatus());
    EXPECT_EQ(4096, prefs->GetInteger("vorn.limits.ram_mb"));
    std::string kept;
    // The damaged content must be found unchanged beside the original, under the same name with
    // "bad" as an added extension.
    ASSERT_TRUE(base::ReadFileToString(file().AddExtension("bad"), &kept));
    EXPECT_EQ(damaged, kept);
    prefs->SetInteger("plain", 2);
    prefs->CommitPendingWrite();
    // The new file holds only the key just set, so nothing of the damaged content was carried
    // over.
    EXPECT_EQ("{\"plain\":2}", ReadFile());
    base::DeleteFile(file());
  }
}

TEST_F(JsonPrefStoreTest, TheLastWriteResultSaysWhetherTheValuesReachedTheFile) {
  auto prefs = MakeService();
  auto* store = static_cast<JsonPrefStore*>(prefs->user_pref_store());
  EXPECT_EQ(JsonPrefStore::WriteResult::kNone, store->last_write_result());

  // The folder goes away under the running store.
  ASSERT_TRUE(base::DeletePathRecursively(dir_.GetPath()));
  prefs->SetInteger("plain", 1);
  prefs->CommitPendingWrite();
  EXPECT_EQ(JsonPrefStore::WriteResult::kFailed, store->last_write_result());
  // A failed write still clears the pending state, so last_write_result is the only sign that the
  // value 1 did not reach the file.
  EXPECT_FALSE(store->HasPendingWrite());
  // Nothing more to write does not turn the failure into a success.
  prefs->CommitPendingWrite();
  EXPECT_EQ(JsonPrefStore::WriteResult::kFailed, store->last_write_result());

  ASSERT_TRUE(base::CreateDirectory(dir_.GetPath()));
  // The value has to differ from 1, which the store still holds in memory. Setting 1 again would
  // return early as unchanged and leave nothing to write.
  prefs->SetInteger("plain", 2);
  prefs->CommitPendingWrite();
  EXPECT_EQ(JsonPrefStore::WriteResult::kWritten, store->last_write_result());
  EXPECT_EQ("{\"plain\":2}", ReadFile());
}

}  // namespace
