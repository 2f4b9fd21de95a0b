/*
 * Checks how ExtensionPrefs reads and writes the install records and the pinned list of a profile.
 * The fixture puts a testing preference service under an ExtensionPrefs, so a test can store raw
 * values on one side and look at the result on the other. The table-driven cases skip the store
 * and hand a parsed record straight to GetInstalledInfoHelper(). Deletion is watched by an
 * observer that looks into the store during the call.
 */
#include "extensions/browser/extension_prefs.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/json/json_reader.h"
#include "components/pref_registry/pref_registry_syncable.h"
#include "components/sync_preferences/testing_pref_service_syncable.h"
#include "extensions/browser/pref_names.h"

namespace extensions {
namespace {

// 32 letters from a to p, the form Extension::IdIsValid() accepts.
constexpr char kId[] = "abcdefghijklmnopabcdefghijklmnop";

class ExtensionPrefsTest : public testing::Test {
 protected:
  // The member initialiser runs before this body, so ExtensionPrefs is constructed while neither
  // preference is registered yet; a constructor that read them would find nothing registered.
  ExtensionPrefsTest() : extension_prefs_(&prefs_, base::FilePath("/profile/Extensions")) {
    prefs_.registry()->RegisterDictionaryPref(pref_names::kExtensions);
    prefs_.registry()->RegisterListPref(pref_names::kPinnedExtensions,
                                        user_prefs::PrefRegistrySyncable::SYNCABLE_PREF);
  }

  void SetSettings(const char* json) {
    std::optional<base::Value::Dict> dict = base::JSONReader::ReadDict(json);
    // ASSERT_TRUE only leaves this helper, not the calling test: after malformed JSON the test
    // fails but runs on with the settings unset.
    ASSERT_TRUE(dict) << json;
    prefs_.SetDict(pref_names::kExtensions, std::move(*dict));
  }

  // Must stay declared ahead of extension_prefs_, which is given its address: members are built in
  // this order and destroyed in reverse.
  sync_preferences::TestingPrefServiceSyncable prefs_;
  ExtensionPrefs extension_prefs_;
};

struct RecordCase {
  // Becomes the suffix of the generated test name, so it has to be unique within the table and
  // free of spaces and punctuation.
  const char* name;
  const char* record;
  bool include_component;
  // -1: no information.
  int location;
};

class InstalledInfoTest : public ExtensionPrefsTest,
                          public testing::WithParamInterface<RecordCase> {};

TEST_P(InstalledInfoTest, GivesTheLocationOfAUsableRecordOnly) {
  const RecordCase& c = GetParam();
  std::optional<base::Value::Dict> record = base::JSONReader::ReadDict(c.record);
  ASSERT_TRUE(record);
  std::unique_ptr<ExtensionInfo> info =
      extension_prefs_.GetInstalledInfoHelper(kId, *record, c.include_component);
  // A negative expectation stands for a null result, so the fields below are compared only for
  // records that must be accepted.
  if (c.location < 0) {
    EXPECT_FALSE(info);
    return;
  }
  ASSERT_TRUE(info);
  EXPECT_EQ(c.location, static_cast<int>(info->extension_location));
  EXPECT_EQ(kId, info->extension_id);
}

// The flag decides only for location 5: it yields null with false and 5 with true, while 10 is
// returned even with false. 0, -3, 11 and 2147483647 bracket the accepted numbers from both sides.
// "4" and 4.5 show that a value of another JSON type is not converted, and the last two rows that
// a good location does not make up for a missing or non-string path.
INSTANTIATE_TEST_SUITE_P(
    All,
    InstalledInfoTest,
    testing::Values(
        RecordCase{"NoLocation", R"({"path": "/x"})", false, -1},
        RecordCase{"InvalidLocation", R"({"location": 0, "path": "/x"})", false, -1},
        RecordCase{"Internal", R"({"location": 1, "path": "/x"})", false, 1},
        RecordCase{"Unpacked", R"({"location": 4, "path": "/x"})", false, 4},
        RecordCase{"ComponentExcluded", R"({"location": 5, "path": "/x"})", false, -1},
        RecordCase{"ComponentIncluded", R"({"location": 5, "path": "/x"})", true, 5},
        RecordCase{"CommandLine", R"({"location": 8, "path": "/x"})", false, 8},
        RecordCase{"ExternalComponent", R"({"location": 10, "path": "/x"})", false, 10},
        RecordCase{"AboveKnown", R"({"location": 11, "path": "/x"})", false, -1},
        RecordCase{"Negative", R"({"location": -3, "path": "/x"})", false, -1},
        RecordCase{"Huge", R"({"location": 2147483647, "path": "/x"})", false, -1},
        RecordCase{"LocationAsString", R"({"location": "4", "path": "/x"})", false, -1},
        RecordCase{"LocationAsDouble", R"({"location": 4.5, "path": "/x"})", false, -1},
        RecordCase{"NoPath", R"({"location": 4})", false, -1},
        RecordCase{"PathNotString", R"({"location": 4, "path": 7})", false, -1}),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

TEST_F(ExtensionPrefsTest, RelativeRecordPathIsUnderTheInstallFolder) {
  std::optional<base::Value::Dict> record =
      base::JSONReader::ReadDict(R"({"location": 1, "path": "abc/1.0", "manifest": {"a": 1}})");
  std::unique_ptr<ExtensionInfo> info = extension_prefs_.GetInstalledInfoHelper(kId, *record, false);
  ASSERT_TRUE(info);
  // The relative "abc/1.0" is joined to the install folder given to the fixture's ExtensionPrefs;
  // the other tests use absolute paths such as "/src", which come back unchanged.
  EXPECT_EQ("/profile/Extensions/abc/1.0", info->extension_path.value());
  ASSERT_TRUE(info->extension_manifest);
  // FindInt() returns an optional, so a missing key would compare unequal to 1 rather than crash.
  EXPECT_EQ(1, info->extension_manifest->FindInt("a"));
}

TEST_F(ExtensionPrefsTest, InstalledExtensionInfoReadsTheStoredRecord) {
  SetSettings(R"({"abcdefghijklmnopabcdefghijklmnop": {"location": 4, "path": "/src"}})");
  std::unique_ptr<ExtensionInfo> info = extension_prefs_.GetInstalledExtensionInfo(kId);
  ASSERT_TRUE(info);
  EXPECT_EQ("/src", info->extension_path.value());
  // This id is well formed but has no record, so the null comes from the lookup and not from the
  // id's shape.
  EXPECT_FALSE(extension_prefs_.GetInstalledExtensionInfo("pppppppppppppppppppppppppppppppp"));
}

// Notes each deletion it hears of and whether the record was still stored at that moment. The flag
// is overwritten by every call, so after several deletions it speaks only for the last.
class RecordingObserver : public ExtensionPrefsObserver {
 public:
  explicit RecordingObserver(PrefService* prefs) : prefs_(prefs) {}
  void OnExtensionPrefsDeleted(const ExtensionId& extension_id) override {
    deleted_.push_back(extension_id);
    record_present_during_call_ =
        prefs_->GetDict(pref_names::kExtensions).contains(extension_id);
  }
  std::vector<ExtensionId> deleted_;
  bool record_present_during_call_ = false;

 private:
  PrefService* prefs_;
};

TEST_F(ExtensionPrefsTest, DeleteTellsObserversThenRemovesOnlyThatRecord) {
  // The second record is the control: it must survive the deletion of the first.
  SetSettings(R"({"abcdefghijklmnopabcdefghijklmnop": {"location": 4},
                  "other": {"location": 1}})");
  RecordingObserver observer(&prefs_);
  extension_prefs_.AddObserver(&observer);
  extension_prefs_.DeleteExtensionPrefs(kId);
  // The observer is a local and dies before extension_prefs_, so it has to leave the list first.
  extension_prefs_.RemoveObserver(&observer);

  EXPECT_EQ(std::vector<ExtensionId>{kId}, observer.deleted_);
  EXPECT_TRUE(observer.record_present_during_call_);
  const base::Value::Dict& settings = prefs_.GetDict(pref_names::kExtensions);
  EXPECT_FALSE(settings.contains(kId));
  EXPECT_TRUE(settings.contains("other"));
}

TEST_F(ExtensionPrefsTest, DeleteOfAnAbsentRecordChangesNothing) {
  RecordingObserver observer(&prefs_);
  extension_prefs_.AddObserver(&observer);
  extension_prefs_.DeleteExtensionPrefs(kId);
  extension_prefs_.RemoveObserver(&observer);
  // Observers are told even though there was no record to delete.
  EXPECT_EQ(1u, observer.deleted_.size());
  // Null means that no user value exists at all; a deletion that wrote back an empty dictionary
  // would fail here.
  EXPECT_FALSE(prefs_.GetUserPrefValue(pref_names::kExtensions));
}

TEST_F(ExtensionPrefsTest, PinnedListReadsStringsAndWritesTheWholeList) {
  EXPECT_TRUE(extension_prefs_.GetPinnedExtensions().empty());

  base::Value::List stored;
  stored.Append("a");
  // The integer is skipped on reading, and the strings around it keep their order: "a", 3, "b"
  // gives "a", "b".
  stored.Append(3);
  stored.Append("b");
  prefs_.SetList(pref_names::kPinnedExtensions, std::move(stored));
  EXPECT_EQ((ExtensionIdList{"a", "b"}), extension_prefs_.GetPinnedExtensions());

  extension_prefs_.SetPinnedExtensions({"c", "a"});
  const base::Value::List& written = prefs_.GetList(pref_names::kPinnedExtensions);
  // Asserted, not expected, because the lines below index the list. Two entries also prove that
  // the stored "a", 3, "b" was replaced and not merged.
  ASSERT_EQ(2u, written.size());
  EXPECT_EQ("c", written[0].GetString());
  EXPECT_EQ("a", written[1].GetString());
}

TEST_F(ExtensionPrefsTest, IncognitoFlagComesFromTheRecord) {
  // The string "yes" is no boolean and counts as not allowed, the same as a missing record.
  SetSettings(R"({"abcdefghijklmnopabcdefghijklmnop": {"incognito": true},
                  "other": {"incognito": "yes"}})");
  EXPECT_TRUE(extension_prefs_.IsIncognitoEnabled(kId));
  EXPECT_FALSE(extension_prefs_.IsIncognitoEnabled("other"));
  EXPECT_FALSE(extension_prefs_.IsIncognitoEnabled("absent"));
}

}  // namespace
}  // namespace extensions
