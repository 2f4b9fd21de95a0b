/*
 * Checks the text of the install stamp and the behaviour of LoadVornExtension() against an
 * application bundle and a profile built in a temporary folder. The fixture redirects the module
 * folder, so the bundled extension is looked up inside that bundle. A test arranges the bundle,
 * the profile's copy, the switch or the stored install records, runs the load, and then compares
 * the files in the copy, the loader's registered extensions and the captured error log. A loader
 * keeps what it registered: running again on the same profile shows a repeated start, while a
 * second TestingProfile on the same folder acts as a new browser run.
 */
#include "chrome/browser/vorn/vorn_extension.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base64.h"
#include "base/base_paths.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/json/json_reader.h"
#include "base/logging.h"
#include "base/test/scoped_command_line.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "base/time/time.h"
#include "chrome/browser/extensions/component_loader.h"
#include "chrome/browser/extensions/test/scoped_chrome_extensions_browser_client.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_switches.h"
#include "chrome/test/base/testing_profile.h"
#include "components/crx_file/id_util.h"
#include "components/prefs/pref_service.h"
#include "extensions/browser/extension_prefs.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/browser/extension_system.h"
#include "extensions/browser/pref_names.h"
#include "extensions/common/file_util.h"

namespace vorn {
namespace {

using extensions::ComponentLoader;

// Keys that stand in for signing keys this build does not have: the loader
// gives them the ids below (see ComponentLoader::SetIdForKeyForTesting).
constexpr char kCompanionKey[] = "dm9ybiBjb21wYW5pb24gdGVzdCBrZXk=";
// The loader accepts this key under an id that is not the companion's, so only the id comparison
// at the end of LoadVornExtension() can object to it.
constexpr char kOtherAllowedKey[] = "b3RoZXIga2V5";
constexpr char kOtherAllowedId[] = "mhjfbmdgcfjbbpaeojofohoefgiehjai";
// A key with no stand-in id: it hashes to an id the allow-list refuses.
constexpr char kRefusedKey[] = "cmVmdXNlZCBrZXk=";

// The text is joined without escaping, so the name and the key must not hold quotes or
// backslashes. A null key leaves the member out. Names of equal length give texts of equal size,
// which the refresh table below depends on.
std::string Manifest(const std::string& name, const char* key) {
  std::string text = "{\"name\": \"" + name + "\", ";
  if (key)
    text += std::string("\"key\": \"") + key + "\", ";
  return text + "\"permissions\": [\"settingsPrivate\"], \"action\": {}}";
}

// An unreadable file gives a marker text instead of an empty one, so a missing file can't pass for
// an empty one in a comparison.
std::string ReadFile(const base::FilePath& path) {
  std::string text;
  return base::ReadFileToString(path, &text) ? text : "<unreadable>";
}

base::Time TimeAtMs(int64_t ms) {
  return base::Time::UnixEpoch() + base::Milliseconds(ms);
}

// This and WrongIdMessage() repeat the log texts of LoadVornExtension() word for word; a change of
// wording there has to be made here too.
std::string CopyFailureMessage(const base::FilePath& copy, const base::FilePath& source) {
  return "Can't copy the Vorn extension to " + copy.value() + "; loading it from " +
         source.value() + " (ad blocking rules can't be indexed there)";
}

std::string WrongIdMessage(const base::FilePath& folder) {
  return "Vorn extension in " + folder.value() + " is not the expected id (manifest key)";
}

// Logged by the component loader while it adds an extension, and therefore ahead of the wrong-id
// message.
std::string RefusedIdMessage(const std::string& id) {
  return "Component extension with id " + id +
         " not in allowlist and is not being loaded as a result.";
}

// Fractions of a millisecond are cut towards zero on both sides of the epoch: 999900 microseconds
// give 999, and minus 999900 give -999, not -1000. A null time and the epoch itself both give 0,
// and a size beyond 32 bits is written in full.
TEST(VornInstallStampTest, SizeColonWholeMillisecondsSinceTheEpoch) {
  struct Case {
    int64_t size;
    base::Time time;
    const char* stamp;
  } cases[] = {
      {300, base::Time::UnixEpoch() + base::Microseconds(999900), "300:999"},
      {0, base::Time(), "0:0"},
      {12, base::Time::UnixEpoch(), "12:0"},
      {1, base::Time::UnixEpoch() - base::Microseconds(999900), "1:-999"},
      {5000000000, TimeAtMs(1700000000123), "5000000000:1700000000123"},
      {7, base::Time::Max(), "7:9223372036854775807"},
      {7, base::Time::Min(), "7:-9223372036854775808"},
  };
  for (const Case& c : cases) {
    base::File::Info info;
    info.size = c.size;
    info.last_modified = c.time;
    EXPECT_EQ(c.stamp, MakeInstallStamp(info));
  }
}

// A browser bundle (Vorn.app/Contents/MacOS holds the executable) with the
// companion extension in Contents/Extensions/vorn, and a profile.
class VornExtensionTest : public testing::Test {
 public:
  void SetUp() override {
    chrome::RegisterPathProvider();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    contents_ = temp_dir_.GetPath().Append("Vorn.app").Append("Contents");
    ASSERT_TRUE(base::CreateDirectory(contents_.Append("MacOS")));
    // The code under test takes the parent of the module folder, Contents, and appends
    // Extensions/vorn, which is exactly bundle_. The override lasts as long as this object.
    module_override_ =
        std::make_unique<base::ScopedPathOverride>(base::DIR_MODULE, contents_.Append("MacOS"));
    // Only named here, not created; NoBundleAtAllIsQuietToo runs without it.
    bundle_ = contents_.Append("Extensions").Append("vorn");
    profile_dir_ = temp_dir_.GetPath().Append("Default");
    ASSERT_TRUE(base::CreateDirectory(profile_dir_));
    // Spelled out instead of using kVornExtensionCopyFolder, so a changed constant makes these
    // tests fail.
    copy_ = profile_dir_.Append("Vorn Extension");
    profile_ = std::make_unique<TestingProfile>(profile_dir_);
  }

  void TearDown() override { profile_.reset(); }

  // Writes a manifest with a fixed time, which makes the stamp predictable, and a file in a
  // subfolder, which shows whether the whole tree was copied.
  void WriteBundle(const char* key = kCompanionKey) {
    ASSERT_TRUE(base::CreateDirectory(bundle_.Append("rules")));
    WriteBundleManifest(Manifest("bundle", key), TimeAtMs(1700000000123));
    ASSERT_TRUE(base::WriteFile(bundle_.Append("rules").Append("list.txt"), "rule 1"));
  }

  void WriteBundleManifest(const std::string& text, base::Time modified) {
    base::FilePath manifest = bundle_.Append("manifest.json");
    ASSERT_TRUE(base::WriteFile(manifest, text));
    // Writing the file sets its time to now, so the wanted time has to be set afterwards.
    ASSERT_TRUE(base::TouchFile(manifest, modified, modified));
  }

  // The stamp worked out from the bundle's manifest on disk.
  std::string ExpectedStamp() {
    struct stat st;
    // stat() follows links, as the load does for the bundle's manifest, so both look at the same
    // file when the manifest or its folder is linked.
    EXPECT_EQ(0, stat(bundle_.Append("manifest.json").value().c_str(), &st));
    // Whole milliseconds, the rest cut off: 1700000000 seconds and 123000000 nanoseconds give
    // 1700000000000 + 123 = 1700000000123.
    int64_t ms = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    return std::to_string(st.st_size) + ":" + std::to_string(ms);
  }

  // The key-to-id pairs belong to one profile's loader, so they are set whenever a loader is
  // fetched; a test may work with several profiles.
  ComponentLoader* LoaderOf(Profile* profile) {
    ComponentLoader* loader = ComponentLoader::Get(profile);
    loader->SetIdForKeyForTesting(kCompanionKey, kVornExtensionId);
    loader->SetIdForKeyForTesting(kOtherAllowedKey, kOtherAllowedId);
    return loader;
  }
  ComponentLoader* loader() { return LoaderOf(profile_.get()); }

  // Uses the same loader on every call: a later run can still refresh the copy on disk, but finds
  // the companion registered and does not load its manifest again.
  void Run() { LoadVornExtension(loader()); }

  // Collects errors since the fixture was built or since the last log_.Clear(), so a test with
  // several loads clears the log in between.
  std::vector<std::string> Errors() { return log_.MessagesAt(logging::LOGGING_ERROR); }

  // The folders of the registered component extensions, by id.
  std::vector<std::pair<std::string, std::string>> Registered(ComponentLoader* loader) {
    // Compared as a whole list, so an extra or repeated registration fails a test as surely as a
    // missing one.
    std::vector<std::pair<std::string, std::string>> registered;
    for (const auto& info : loader->component_extensions())
      registered.emplace_back(info.extension_id, info.root_directory.value());
    return registered;
  }
  std::vector<std::pair<std::string, std::string>> Registered() { return Registered(loader()); }
  std::vector<std::pair<std::string, std::string>> CompanionIn(const base::FilePath& folder) {
    return {{kVornExtensionId, folder.value()}};
  }

  // Members are destroyed from the last to the first, so the task environment and the extensions
  // client outlive what is declared below them. TearDown() has already destroyed the profile by
  // then.
  base::test::TaskEnvironment task_environment_;
  extensions::ScopedChromeExtensionsBrowserClient client_;
  base::test::ScopedCommandLine command_line_;
  base::test::ScopedLogCapture log_;
  base::ScopedTempDir temp_dir_;
  base::FilePath contents_;
  base::FilePath bundle_;
  base::FilePath profile_dir_;
  base::FilePath copy_;
  std::unique_ptr<base::ScopedPathOverride> module_override_;
  std::unique_ptr<TestingProfile> profile_;
};

TEST_F(VornExtensionTest, FirstStartCopiesTheBundleStampsItAndLoadsTheCopy) {
  WriteBundle();
  Run();

  EXPECT_EQ(Manifest("bundle", kCompanionKey), ReadFile(copy_.Append("manifest.json")));
  EXPECT_EQ("rule 1", ReadFile(copy_.Append("rules").Append("list.txt")));
  EXPECT_EQ(ExpectedStamp(), ReadFile(copy_.Append("vorn-install-stamp")));
  // The same stamp worked out from the manifest text and the fixed time, without asking the file
  // system, as a check on ExpectedStamp() itself.
  EXPECT_EQ(std::to_string(Manifest("bundle", kCompanionKey).size()) + ":1700000000123",
            ReadFile(copy_.Append("vorn-install-stamp")));
  EXPECT_EQ(CompanionIn(copy_), Registered());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VornExtensionTest, MatchingStampLoadsTheCopyWithoutTouchingIt) {
  WriteBundle();
  ASSERT_TRUE(base::CreateDirectory(copy_));
  // The copy differs from the bundle in everything but the stamp.
  ASSERT_TRUE(base::WriteFile(copy_.Append("manifest.json"), Manifest("copy", kCompanionKey)));
  ASSERT_TRUE(base::WriteFile(copy_.Append("marker"), "mine"));
  base::FilePath stamp = copy_.Append("vorn-install-stamp");
  ASSERT_TRUE(base::WriteFile(stamp, ExpectedStamp()));
  // An old time on the stamp file reveals a rewrite even if the same text were written again.
  ASSERT_TRUE(base::TouchFile(stamp, TimeAtMs(1000), TimeAtMs(1000)));

  Run();

  EXPECT_EQ("mine", ReadFile(copy_.Append("marker")));
  // The bundle has a rules folder and the prepared copy has none, so its absence shows that
  // nothing was copied.
  EXPECT_FALSE(base::PathExists(copy_.Append("rules")));
  EXPECT_EQ(Manifest("copy", kCompanionKey), ReadFile(copy_.Append("manifest.json")));
  base::File::Info info;
  ASSERT_TRUE(base::GetFileInfo(stamp, &info));
  EXPECT_EQ(TimeAtMs(1000), info.last_modified);
  ASSERT_EQ(CompanionIn(copy_), Registered());
  // The loader's manifest also has to be the copy's: the bundle's manifest carries the name
  // "bundle".
  EXPECT_EQ("copy", *loader()->component_extensions()[0].manifest.FindString("name"));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VornExtensionTest, StampWithALineEndCountsAsDifferent) {
  WriteBundle();
  ASSERT_TRUE(base::CreateDirectory(copy_));
  ASSERT_TRUE(base::WriteFile(copy_.Append("marker"), "stale"));
  ASSERT_TRUE(base::WriteFile(copy_.Append("vorn-install-stamp"), ExpectedStamp() + "\n"));

  Run();

  // A refresh deletes the old copy before copying, so a file the bundle does not have can't
  // linger.
  EXPECT_FALSE(base::PathExists(copy_.Append("marker")));
  EXPECT_EQ(ExpectedStamp(), ReadFile(copy_.Append("vorn-install-stamp")));
  EXPECT_EQ(CompanionIn(copy_), Registered());
}

// The stamp stands for the entire extension. A change to the rules alone, or to the manifest's
// text at equal size and time, does not reach a profile that already has a copy.
TEST_F(VornExtensionTest, OnlyTheManifestsSizeAndTimeDecideARefresh) {
  struct Case {
    const char* name;
    bool refreshes;
    // A plain function pointer can't capture, so the fixture is passed in. Its members are public
    // because a derived test class can't reach protected ones through a pointer to the base class.
    void (*change)(VornExtensionTest* test);
  } cases[] = {
      {"size", true,
       [](VornExtensionTest* t) {
         // The longer name adds eight bytes while the time stays the same, so only the number
         // before the colon changes.
         t->WriteBundleManifest(Manifest("bundle, longer", kCompanionKey), TimeAtMs(1700000000123));
       }},
      {"time", true,
       [](VornExtensionTest* t) {
         // The same text one millisecond later, the smallest step the stamp can tell apart.
         t->WriteBundleManifest(Manifest("bundle", kCompanionKey), TimeAtMs(1700000000124));
       }},
      {"same size and time, other text", false,
       [](VornExtensionTest* t) {
         // Capital letters keep the length, and the time is set back to the same value, so the
         // stamp comes out equal although the text differs.
         t->WriteBundleManifest(Manifest("BUNDLE", kCompanionKey), TimeAtMs(1700000000123));
       }},
      {"another file", false,
       [](VornExtensionTest* t) {
         ASSERT_TRUE(
             base::WriteFile(t->bundle_.Append("rules").Append("list.txt"), "rule 1, rule 2"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(base::DeletePathRecursively(bundle_));
    ASSERT_TRUE(base::DeletePathRecursively(copy_));
    WriteBundle();
    Run();
    // The marker exists only in the copy and so survives exactly when the copy is reused.
    ASSERT_TRUE(base::WriteFile(copy_.Append("marker"), "from the last start"));

    c.change(this);
    // The next profile start: the same loader, as the default-component
    // step runs again.
    Run();

    EXPECT_EQ(!c.refreshes, base::PathExists(copy_.Append("marker")));
    // A refresh copies the unchanged rules; without one the copy keeps them.
    EXPECT_EQ("rule 1", ReadFile(copy_.Append("rules").Append("list.txt")));
    // Holds in all four cases: where no refresh happens, the bundle's stamp has not changed
    // either.
    EXPECT_EQ(ExpectedStamp(), ReadFile(copy_.Append("vorn-install-stamp")));
    // Without a refresh the two manifests may differ, as in the case with equal size and time, so
    // they are compared only after one.
    if (c.refreshes) {
      EXPECT_EQ(ReadFile(bundle_.Append("manifest.json")), ReadFile(copy_.Append("manifest.json")));
    }
  }
  // Two runs in each of four cases went through one loader, and the companion is still registered
  // once.
  EXPECT_EQ(CompanionIn(copy_), Registered());
  EXPECT_TRUE(Errors().empty());
}

// With no bundle manifest the load stops before it looks at the profile's copy, so a copy left by
// an earlier run is neither loaded nor deleted.
TEST_F(VornExtensionTest, MissingBundleManifestLoadsNothingAndSaysNothing) {
  WriteBundle();
  Run();
  ASSERT_TRUE(base::WriteFile(copy_.Append("marker"), "kept"));
  ASSERT_TRUE(base::DeleteFile(bundle_.Append("manifest.json")));

  // The profile starts again in a new browser run.
  TestingProfile restarted(profile_dir_);
  LoadVornExtension(LoaderOf(&restarted));

  EXPECT_TRUE(Registered(LoaderOf(&restarted)).empty());
  EXPECT_EQ("kept", ReadFile(copy_.Append("marker")));
  EXPECT_TRUE(Errors().empty());
}

// The failed stat of the manifest ends the load before LoadManifest() could fail and log an error.
TEST_F(VornExtensionTest, NoBundleAtAllIsQuietToo) {
  Run();
  EXPECT_TRUE(Registered().empty());
  EXPECT_FALSE(base::PathExists(copy_));
  EXPECT_TRUE(Errors().empty());
}

// A folder named by the switch is used as it is: not copied, not stamped, and taken ahead of the
// valid bundle beside it.
TEST_F(VornExtensionTest, ExtensionDirSwitchLoadsThatFolderInPlace) {
  WriteBundle();
  base::FilePath dev = temp_dir_.GetPath().Append("dev");
  ASSERT_TRUE(base::CreateDirectory(dev));
  ASSERT_TRUE(base::WriteFile(dev.Append("manifest.json"), Manifest("dev", kCompanionKey)));
  command_line_.GetProcessCommandLine()->AppendSwitchPath("vorn-extension-dir", dev);

  Run();

  EXPECT_EQ(CompanionIn(dev), Registered());
  EXPECT_FALSE(base::PathExists(copy_));
  EXPECT_EQ(Manifest("dev", kCompanionKey), ReadFile(dev.Append("manifest.json")));
  EXPECT_FALSE(base::PathExists(dev.Append("vorn-install-stamp")));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VornExtensionTest, ExtensionDirSwitchLeavesAnExistingCopyAlone) {
  WriteBundle();
  Run();
  // This text matches no stamp, so the copy would be made anew if the bundle were considered at
  // all; its survival shows that the switch skips that step.
  ASSERT_TRUE(base::WriteFile(copy_.Append("vorn-install-stamp"), "outdated"));
  base::FilePath dev = temp_dir_.GetPath().Append("dev");
  ASSERT_TRUE(base::CreateDirectory(dev));
  ASSERT_TRUE(base::WriteFile(dev.Append("manifest.json"), Manifest("dev", kCompanionKey)));
  command_line_.GetProcessCommandLine()->AppendSwitchPath("vorn-extension-dir", dev);

  TestingProfile restarted(profile_dir_);
  LoadVornExtension(LoaderOf(&restarted));

  EXPECT_EQ(CompanionIn(dev), Registered(LoaderOf(&restarted)));
  EXPECT_EQ("outdated", ReadFile(copy_.Append("vorn-install-stamp")));
}

TEST_F(VornExtensionTest, ExtensionDirSwitchNamingNoFolderSaysWhy) {
  WriteBundle();
  base::FilePath missing = temp_dir_.GetPath().Append("missing");
  command_line_.GetProcessCommandLine()->AppendSwitchPath("vorn-extension-dir", missing);

  Run();

  // A wrong folder in the switch does not fall back to the bundle, which is complete here.
  EXPECT_TRUE(Registered().empty());
  EXPECT_FALSE(base::PathExists(copy_));
  EXPECT_EQ(std::vector<std::string>{"Can't load the Vorn extension from " + missing.value() +
                                     ": Manifest file is missing or unreadable"},
            Errors());
}

TEST_F(VornExtensionTest, BrokenManifestSaysWhatTheLoadSaid) {
  base::FilePath dev = temp_dir_.GetPath().Append("dev");
  ASSERT_TRUE(base::CreateDirectory(dev));
  ASSERT_TRUE(base::WriteFile(dev.Append("manifest.json"), "[1, 2]"));
  command_line_.GetProcessCommandLine()->AppendSwitchPath("vorn-extension-dir", dev);

  Run();

  std::string error;
  // The expected reason is taken from LoadManifest() itself, so the test does not depend on the
  // wording for a manifest that is valid JSON but not a dictionary.
  ASSERT_FALSE(extensions::file_util::LoadManifest(dev, "manifest.json", &error));
  EXPECT_EQ(
      std::vector<std::string>{"Can't load the Vorn extension from " + dev.value() + ": " + error},
      Errors());
  EXPECT_TRUE(Registered().empty());
}

TEST_F(VornExtensionTest, EmptyExtensionDirSwitchIsNoSwitch) {
  WriteBundle();
  command_line_.GetProcessCommandLine()->AppendSwitchASCII("vorn-extension-dir", "");

  Run();

  // An empty value gives the same empty path as a missing switch, so the bundled extension is
  // chosen as usual.
  EXPECT_EQ(CompanionIn(copy_), Registered());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VornExtensionTest, RelativeExtensionDirIsTakenFromTheWorkingFolder) {
  base::FilePath dev = temp_dir_.GetPath().Append("dev");
  ASSERT_TRUE(base::CreateDirectory(dev));
  ASSERT_TRUE(base::WriteFile(dev.Append("manifest.json"), Manifest("dev", kCompanionKey)));
  base::FilePath previous;
  ASSERT_TRUE(base::GetCurrentDirectory(&previous));
  ASSERT_EQ(0, chdir(temp_dir_.GetPath().value().c_str()));
  command_line_.GetProcessCommandLine()->AppendSwitchASCII("vorn-extension-dir", "dev");

  Run();

  // The working folder belongs to the whole process, so it is put back before the checks and later
  // tests don't run in a deleted folder.
  ASSERT_EQ(0, chdir(previous.value().c_str()));
  // The manifest and the root come from the same folder, not from the
  // resources folder.
  EXPECT_EQ(CompanionIn(temp_dir_.GetPath().Append("dev")), Registered());
  EXPECT_TRUE(Errors().empty());
}

// With either switch the default step leaves out the entire companion load, including the clean-up
// of install records and the copying.
TEST_F(VornExtensionTest, BackgroundPageSwitchesSkipEverything) {
  for (const char* sw :
       {switches::kTestType, switches::kDisableComponentExtensionsWithBackgroundPages}) {
    SCOPED_TRACE(sw);
    // Restores the command line at the end of each round, so the second switch is tried without
    // the first.
    base::test::ScopedCommandLine scoped;
    scoped.GetProcessCommandLine()->AppendSwitch(sw);
    WriteBundle();
    base::Value::Dict settings;
    // LoadVornExtension() would delete a record with this location, so finding it afterwards shows
    // that the function was not called.
    settings.Set(kVornExtensionId, base::Value::Dict().Set("location", 4).Set("path", "/dev"));
    profile_->GetPrefs()->SetDict(extensions::pref_names::kExtensions, std::move(settings));

    loader()->AddDefaultComponentExtensions(/*skip_session_components=*/false);

    EXPECT_FALSE(base::PathExists(copy_));
    EXPECT_TRUE(Registered().empty());
    EXPECT_TRUE(profile_->GetPrefs()
                    ->GetDict(extensions::pref_names::kExtensions)
                    .contains(kVornExtensionId));
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VornExtensionTest, WithoutTheSwitchesTheDefaultStepAddsTheCompanionLast) {
  WriteBundle();
  // Goes through the loader's own default step instead of Run(), to show that this step calls the
  // companion load when neither switch is set.
  loader()->AddDefaultComponentExtensions(/*skip_session_components=*/false);
  EXPECT_EQ(CompanionIn(copy_), Registered());
}

class RecordObserver : public extensions::ExtensionPrefsObserver {
 public:
  void OnExtensionPrefsDeleted(const extensions::ExtensionId& id) override {
    deleted.push_back(id);
  }
  // A list instead of a flag, so deleting the same record twice would show as two entries.
  std::vector<extensions::ExtensionId> deleted;
};

// Among the complete records, locations 1, 2, 4 and 8 are dropped, while 5 and 10 stay as the two
// component locations. The other records have no usable location or path; no install information
// can be read from them, so the clean-up returns before deleting.
TEST_F(VornExtensionTest, InstallRecordsOfNonComponentLocationsAreDropped) {
  struct Case {
    const char* record;
    bool deleted;
  } cases[] = {
      {R"({"location": 1, "path": "dopehphockekfopobbegdgfcdpgoalbn/1.0"})", true},
      {R"({"location": 4, "path": "/src/vorn"})", true},
      {R"({"location": 8, "path": "/src/vorn"})", true},
      {R"({"location": 2, "path": "/src/vorn"})", true},
      {R"({"location": 5, "path": "/src/vorn"})", false},
      {R"({"location": 10, "path": "/src/vorn"})", false},
      {R"({"path": "/src/vorn"})", false},
      {R"({"location": 4})", false},
      {R"({"location": 0, "path": "/src/vorn"})", false},
      // Numbers the browser does not know are left as they are.
      {R"({"location": 11, "path": "/src/vorn"})", false},
      {R"({"location": -1, "path": "/src/vorn"})", false},
      {R"({"location": "4", "path": "/src/vorn"})", false},
  };
  WriteBundle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    base::Value::Dict settings;
    settings.Set(kVornExtensionId, base::Value(*base::JSONReader::ReadDict(c.record)));
    // A second record that would itself qualify for deletion shows that the clean-up touches only
    // the companion's id.
    settings.Set("other", base::Value::Dict().Set("location", 4).Set("path", "/other"));
    profile_->GetPrefs()->SetDict(extensions::pref_names::kExtensions, std::move(settings));
    RecordObserver observer;
    extensions::ExtensionPrefs::Get(profile_.get())->AddObserver(&observer);

    Run();

    // The observer lives for one round only, so it must be removed before it goes out of scope.
    extensions::ExtensionPrefs::Get(profile_.get())->RemoveObserver(&observer);
    const base::Value::Dict& after =
        profile_->GetPrefs()->GetDict(extensions::pref_names::kExtensions);
    EXPECT_EQ(!c.deleted, after.contains(kVornExtensionId));
    EXPECT_TRUE(after.contains("other"));
    EXPECT_EQ(c.deleted ? 1u : 0u, observer.deleted.size());
  }
  // A record that is not a dictionary is not one to look at.
  base::Value::Dict settings;
  // FindDict() finds no dictionary under the id, so the clean-up treats it as no record and leaves
  // the text in place.
  settings.Set(kVornExtensionId, "not a record");
  profile_->GetPrefs()->SetDict(extensions::pref_names::kExtensions, std::move(settings));
  Run();
  EXPECT_TRUE(profile_->GetPrefs()
                  ->GetDict(extensions::pref_names::kExtensions)
                  .contains(kVornExtensionId));
  EXPECT_EQ(CompanionIn(copy_), Registered());
}

// The second call still checks the copy, then finds the companion among the loader's extensions
// and returns before adding it again.
TEST_F(VornExtensionTest, RunTwiceRegistersOnce) {
  WriteBundle();
  loader()->AddDefaultComponentExtensions(false);
  loader()->AddDefaultComponentExtensions(false);
  EXPECT_EQ(CompanionIn(copy_), Registered());

  // Also through the extension system's start, which loads it once.
  extensions::ExtensionSystem::Get(profile_.get())->InitForRegularProfile(true);
  // A further default step after the extension system has started must leave the single
  // registration as it is.
  loader()->AddDefaultComponentExtensions(false);
  EXPECT_EQ(CompanionIn(copy_), Registered());
  EXPECT_TRUE(extensions::ExtensionRegistry::Get(profile_.get())
                  ->GetExtensionById(kVornExtensionId, extensions::ExtensionRegistry::ENABLED));
}

// LoadVornExtension() only reports a wrong id and undoes nothing: an extension that the allow-list
// accepts under another id stays registered. A refused one logs two errors, the loader's first,
// because the ids are compared after Add() returns.
TEST_F(VornExtensionTest, WrongIdsAreReportedAfterWhatTheAllowListSaid) {
  std::string refused_key_bytes;
  ASSERT_TRUE(base::Base64Decode(kRefusedKey, &refused_key_bytes));
  // The key has no id assigned in LoaderOf(), so its id is the hash of the decoded key bytes,
  // worked out here to build the expected message.
  const std::string refused_id = crx_file::id_util::GenerateId(refused_key_bytes);
  base::FilePath dev = temp_dir_.GetPath().Append("dev");
  struct Case {
    const char* name;
    const char* key;
    std::vector<std::pair<std::string, std::string>> registered;
    std::vector<std::string> errors;
  } cases[] = {
      {"another allow-listed id",
       kOtherAllowedKey,
       {{kOtherAllowedId, dev.value()}},
       {WrongIdMessage(dev)}},
      {"no key", nullptr, {}, {WrongIdMessage(dev)}},
      {"refused id", kRefusedKey, {}, {RefusedIdMessage(refused_id), WrongIdMessage(dev)}},
  };
  ASSERT_TRUE(base::CreateDirectory(dev));
  command_line_.GetProcessCommandLine()->AppendSwitchPath("vorn-extension-dir", dev);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(base::WriteFile(dev.Append("manifest.json"), Manifest("dev", c.key)));
    // A new profile for each case starts with an empty loader; otherwise the registration of the
    // first case would show up in the next ones.
    TestingProfile profile(profile_dir_);
    log_.Clear();

    LoadVornExtension(LoaderOf(&profile));

    EXPECT_EQ(c.registered, Registered(LoaderOf(&profile)));
    EXPECT_EQ(c.errors, Errors());
  }
}

TEST_F(VornExtensionTest, ProfileFolderThatCannotHoldTheCopyLoadsFromTheBundle) {
  WriteBundle();
  // A regular file where the profile folder would be: nothing can be made in
  // it, whoever runs the test.
  base::FilePath not_a_folder = temp_dir_.GetPath().Append("profile-file");
  ASSERT_TRUE(base::WriteFile(not_a_folder, "x"));
  TestingProfile profile(not_a_folder);

  LoadVornExtension(LoaderOf(&profile));

  EXPECT_EQ(
      std::vector<std::string>{CopyFailureMessage(not_a_folder.Append("Vorn Extension"), bundle_)},
      Errors());
  // Failing to make the copy costs one logged error, not the extension: it is loaded from the
  // bundle folder instead.
  EXPECT_EQ(CompanionIn(bundle_), Registered(LoaderOf(&profile)));
}

TEST_F(VornExtensionTest, ReadOnlyProfileFolderLoadsFromTheBundle) {
  // Root ignores the permission bits, so the copy would succeed and the failure could not be
  // provoked.
  if (geteuid() == 0)
    GTEST_SKIP() << "running as root, which writes into read-only folders; the case of a "
                    "profile folder that can't hold the copy is covered by "
                    "ProfileFolderThatCannotHoldTheCopyLoadsFromTheBundle";
  WriteBundle();
  // The folder can be read and entered, but nothing can be created in it.
  ASSERT_EQ(0, chmod(profile_dir_.value().c_str(), 0500));
  Run();
  // Writable again before the checks, so the temporary folder can be deleted whatever their
  // outcome.
  ASSERT_EQ(0, chmod(profile_dir_.value().c_str(), 0700));
  EXPECT_EQ(std::vector<std::string>{CopyFailureMessage(copy_, bundle_)}, Errors());
  EXPECT_EQ(CompanionIn(bundle_), Registered());
}

TEST_F(VornExtensionTest, CopyWithoutAManifestLeavesTheHalfCopyUnstamped) {
  // The bundle's manifest is a relative link: it stats fine in the bundle,
  // but the copy leaves links out.
  WriteBundle();
  base::FilePath real = bundle_.DirName().Append("real-manifest.json");
  ASSERT_TRUE(base::Move(bundle_.Append("manifest.json"), real));
  // A relative target is resolved from the link's own folder: from Extensions/vorn one step up
  // leads to Extensions/real-manifest.json, where the file was just moved.
  ASSERT_EQ(0, symlink("../real-manifest.json", bundle_.Append("manifest.json").value().c_str()));

  Run();

  EXPECT_EQ(std::vector<std::string>{CopyFailureMessage(copy_, bundle_)}, Errors());
  EXPECT_EQ(CompanionIn(bundle_), Registered());
  // Copying went as far as the rules. The missing manifest then ends the chain of conditions
  // before the stamp is written, which marks the copy as unfinished.
  EXPECT_TRUE(base::PathExists(copy_.Append("rules").Append("list.txt")));
  EXPECT_FALSE(base::PathExists(copy_.Append("vorn-install-stamp")));

  // Next start: no stamp, so the copy is made again (and fails again).
  TestingProfile restarted(profile_dir_);
  log_.Clear();
  LoadVornExtension(LoaderOf(&restarted));
  EXPECT_EQ(std::vector<std::string>{CopyFailureMessage(copy_, bundle_)}, Errors());
}

// Covers a link inside the bundle, a link placed in the copy, and a copy folder that is itself a
// link. In each situation the outside folder must keep its file and the copy must end up holding
// the extension's own files.
TEST_F(VornExtensionTest, LinksNeverLeadARefreshOutOfTheProfile) {
  base::FilePath outside = temp_dir_.GetPath().Append("outside");
  ASSERT_TRUE(base::CreateDirectory(outside));
  ASSERT_TRUE(base::WriteFile(outside.Append("precious.txt"), "precious"));
  WriteBundle();
  // The bundle itself holds a link that leads out of it: the copy leaves it
  // out.
  ASSERT_EQ(0, symlink(outside.value().c_str(), bundle_.Append("shared").value().c_str()));
  Run();
  // PathExists() follows links and would not notice a dangling one, so the link itself is checked
  // for as well.
  ASSERT_FALSE(base::IsLink(copy_.Append("shared")));
  ASSERT_FALSE(base::PathExists(copy_.Append("shared")));

  // Someone put a link to the outside folder into the copy.
  ASSERT_EQ(0, symlink(outside.value().c_str(), copy_.Append("escape").value().c_str()));
  // A new size and time force a refresh; with a matching stamp the copy would be reused together
  // with the added link.
  WriteBundleManifest(Manifest("bundle 2", kCompanionKey), TimeAtMs(1700000009999));
  Run();

  EXPECT_FALSE(base::PathExists(copy_.Append("escape")));
  EXPECT_FALSE(base::IsLink(copy_.Append("shared")));
  // Deleting the old copy removed the link itself and did not descend into the folder behind it.
  EXPECT_EQ("precious", ReadFile(outside.Append("precious.txt")));
  EXPECT_EQ(ExpectedStamp(), ReadFile(copy_.Append("vorn-install-stamp")));

  // The copy folder itself a link to the outside folder: only the link goes.
  ASSERT_TRUE(base::DeletePathRecursively(copy_));
  // The check uses Lstat, which sees a link here and not a folder, so the copy is made anew
  // whatever the link leads to.
  ASSERT_EQ(0, symlink(outside.value().c_str(), copy_.value().c_str()));
  WriteBundleManifest(Manifest("bundle 3", kCompanionKey), TimeAtMs(1700000019999));
  Run();

  EXPECT_FALSE(base::IsLink(copy_));
  EXPECT_TRUE(base::DirectoryExists(copy_));
  EXPECT_EQ("precious", ReadFile(outside.Append("precious.txt")));
  // A copy made through the link would have put the bundle's manifest here.
  EXPECT_FALSE(base::PathExists(outside.Append("manifest.json")));
  EXPECT_TRUE(Errors().empty());
}

// A stamp that is not a small regular file is no stamp: it is not read (a
// FIFO would hold the profile's start, a link to /dev/zero never end), and
// the copy is made anew.
TEST_F(VornExtensionTest, AStampThatIsNotASmallRegularFileRefreshesTheCopy) {
  WriteBundle();
  const base::FilePath outside = temp_dir_.GetPath().Append("outside-stamp");
  const base::FilePath stamp = copy_.Append("vorn-install-stamp");
  struct Case {
    const char* what;
    // These steps capture local paths, so they need std::function and not a plain function
    // pointer. An ASSERT inside one returns from that step only.
    std::function<void()> make;
  } cases[] = {
      {"FIFO", [&] { ASSERT_EQ(0, mkfifo(stamp.value().c_str(), 0600)); }},
      {"link to /dev/zero", [&] { ASSERT_EQ(0, symlink("/dev/zero", stamp.value().c_str())); }},
      // Even a link to the right text: the copy's own stamp is a file.
      {"link to a file holding the stamp",
       [&] {
         // Read through the link, the text would match, so this case fails if the stamp check ever
         // starts to follow links.
         ASSERT_TRUE(base::WriteFile(outside, ExpectedStamp()));
         ASSERT_EQ(0, symlink(outside.value().c_str(), stamp.value().c_str()));
       }},
      {"folder", [&] { ASSERT_TRUE(base::CreateDirectory(stamp.Append("x"))); }},
      {"file of a gigabyte",
       [&] {
         // The file begins with the right stamp and is then stretched to 2^30 bytes, far above the
         // 256 that the load accepts for a stamp.
         ASSERT_TRUE(base::WriteFile(stamp, ExpectedStamp()));
         // Sparse: the size is there without the bytes on disk.
         ASSERT_EQ(0, truncate(stamp.value().c_str(), int64_t{1} << 30));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(base::DeletePathRecursively(copy_));
    ASSERT_TRUE(base::DeletePathRecursively(outside));
    ASSERT_TRUE(base::CreateDirectory(copy_));
    // A regular manifest with a valid key leaves the stamp as the only reason to make the copy
    // anew.
    ASSERT_TRUE(base::WriteFile(copy_.Append("manifest.json"), Manifest("copy", kCompanionKey)));
    ASSERT_TRUE(base::WriteFile(copy_.Append("marker"), "stale"));
    c.make();
    // An empty loader in each case makes the manifest load again, so the name checked below shows
    // which folder's manifest was used.
    TestingProfile profile(profile_dir_);
    log_.Clear();

    LoadVornExtension(LoaderOf(&profile));

    EXPECT_FALSE(base::PathExists(copy_.Append("marker")));
    EXPECT_FALSE(base::IsLink(stamp));
    EXPECT_EQ(ExpectedStamp(), ReadFile(stamp));
    EXPECT_EQ(CompanionIn(copy_), Registered(LoaderOf(&profile)));
    EXPECT_EQ("bundle", *LoaderOf(&profile)->component_extensions()[0].manifest.FindString("name"));
    EXPECT_TRUE(Errors().empty());
  }
}

// A matching stamp reuses only a copy that is what a refresh makes: a
// folder of its own whose manifest is a regular file.
TEST_F(VornExtensionTest, ACopyWithAManifestOrFolderThatIsNoFileOfItsOwnIsRefreshed) {
  WriteBundle();
  const base::FilePath outside = temp_dir_.GetPath().Append("outside");
  const base::FilePath manifest = copy_.Append("manifest.json");
  // Each case prepares a copy that is wrong in its shape only; the stamp always matches, so a
  // check of the stamp alone would accept it.
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"manifest a link out of the copy",
       [&] {
         ASSERT_TRUE(base::CreateDirectory(outside));
         ASSERT_TRUE(
             base::WriteFile(outside.Append("manifest.json"), Manifest("outside", kCompanionKey)));
         ASSERT_TRUE(base::CreateDirectory(copy_));
         ASSERT_EQ(
             0, symlink(outside.Append("manifest.json").value().c_str(), manifest.value().c_str()));
       }},
      {"manifest a FIFO",
       [&] {
         ASSERT_TRUE(base::CreateDirectory(copy_));
         ASSERT_EQ(0, mkfifo(manifest.value().c_str(), 0600));
       }},
      {"manifest a folder", [&] { ASSERT_TRUE(base::CreateDirectory(manifest)); }},
      {"copy folder a link to a folder with stamp and manifest",
       [&] {
         ASSERT_TRUE(base::CreateDirectory(outside));
         ASSERT_TRUE(
             base::WriteFile(outside.Append("manifest.json"), Manifest("outside", kCompanionKey)));
         ASSERT_TRUE(base::WriteFile(outside.Append("vorn-install-stamp"), ExpectedStamp()));
         ASSERT_EQ(0, symlink(outside.value().c_str(), copy_.value().c_str()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(base::DeletePathRecursively(copy_));
    ASSERT_TRUE(base::DeletePathRecursively(outside));
    c.make();
    // Where the copy folder is a link, the step has already put the stamp into the folder it leads
    // to, so nothing is written through the link here.
    if (!base::IsLink(copy_)) {
      ASSERT_TRUE(base::WriteFile(copy_.Append("vorn-install-stamp"), ExpectedStamp()));
    }
    TestingProfile profile(profile_dir_);
    log_.Clear();

    LoadVornExtension(LoaderOf(&profile));

    EXPECT_FALSE(base::IsLink(copy_));
    EXPECT_FALSE(base::IsLink(manifest));
    EXPECT_EQ(Manifest("bundle", kCompanionKey), ReadFile(manifest));
    EXPECT_EQ(ExpectedStamp(), ReadFile(copy_.Append("vorn-install-stamp")));
    EXPECT_EQ(CompanionIn(copy_), Registered(LoaderOf(&profile)));
    EXPECT_EQ("bundle", *LoaderOf(&profile)->component_extensions()[0].manifest.FindString("name"));
    // Only the two link cases create this folder. Its manifest must be unchanged, and no rules may
    // have been copied into it through the link.
    if (base::DirectoryExists(outside)) {
      EXPECT_EQ(Manifest("outside", kCompanionKey), ReadFile(outside.Append("manifest.json")));
      EXPECT_FALSE(base::PathExists(outside.Append("rules")));
    }
    EXPECT_TRUE(Errors().empty());
  }
}

// Copying leaves links out, so the stamp is written to a new regular file. Had the link come
// along, writing the stamp would have followed it and overwritten the outside file.
TEST_F(VornExtensionTest, AStampLinkInTheBundleCannotRedirectTheStampWrite) {
  WriteBundle();
  const base::FilePath outside = temp_dir_.GetPath().Append("precious.txt");
  ASSERT_TRUE(base::WriteFile(outside, "precious"));
  ASSERT_EQ(0,
            symlink(outside.value().c_str(), bundle_.Append("vorn-install-stamp").value().c_str()));

  Run();

  EXPECT_EQ("precious", ReadFile(outside));
  EXPECT_FALSE(base::IsLink(copy_.Append("vorn-install-stamp")));
  EXPECT_EQ(ExpectedStamp(), ReadFile(copy_.Append("vorn-install-stamp")));
  EXPECT_EQ(CompanionIn(copy_), Registered());
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VornExtensionTest, ALinkedBundleFolderIsCopiedFromWhereItPoints) {
  // A developer's build: the bundle's "vorn" folder links to the sources.
  const base::FilePath sources = temp_dir_.GetPath().Append("src").Append("vorn");
  // Only the parent is made; the move below creates the vorn folder itself.
  ASSERT_TRUE(base::CreateDirectory(sources.DirName()));
  WriteBundle();
  ASSERT_TRUE(base::Move(bundle_, sources));
  // A link standing for the whole source folder is followed, unlike links found inside it, which
  // the copy leaves out.
  ASSERT_EQ(0, symlink(sources.value().c_str(), bundle_.value().c_str()));

  Run();

  EXPECT_FALSE(base::IsLink(copy_));
  EXPECT_EQ(Manifest("bundle", kCompanionKey), ReadFile(copy_.Append("manifest.json")));
  EXPECT_EQ("rule 1", ReadFile(copy_.Append("rules").Append("list.txt")));
  EXPECT_EQ(ExpectedStamp(), ReadFile(copy_.Append("vorn-install-stamp")));
  EXPECT_EQ(CompanionIn(copy_), Registered());
  EXPECT_TRUE(Errors().empty());

  // The next start finds the stamp and keeps the copy as it is.
  ASSERT_TRUE(base::WriteFile(copy_.Append("marker"), "mine"));
  TestingProfile restarted(profile_dir_);
  // The stamp is again taken through the link and still matches, so a linked bundle does not cause
  // a new copy at every start.
  LoadVornExtension(LoaderOf(&restarted));
  EXPECT_EQ("mine", ReadFile(copy_.Append("marker")));
  EXPECT_EQ(CompanionIn(copy_), Registered(LoaderOf(&restarted)));
  EXPECT_TRUE(Errors().empty());
}

TEST_F(VornExtensionTest, ABundleManifestThatIsNoFileLoadsNothingAndSaysNothing) {
  WriteBundle();
  ASSERT_TRUE(base::DeleteFile(bundle_.Append("manifest.json")));
  // With no writer, opening this FIFO for reading would block, and the test would hang instead of
  // failing. The load returns as soon as stat() shows that it is not a regular file.
  ASSERT_EQ(0, mkfifo(bundle_.Append("manifest.json").value().c_str(), 0600));

  Run();

  EXPECT_TRUE(Registered().empty());
  EXPECT_FALSE(base::PathExists(copy_));
  EXPECT_TRUE(Errors().empty());
}

#if defined(VORN_BUNDLE_EXTENSION_DIR)
// The placeholder this build puts into the bundle.
TEST_F(VornExtensionTest, BuiltPlaceholderDeclaresTheContractButNotTheCompanionId) {
  // The folder comes from the build, so the manifest is read with the same loader function that
  // the browser uses.
  base::FilePath placeholder(VORN_BUNDLE_EXTENSION_DIR);
  std::string error;
  std::optional<base::Value::Dict> manifest =
      extensions::file_util::LoadManifest(placeholder, "manifest.json", &error);
  ASSERT_TRUE(manifest) << error;
  const base::Value::List* permissions = manifest->FindList("permissions");
  ASSERT_TRUE(permissions);
  EXPECT_NE(permissions->end(),
            std::find(permissions->begin(), permissions->end(), base::Value("settingsPrivate")));
  EXPECT_TRUE(manifest->FindDict("action"));
  const std::string* key = manifest->FindString("key");
  ASSERT_TRUE(key);
  std::string key_bytes;
  ASSERT_TRUE(base::Base64Decode(*key, &key_bytes));
  // The id follows from the key alone, so it tells which of the two outcomes below to expect.
  const std::string id = crx_file::id_util::GenerateId(key_bytes);

  command_line_.GetProcessCommandLine()->AppendSwitchPath("vorn-extension-dir", placeholder);
  Run();
  if (id == kVornExtensionId) {
    // Built with the release key.
    EXPECT_EQ(CompanionIn(placeholder), Registered());
    EXPECT_TRUE(Errors().empty());
  } else {
    EXPECT_TRUE(Registered().empty());
    // An id the allow-list does not know is refused by the loader first and then reported as wrong
    // by LoadVornExtension(), in that order.
    EXPECT_EQ((std::vector<std::string>{RefusedIdMessage(id), WrongIdMessage(placeholder)}),
              Errors());
  }
}
#endif

}  // namespace
}  // namespace vorn
