/*
 * Exercises the settingsPrivate calls from the outside: arguments and a caller go in through
 * RunSettingsPrivateFunction, and the answer is compared with what the preference stores hold
 * afterwards. SettingsPrivateApiTest has a Local State with the product's keys registered;
 * SettingsPrivateBareLocalStateTest starts from one without them, so that a test can register a
 * key its own way or leave it out. Small helpers build the argument lists and default to the
 * settings page as caller, which keeps access checks out of the tests on values. Stores are fresh
 * for each test, but rows within a test share them, so later rows see what earlier ones wrote.
 */
#include "chrome/browser/extensions/api/settings_private/settings_private_api.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/json/json_common.h"
#include "base/json/json_reader.h"
#include "base/strings/string_util.h"
#include "base/test/task_environment.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_browser_process.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/testing_pref_service.h"
#include "extensions/common/features/feature_channel.h"
#include "url/url_util.h"

namespace extensions {
namespace {

// The id alone grants nothing: the caller table below allows another id with the same location and
// permission, and refuses this one when either is wrong.
constexpr char kCompanionId[] = "dopehphockekfopobbegdgfcdpgoalbn";
// Registered as a boolean in the profile's store but not on the allow-list, so a refusal for this
// key comes from the list and not from a missing registration.
constexpr char kProfileOnlyKey[] = "vorn.toolbar_pinned_once";

base::Value Json(const char* text) {
  std::optional<base::Value> value = base::JSONReader::Read(text);
  // Not fatal, because gtest's ASSERT macros need a function returning void. Bad text marks the
  // test as failed and the caller goes on with an empty value.
  EXPECT_TRUE(value) << text;
  return value ? std::move(*value) : base::Value();
}

CallerContext SettingsPage() {
  return CallerContext::ForPage("chrome://settings/");
}

// The location is a parameter so that a test can change how the extension was installed while id
// and permission stay the same.
CallerContext CompanionExtension(
    mojom::ManifestLocation location = mojom::ManifestLocation::kComponent) {
  return CallerContext::ForExtension(kCompanionId, {"settingsPrivate"}, location);
}

// Sends each call through the same entry point as a real one, so the caller check and the argument
// checks run in every test that uses these helpers. The member order keeps the task environment
// alive until the profile and Local State are gone.
class SettingsPrivateApiTest : public testing::Test {
 protected:
  ExtensionFunction::ResponseValue Run(const char* function,
                                       base::Value::List args,
                                       const CallerContext& caller = SettingsPage()) {
    return RunSettingsPrivateFunction(function, &profile_, caller, std::move(args));
  }
  ExtensionFunction::ResponseValue GetPref(const std::string& name,
                                           const CallerContext& caller = SettingsPage()) {
    return Run("settingsPrivate.getPref", base::Value::List().Append(name), caller);
  }
  ExtensionFunction::ResponseValue SetPref(const std::string& name,
                                           base::Value value,
                                           const CallerContext& caller = SettingsPage()) {
    return Run("settingsPrivate.setPref", base::Value::List().Append(name).Append(std::move(value)),
               caller);
  }
  ExtensionFunction::ResponseValue GetAllPrefs(const CallerContext& caller = SettingsPage()) {
    return Run("settingsPrivate.getAllPrefs", base::Value::List(), caller);
  }

  // The one result of a successful call.
  static const base::Value& Result(const ExtensionFunction::ResponseValue& response) {
    // Neither check is fatal, so a failed call reports its error text and the test carries on with
    // the fallback value below.
    EXPECT_TRUE(response.success()) << response.error();
    EXPECT_EQ(1u, response.arguments().size());
    // Static, because the function returns a reference and a local value would be gone by the time
    // it is used.
    static const base::Value kNone;
    return response.arguments().empty() ? kNone : response.arguments()[0];
  }

  PrefService* local_state() { return local_state_.Get(); }

  base::test::TaskEnvironment task_environment_;
  ScopedTestingLocalState local_state_;
  TestingProfile profile_;
};

TEST_F(SettingsPrivateApiTest, GetAllPrefsHoldsTheProductBlockButNotTheProfileKey) {
  ExtensionFunction::ResponseValue response = GetAllPrefs();
  // Points into |response|, which is held in a named variable so that it outlives the loop below.
  const base::Value& result = Result(response);
  ASSERT_TRUE(result.is_list());
  std::vector<std::string> keys;
  for (const base::Value& pref : result.GetList()) {
    const std::string* key = pref.GetDict().FindString("key");
    // Fatal, because the pointer is dereferenced on the next line.
    ASSERT_TRUE(key);
    keys.push_back(*key);
  }
  EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  // An exact count, so adding or removing a product key on the allow-list means changing this
  // number as well as the table in the PrefsUtil test.
  EXPECT_EQ(21, std::count_if(keys.begin(), keys.end(), [](const std::string& key) {
              return base::StartsWith(key, "vorn.");
            }));
  EXPECT_EQ(keys.end(), std::find(keys.begin(), keys.end(), kProfileOnlyKey));
  // The platform's own entries are there too, from the profile's store.
  EXPECT_NE(keys.end(), std::find(keys.begin(), keys.end(), "homepage"));
  EXPECT_NE(keys.end(), std::find(keys.begin(), keys.end(), "vorn.network.cost"));
}

TEST_F(SettingsPrivateApiTest, TheProfileKeyCanBeNeitherReadNorWritten) {
  ExtensionFunction::ResponseValue get = GetPref(kProfileOnlyKey);
  EXPECT_FALSE(get.success());
  EXPECT_EQ("Pref vorn.toolbar_pinned_once does not exist", get.error());

  ExtensionFunction::ResponseValue set = SetPref(kProfileOnlyKey, base::Value(true));
  EXPECT_FALSE(set.success());
  EXPECT_EQ("Pref not found: vorn.toolbar_pinned_once", set.error());
  // The refused call tried to store true; reading the store directly shows that the value did not
  // change.
  EXPECT_FALSE(profile_.GetPrefs()->GetBoolean(kProfileOnlyKey));
}

TEST_F(SettingsPrivateApiTest, UnknownKeysGetTheTwoErrorTexts) {
  // The same unknown key gives a different text for reading and for writing, and callers see these
  // texts as they are.
  EXPECT_EQ("Pref no.such.key does not exist", GetPref("no.such.key").error());
  EXPECT_EQ("Pref not found: no.such.key", SetPref("no.such.key", base::Value(1)).error());
}

TEST_F(SettingsPrivateApiTest, StatusIsADictionaryWithItsCurrentValue) {
  // Written straight to the store, past the API, so the read below must fetch the current value
  // and not the registered default.
  local_state()->SetDict("vorn.limits.status",
                         base::Value::Dict().Set("ram_mb", 812).Set("cpu_percent", 3.5));
  ExtensionFunction::ResponseValue response = GetPref("vorn.limits.status");
  const base::Value& pref = Result(response);
  ASSERT_TRUE(pref.is_dict());
  // Compares the whole dictionary, so an additional member in the answer would fail the test too.
  EXPECT_EQ(Json(R"({"key": "vorn.limits.status", "type": "DICTIONARY",
                     "value": {"ram_mb": 812, "cpu_percent": 3.5}})"),
            pref);
}

TEST_F(SettingsPrivateApiTest, PreferenceObjectsCarryKeyTypeAndValueOnly) {
  struct Case {
    const char* key;
    const char* expected;
  };
  const Case kCases[] = {
      {"vorn.limits.ram_mb", R"({"key": "vorn.limits.ram_mb", "type": "NUMBER", "value": 0})"},
      {"vorn.sidebar.rail", R"({"key": "vorn.sidebar.rail", "type": "BOOLEAN", "value": true})"},
      {"vorn.sidebar.open_mode",
       R"({"key": "vorn.sidebar.open_mode", "type": "STRING", "value": "panel"})"},
      {"vorn.sidebar.apps", R"({"key": "vorn.sidebar.apps", "type": "LIST", "value": []})"},
      {"homepage", R"({"key": "homepage", "type": "URL", "value": ""})"},
  };
  // Read the defaults rather than assume them.
  for (const Case& c : kCases) {
    // The literal supplies the key and type to expect; its "value" member is replaced two lines
    // below.
    base::Value expected = Json(c.expected);
    // The prefix picks the store to read from: product keys live in Local State, while "homepage"
    // is served from the profile.
    PrefService* store = base::StartsWith(c.key, "vorn.") ? local_state() : profile_.GetPrefs();
    // A changed default therefore does not break this test. What it pins down is that the API
    // reports the store's own value, and that no controlledBy or enforcement member appears for a
    // key nobody imposes.
    expected.GetDict().Set("value", store->GetValue(c.key).Clone());
    ExtensionFunction::ResponseValue response = GetPref(c.key);
    EXPECT_EQ(expected, Result(response)) << c.key;
  }
}

TEST_F(SettingsPrivateApiTest, SetPrefFollowsTheTypeRules) {
  struct Case {
    const char* key;
    const char* value;   // JSON
    const char* error;   // "" when the answer is true
    const char* stored;  // JSON of the value afterwards; null: as before
  };
  // Fractions are cut towards zero: 3072.9 becomes 3072 and -3.7 becomes -3, not -4. Numbers
  // beyond the range of int stop at its ends, so 1e12 becomes 2147483647. Nothing is converted
  // between types: "3072" in quotes is no number, and 0 is no boolean.
  const Case kCases[] = {
      {"vorn.limits.ram_mb", "3072.9", "", "3072"},
      {"vorn.limits.ram_mb", "\"3072\"", "Incorrect type used for value of pref vorn.limits.ram_mb",
       nullptr},
      {"vorn.limits.ram_mb", "2048", "", "2048"},
      {"vorn.limits.ram_mb", "-3.7", "", "-3"},
      {"vorn.limits.ram_mb", "1e12", "", "2147483647"},
      {"vorn.limits.ram_mb", "-1e12", "", "-2147483648"},
      {"vorn.limits.ram_mb", "true", "Incorrect type used for value of pref vorn.limits.ram_mb",
       nullptr},
      {"vorn.limits.ram_mb", "null", "Incorrect type used for value of pref vorn.limits.ram_mb",
       nullptr},
      {"vorn.sidebar.rail", "\"false\"", "Incorrect type used for value of pref vorn.sidebar.rail",
       nullptr},
      {"vorn.sidebar.rail", "0", "Incorrect type used for value of pref vorn.sidebar.rail",
       nullptr},
      {"vorn.sidebar.rail", "false", "", "false"},
      {"vorn.sidebar.apps", R"([1, "two", {"id": ""}, [null], {"id": "a", "name": "A"}])", "",
       R"([1, "two", {"id": ""}, [null], {"id": "a", "name": "A"}])"},
      {"vorn.sidebar.apps", "[]", "", "[]"},
      {"vorn.sidebar.apps", R"({"id": "a"})",
       "Incorrect type used for value of pref vorn.sidebar.apps", nullptr},
      {"vorn.sidebar.split", "\"mail:1f2e\"", "", "\"mail:1f2e\""},
      {"vorn.sidebar.split", "5", "Incorrect type used for value of pref vorn.sidebar.split",
       nullptr},
      // A string that looks like an address is stored as it is: only "URL"
      // keys are fixed up.
      {"vorn.sidebar.open_app", "\"vorn:settings\"", "", "\"vorn:settings\""},
      {"vorn.limits.status", R"({"ram_mb": 1})", "", R"({"ram_mb": 1})"},
      {"vorn.limits.status", "[]", "Incorrect type used for value of pref vorn.limits.status",
       nullptr},
      {"vorn.network.cost", "2.0", "", "2"},
      {"vorn.crash_reports", "true", "", "true"},
  };
  for (const Case& c : kCases) {
    // A copy, taken anew for each row, because rows build on each other: the quoted "3072" must
    // leave the 3072 that the first row stored.
    base::Value before = local_state()->GetValue(c.key).Clone();
    ExtensionFunction::ResponseValue response = SetPref(c.key, Json(c.value));
    if (*c.error) {
      EXPECT_FALSE(response.success()) << c.key << " = " << c.value;
      EXPECT_EQ(c.error, response.error()) << c.key << " = " << c.value;
    } else {
      EXPECT_EQ(base::Value(true), Result(response)) << c.key << " = " << c.value;
    }
    const base::Value& after = local_state()->GetValue(c.key);
    // Refused rows carry no stored value and are compared with the copy, which proves that a
    // mismatch writes nothing.
    if (c.stored)
      EXPECT_EQ(Json(c.stored), after) << c.key << " = " << c.value;
    else
      EXPECT_EQ(before, after) << c.key << " = " << c.value;
  }
}

// Lists inside lists, or dictionaries inside dictionaries, |levels| deep.
base::Value Nested(size_t levels, bool dicts) {
  // The innermost empty container is already one level, which is why the loop starts at 1:
  // Nested(3, false) gives [[[]]].
  base::Value value = dicts ? base::Value(base::Value::Dict()) : base::Value(base::Value::List());
  for (size_t i = 1; i < levels; ++i) {
    if (dicts)
      value = base::Value(base::Value::Dict().Set("d", std::move(value)));
    else
      value = base::Value(base::Value::List().Append(std::move(value)));
  }
  return value;
}

TEST_F(SettingsPrivateApiTest, ValuesTooDeepForTheStoreFileAreRefusedUnstored) {
  // The top of the file and the key's dotted levels above the value count
  // too: three for each of these keys.
  const size_t fits = base::internal::kAbsoluteMaxDepth - 3;
  struct Case {
    const char* key;
    bool dicts;
  } cases[] = {
      {"vorn.sidebar.apps", false},
      {"vorn.sidebar.earn", false},
      {"vorn.limits.status", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Stores a small two-level value first, so that the refusal below has something other than the
    // default to leave untouched. Fatal, since the rest of the row builds on it.
    ASSERT_EQ(base::Value(true), Result(SetPref(c.key, Nested(2, c.dicts))));
    const base::Value before = local_state()->GetValue(c.key).Clone();

    ExtensionFunction::ResponseValue refused = SetPref(c.key, Nested(fits + 1, c.dicts));
    EXPECT_FALSE(refused.success());
    // Excess depth has no text of its own: the caller sees the same error as for a value of the
    // wrong type.
    EXPECT_EQ(std::string("Incorrect type used for value of pref ") + c.key, refused.error());
    EXPECT_EQ(before, local_state()->GetValue(c.key));

    // Deep but still writable: taken as it is.
    EXPECT_EQ(base::Value(true), Result(SetPref(c.key, Nested(fits, c.dicts))));
    // Compared with a newly built value, because the first one was moved into the call.
    EXPECT_EQ(Nested(fits, c.dicts), local_state()->GetValue(c.key));
  }
  // Depth is nesting, not size: a wide shallow list is fine.
  base::Value::List wide;
  // A thousand inner lists but just two levels, so a limit that counted elements instead of
  // nesting would fail here.
  for (int i = 0; i < 1000; ++i)
    wide.Append(base::Value::List().Append(i));
  // Passes a clone because |wide| is needed once more as the expected value.
  EXPECT_EQ(base::Value(true), Result(SetPref("vorn.sidebar.apps", base::Value(wide.Clone()))));
  EXPECT_EQ(base::Value(std::move(wide)), local_state()->GetValue("vorn.sidebar.apps"));
}

TEST_F(SettingsPrivateApiTest, TrueMeansHandedToTheStoreEvenWhenUnchanged) {
  // The second call repeats the value the first one stored, so true cannot be read as "the value
  // changed".
  EXPECT_EQ(base::Value(true), Result(SetPref("vorn.sidebar.rail", base::Value(true))));
  EXPECT_EQ(base::Value(true), Result(SetPref("vorn.sidebar.rail", base::Value(true))));
}

TEST_F(SettingsPrivateApiTest, PageIdentifierIsIgnored) {
  // The third argument is a valid string that names nothing the call acts on; the second one is
  // still what gets stored.
  ExtensionFunction::ResponseValue response = Run(
      "settingsPrivate.setPref",
      base::Value::List().Append("vorn.sidebar.open_mode").Append("split").Append("appearance"));
  EXPECT_EQ(base::Value(true), Result(response));
  EXPECT_EQ("split", local_state()->GetString("vorn.sidebar.open_mode"));
}

TEST_F(SettingsPrivateApiTest, ArgumentsThatDoNotFitTheSignatureAreRefused) {
  struct Case {
    const char* function;
    const char* args;  // JSON list
  };
  // The rows cover too few and too many arguments, a key that is not a string, and a page id that
  // is neither string nor null.
  const Case kCases[] = {
      {"settingsPrivate.getPref", "[]"},
      {"settingsPrivate.getPref", "[5]"},
      {"settingsPrivate.getPref", R"(["a", "b"])"},
      {"settingsPrivate.setPref", R"(["vorn.sidebar.rail"])"},
      {"settingsPrivate.setPref", R"([true, true])"},
      {"settingsPrivate.setPref", R"(["vorn.sidebar.rail", false, 7])"},
      {"settingsPrivate.setPref", R"(["vorn.sidebar.rail", false, "", ""])"},
      {"settingsPrivate.getAllPrefs", R"(["x"])"},
  };
  for (const Case& c : kCases) {
    ExtensionFunction::ResponseValue response = Run(c.function, std::move(Json(c.args)).TakeList());
    EXPECT_FALSE(response.success()) << c.function << c.args;
    // The error names the function that was called, so the expected text is put together for each
    // row.
    EXPECT_EQ("Invalid arguments to " + std::string(c.function) + ".", response.error());
  }
  // Several rows tried to set this key to false. That it still reads true shows the arguments were
  // refused before anything was written.
  EXPECT_TRUE(local_state()->GetBoolean("vorn.sidebar.rail"));
  // A name the API does not have fails as well, by way of the lookup and not the argument checks.
  EXPECT_FALSE(Run("settingsPrivate.clearPref", base::Value::List()).success());
}

TEST_F(SettingsPrivateApiTest, ImposedValuesAreNotWrittenAndShowTheirControl) {
  // A managed value takes precedence over the user's, so from here on the key counts as imposed.
  local_state_.Get()->SetManagedPref("vorn.limits.cpu_percent", base::Value(40));
  // The value fits the key's type, so the answer of false comes from the policy alone, and it is a
  // result rather than an error.
  EXPECT_EQ(base::Value(false), Result(SetPref("vorn.limits.cpu_percent", base::Value(90))));
  EXPECT_EQ(40, local_state()->GetInteger("vorn.limits.cpu_percent"));
  // No user value was left underneath either. Otherwise 90 would come into effect once the policy
  // is lifted.
  EXPECT_FALSE(local_state()->GetUserPrefValue("vorn.limits.cpu_percent"));
  // The type rule is not even reached.
  EXPECT_EQ(base::Value(false), Result(SetPref("vorn.limits.cpu_percent", base::Value("x"))));

  // Here the object gains the two members that a key without an imposed value does not have: who
  // controls it and how strictly.
  ExtensionFunction::ResponseValue response = GetPref("vorn.limits.cpu_percent");
  EXPECT_EQ(Json(R"({"key": "vorn.limits.cpu_percent", "type": "NUMBER", "value": 40,
                     "controlledBy": "USER_POLICY", "enforcement": "ENFORCED"})"),
            Result(response));
}

// Local State without the product's registrations, as if a listed key had
// been left unregistered.
class SettingsPrivateBareLocalStateTest : public testing::Test {
 protected:
  // Members are already built when this body runs, so the store is complete before it is published
  // as the global Local State.
  SettingsPrivateBareLocalStateTest() {
    // An existing global browser process is used as it is; one made here is remembered, so that
    // the destructor deletes no other.
    if (!g_browser_process) {
      TestingBrowserProcess::CreateInstance();
      created_browser_process_ = true;
    }
    TestingBrowserProcess::GetGlobal()->SetLocalState(&local_state_);
  }
  ~SettingsPrivateBareLocalStateTest() override {
    // A destructor's body runs before the members are destroyed, so the global pointer is cleared
    // while the store still exists.
    TestingBrowserProcess::GetGlobal()->SetLocalState(nullptr);
    if (created_browser_process_)
      TestingBrowserProcess::DeleteInstance();
  }

  ExtensionFunction::ResponseValue Run(const char* function, base::Value::List args) {
    return RunSettingsPrivateFunction(function, &profile_, SettingsPage(), std::move(args));
  }

  bool created_browser_process_ = false;
  base::test::TaskEnvironment task_environment_;
  // Held directly and not through the scoped helper, which lets a test reach registry() and
  // register a key with a type or default of its choice.
  TestingPrefServiceSimple local_state_;
  TestingProfile profile_;
};

// The key is on the allow-list but in neither store. Reading it is an error, while writing it
// answers false, because a key registered nowhere counts as not modifiable.
TEST_F(SettingsPrivateBareLocalStateTest, AListedKeyRegisteredNowhere) {
  ExtensionFunction::ResponseValue get =
      Run("settingsPrivate.getPref", base::Value::List().Append("vorn.sidebar.apps"));
  EXPECT_EQ("Pref vorn.sidebar.apps does not exist", get.error());

  ExtensionFunction::ResponseValue set =
      Run("settingsPrivate.setPref",
          base::Value::List().Append("vorn.sidebar.apps").Append(base::Value::List()));
  // Fatal, because a failed call may have no first argument to look at below.
  ASSERT_TRUE(set.success());
  EXPECT_EQ(base::Value(false), set.arguments()[0]);
  // Even a value of the wrong type: there is no type to compare with.
  set = Run("settingsPrivate.setPref", base::Value::List().Append("vorn.sidebar.apps").Append("x"));
  ASSERT_TRUE(set.success());
  EXPECT_EQ(base::Value(false), set.arguments()[0]);

  ExtensionFunction::ResponseValue all = Run("settingsPrivate.getAllPrefs", base::Value::List());
  // One unregistered key does not fail the whole call; it is left out and the rest is returned.
  ASSERT_TRUE(all.success());
  for (const base::Value& pref : all.arguments()[0].GetList())
    EXPECT_FALSE(base::StartsWith(*pref.GetDict().FindString("key"), "vorn."));
}

TEST_F(SettingsPrivateBareLocalStateTest, AKeyOfATypeTheApiCannotWrite) {
  // The type of the default fixes the type of the preference, so this key is registered as binary
  // although the allow-list has it as a number.
  local_state_.registry()->RegisterPreference("vorn.network.cost",
                                              base::Value(base::Value::BlobStorage{1, 2}), 0);
  // The number 1 would suit the listed type. The error shows that the registered type decides
  // whether a write is possible.
  ExtensionFunction::ResponseValue set =
      Run("settingsPrivate.setPref", base::Value::List().Append("vorn.network.cost").Append(1));
  EXPECT_FALSE(set.success());
  EXPECT_EQ("Unsupported type used for value of pref vorn.network.cost", set.error());
}

TEST_F(SettingsPrivateBareLocalStateTest, AKeyInBothStoresIsServedFromTheProfile) {
  // "homepage" is now registered in both stores, and the two different addresses tell them apart.
  local_state_.registry()->RegisterStringPref("homepage", "https://local.example/");
  ExtensionFunction::ResponseValue set =
      Run("settingsPrivate.setPref",
          base::Value::List().Append("homepage").Append("https://profile.example/"));
  ASSERT_TRUE(set.success());
  EXPECT_EQ("https://profile.example/", profile_.GetPrefs()->GetString("homepage"));
  // Still the registered default: the write went to one store and was not copied to the other.
  EXPECT_EQ("https://local.example/", local_state_.GetString("homepage"));
}

// The answer is true for every row, so a caller that wants to know what was really stored has to
// read the key back.
TEST_F(SettingsPrivateApiTest, UrlPrefsStoreWhatTheFixerMakesOfTheText) {
  // The schemes the browser registers at start: the platform's "chrome" and
  // the product's "vorn".
  url::ScopedSchemeRegistryForTests scheme_registry;
  // Both schemes must be known before the first write, since the rows expect "vorn" addresses to
  // be parsed and turned into "chrome" ones. The scoped object above takes the registrations back
  // when the test ends.
  url::AddStandardScheme("chrome", url::SCHEME_WITH_HOST);
  url::AddStandardScheme("vorn", url::SCHEME_WITH_HOST);
  struct Case {
    const char* text;
    const char* stored;
  };
  const Case kCases[] = {
      {"vorn:settings", "chrome://settings/"},
      {"vorn://settings/passwords", "chrome://settings/passwords"},
      {"https://example.com", "https://example.com/"},
      {"example.com", "http://example.com/"},
      // Text that stands for no address stores the empty string.
      {"   ", ""},
      {"", ""},
  };
  for (const Case& c : kCases) {
    ExtensionFunction::ResponseValue response = SetPref("homepage", base::Value(c.text));
    EXPECT_EQ(base::Value(true), Result(response)) << c.text;
    EXPECT_EQ(c.stored, profile_.GetPrefs()->GetString("homepage")) << c.text;
  }
}

struct CallerCase {
  // Also the text that the access test stores, so labels must differ from row to row.
  const char* label;
  CallerContext caller;
  bool allowed;
};

std::vector<CallerCase> CallerCases() {
  using mojom::ManifestLocation;
  std::vector<CallerCase> cases = {
      {"settings page", CallerContext::ForPage("chrome://settings/"), true},
      {"settings subpage", CallerContext::ForPage("chrome://settings/limits?x=1"), true},
      {"os settings", CallerContext::ForPage("chrome://os-settings/"), true},
      {"password manager", CallerContext::ForPage("chrome://password-manager/passwords"), true},
      {"history page", CallerContext::ForPage("chrome://history/"), false},
      {"look-alike host", CallerContext::ForPage("chrome://settings.evil/"), false},
      {"web page", CallerContext::ForPage("https://example.com/"), false},
      {"web page with settings path",
       CallerContext::ForPage("https://example.com/chrome://settings/"), false},
      {"web page named settings", CallerContext::ForPage("https://settings/"), false},
      {"companion, component", CompanionExtension(), true},
      {"companion, external component", CompanionExtension(ManifestLocation::kExternalComponent),
       true},
      {"component extension of another id",
       CallerContext::ForExtension("abcdefghijklmnopabcdefghijklmnop", {"settingsPrivate"},
                                   ManifestLocation::kComponent),
       true},
      {"ordinary extension with the permission",
       CallerContext::ForExtension("abcdefghijklmnopabcdefghijklmnop", {"settingsPrivate"},
                                   ManifestLocation::kInternal),
       false},
      {"companion id, installed as an ordinary extension",
       CompanionExtension(ManifestLocation::kInternal), false},
      {"companion id, unpacked", CompanionExtension(ManifestLocation::kUnpacked), false},
      {"companion id, command line", CompanionExtension(ManifestLocation::kCommandLine), false},
      {"companion id, policy", CompanionExtension(ManifestLocation::kExternalPolicy), false},
      {"component extension without the permission",
       CallerContext::ForExtension(kCompanionId, {"tabs"}, ManifestLocation::kComponent), false},
      {"content script of the companion",
       CallerContext::ForContentScript(kCompanionId, {"settingsPrivate"},
                                       ManifestLocation::kComponent, "https://example.com/"),
       false},
      {"content script on the settings page",
       CallerContext::ForContentScript(kCompanionId, {"settingsPrivate"},
                                       ManifestLocation::kComponent, "chrome://settings/"),
       false},
  };
  return cases;
}

// Runs all three functions for each caller, so that none of them can be left out of the access
// check.
TEST_F(SettingsPrivateApiTest, OnlyTheSettingsPagesAndComponentExtensionsMayCall) {
  for (const CallerCase& c : CallerCases()) {
    SCOPED_TRACE(c.label);
    ExtensionFunction::ResponseValue get = GetPref("vorn.sidebar.rail", c.caller);
    ExtensionFunction::ResponseValue all = GetAllPrefs(c.caller);
    // Writes the row's own label, which lets the store show whether this very call got through.
    ExtensionFunction::ResponseValue set =
        SetPref("vorn.sidebar.open_app", base::Value(std::string(c.label)), c.caller);
    EXPECT_EQ(c.allowed, get.success());
    EXPECT_EQ(c.allowed, all.success());
    EXPECT_EQ(c.allowed, set.success());
    if (c.allowed) {
      EXPECT_EQ(c.label, local_state()->GetString("vorn.sidebar.open_app"));
    } else {
      EXPECT_EQ(ExtensionFunction::kAccessDeniedError, get.error());
      EXPECT_EQ(ExtensionFunction::kAccessDeniedError, set.error());
      // A refusal carries no result next to its error, so no preference value reaches the caller.
      EXPECT_TRUE(get.arguments().empty());
      EXPECT_TRUE(all.arguments().empty());
      // Compared by inequality because the store may still hold the label of an earlier allowed
      // row: during "history page" it holds "password manager".
      EXPECT_NE(c.label, local_state()->GetString("vorn.sidebar.open_app"));
    }
  }
}

TEST_F(SettingsPrivateApiTest, ComponentExtensionsLoseAccessOffTrunk) {
  for (version_info::Channel channel :
       {version_info::Channel::CANARY, version_info::Channel::STABLE}) {
    // Scoped to one pass of the loop: each channel applies to the two calls below and is undone
    // before the next one is set.
    ScopedCurrentChannel scoped_channel(channel);
    EXPECT_EQ(ExtensionFunction::kAccessDeniedError,
              GetPref("vorn.sidebar.rail", CompanionExtension()).error());
    // The settings pages are not held to the channel.
    EXPECT_TRUE(GetPref("vorn.sidebar.rail", SettingsPage()).success());
  }
  // With the override gone the same extension is let in again, so the refusals above came from the
  // channel and from nothing else in the setup.
  EXPECT_TRUE(GetPref("vorn.sidebar.rail", CompanionExtension()).success());
}

TEST_F(SettingsPrivateApiTest, CallerIsCheckedOnEveryCall) {
  // The same function object's checks run per call: an allowed call does not
  // open the door for a refused caller afterwards.
  SettingsPrivateGetPrefFunction function;
  // Sets up the function object by hand, as RunSettingsPrivateFunction makes a new one for each
  // call and so could not show a second run on the same object.
  function.set_browser_context(&profile_);
  function.SetArgs(base::Value::List().Append("vorn.sidebar.rail"));
  function.set_caller(CompanionExtension());
  EXPECT_TRUE(function.RunWithValidation().success());
  // Just the install location differs from the run before; arguments and context are still in
  // place, so the refusal is due to the caller.
  function.set_caller(CompanionExtension(mojom::ManifestLocation::kInternal));
  EXPECT_FALSE(function.RunWithValidation().success());
  // A call with no profile is refused too.
  SettingsPrivateGetPrefFunction no_profile;
  no_profile.SetArgs(base::Value::List().Append("vorn.sidebar.rail"));
  no_profile.set_caller(SettingsPage());
  // The settings page is an allowed caller, so what is refused here is the context that was not
  // set.
  EXPECT_EQ(ExtensionFunction::kAccessDeniedError, no_profile.RunWithValidation().error());
}

}  // namespace
}  // namespace extensions
