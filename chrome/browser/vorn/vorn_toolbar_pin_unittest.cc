/*
 * Checks the one-time pin by calling the function directly and by loading the companion next to a
 * toolbar model. The fixture supplies a fresh testing profile, ties two manifest keys to known
 * extension ids and counts changes to the pinned list through a preference registrar. The model
 * tests set a pinned list, add component extensions, build a model and start the extension system,
 * and the point at which the companion arrives decides which path is tested. They then compare the
 * stored list and the flag, and in places the model's events.
 */
#include "chrome/browser/vorn/vorn_toolbar_pin.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base_paths.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/functional/bind.h"
#include "base/test/scoped_command_line.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "chrome/browser/extensions/component_loader.h"
#include "chrome/browser/extensions/test/scoped_chrome_extensions_browser_client.h"
#include "chrome/browser/ui/toolbar/toolbar_actions_model.h"
#include "chrome/browser/vorn/vorn_constants.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_change_registrar.h"
#include "components/prefs/pref_service.h"
#include "extensions/browser/extension_prefs.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/browser/extension_system.h"
#include "extensions/browser/pref_names.h"
#include "extensions/common/extension.h"

namespace vorn {
namespace {

using extensions::ExtensionIdList;

// The fixture ties this key to the companion's id, so the tests do not depend on an id computed
// from the key.
constexpr char kCompanionKey[] = "dm9ybiBjb21wYW5pb24gdGVzdCBrZXk=";
// Another extension with a toolbar action (an allow-listed id, so it can be
// a component extension of the test).
constexpr char kOtherKey[] = "b3RoZXIga2V5";
constexpr char kA[] = "admccjkmockfdflocgggjfgdacdodkdf";
// Appears in pinned lists only; the tests load no extension with this id.
constexpr char kB[] = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";

// The action is what gives an extension a place in the toolbar model. One case removes it again to
// get a companion without one.
base::Value::Dict ManifestWithAction(const char* key) {
  base::Value::Dict manifest;
  manifest.Set("name", "x");
  manifest.Set("key", key);
  manifest.Set("action", base::Value::Dict());
  return manifest;
}

class PinTest : public testing::Test {
 protected:
  void SetUp() override {
    chrome::RegisterPathProvider();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // A bundle without the companion extension: only the tests add it.
    base::FilePath module = temp_dir_.GetPath().Append("Contents").Append("MacOS");
    ASSERT_TRUE(base::CreateDirectory(module));
    // In place before the first profile is made, so a lookup relative to the module directory
    // lands in the empty bundle.
    module_override_ = std::make_unique<base::ScopedPathOverride>(base::DIR_MODULE, module);
    NewProfile();
  }
  void TearDown() override {
    // The registrar points into the profile's preferences, so it has to let go of them before the
    // profile is destroyed.
    pinned_writes_.RemoveAll();
    profile_.reset();
  }

  // A fresh profile, with no extension loaded yet.
  void NewProfile() {
    pinned_writes_.RemoveAll();
    // Destroys the old profile before the new one is built; a plain assignment would let both
    // exist for a moment.
    profile_.reset();
    profile_ = std::make_unique<TestingProfile>();
    extensions::ComponentLoader* loader = extensions::ComponentLoader::Get(profile_.get());
    // The ids are set before any component is added, so that the two keys give kVornExtensionId
    // and kA from the start.
    loader->SetIdForKeyForTesting(kCompanionKey, kVornExtensionId);
    loader->SetIdForKeyForTesting(kOtherKey, kA);
    pinned_writes_.Init(profile_->GetPrefs());
    pinned_writes_.Add(extensions::pref_names::kPinnedExtensions,
                       base::BindRepeating([](int* count) { ++*count; }, &pinned_write_count_));
    pinned_write_count_ = 0;
  }

  PrefService* prefs() { return profile_->GetPrefs(); }
  extensions::ExtensionPrefs* extension_prefs() {
    return extensions::ExtensionPrefs::Get(profile_.get());
  }
  ExtensionIdList Pinned() { return extension_prefs()->GetPinnedExtensions(); }
  // The write made here is setup, so it is taken out of the count again.
  void SetPinned(const ExtensionIdList& ids) {
    extension_prefs()->SetPinnedExtensions(ids);
    pinned_write_count_ = 0;
  }
  // The key doubles as a directory name, which gives the two components different paths.
  void AddComponent(const char* key) {
    extensions::ComponentLoader::Get(profile_.get())
        ->Add(ManifestWithAction(key), temp_dir_.GetPath().Append(key));
  }
  // Also runs the tasks posted during start-up, so the tests can look at the model as soon as this
  // returns.
  void StartExtensions() {
    extensions::ExtensionSystem::Get(profile_.get())->InitForRegularProfile(true);
    task_environment_.RunUntilIdle();
  }

  // Declared first and therefore destroyed last, after the profile and the other members that may
  // depend on it.
  base::test::TaskEnvironment task_environment_;
  extensions::ScopedChromeExtensionsBrowserClient client_;
  base::test::ScopedCommandLine command_line_;
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<base::ScopedPathOverride> module_override_;
  std::unique_ptr<TestingProfile> profile_;
  PrefChangeRegistrar pinned_writes_;
  int pinned_write_count_ = 0;
};

// Each case calls the function twice: once with the flag clear, then with the flag set and a list
// that lacks the companion. A companion that is already pinned keeps its place and causes no
// write.
TEST_F(PinTest, PutsTheCompanionFirstOnceAndSetsTheFlag) {
  struct Case {
    const char* name;
    // Null: the list was never written.
    std::optional<ExtensionIdList> before;
    ExtensionIdList after;
    int writes;
  } cases[] = {
      {"no list yet", std::nullopt, {kVornExtensionId}, 1},
      {"empty list", ExtensionIdList{}, {kVornExtensionId}, 1},
      {"A B", ExtensionIdList{kA, kB}, {kVornExtensionId, kA, kB}, 1},
      {"A companion B", ExtensionIdList{kA, kVornExtensionId, kB}, {kA, kVornExtensionId, kB}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One profile serves all the cases, so both preferences go back to their unwritten state
    // first.
    prefs()->ClearPref(extensions::pref_names::kPinnedExtensions);
    prefs()->ClearPref(kToolbarPinnedOnce);
    if (c.before)
      SetPinned(*c.before);
    // Clearing the list can count as a change too, and the case without a list skips SetPinned, so
    // the count is reset here for every case.
    pinned_write_count_ = 0;

    PinVornExtensionOnce(profile_.get(), extension_prefs());

    EXPECT_EQ(c.after, Pinned());
    EXPECT_EQ(c.writes, pinned_write_count_);
    // The flag is set even when the list needed no change.
    EXPECT_TRUE(prefs()->GetBoolean(kToolbarPinnedOnce));

    // Never again, even after the user unpinned it.
    SetPinned({kB});
    PinVornExtensionOnce(profile_.get(), extension_prefs());
    EXPECT_EQ(ExtensionIdList{kB}, Pinned());
    EXPECT_EQ(0, pinned_write_count_);
  }
}

// The call must return before touching anything: the list stays as it was, and the flag is clear
// in both the regular and the off-the-record preferences.
TEST_F(PinTest, OffTheRecordProfileChangesNothing) {
  SetPinned({kA});
  Profile* otr = profile_->GetPrimaryOTRProfile(true);
  PinVornExtensionOnce(otr, extensions::ExtensionPrefs::Get(otr));
  EXPECT_EQ(ExtensionIdList{kA}, Pinned());
  EXPECT_FALSE(prefs()->GetBoolean(kToolbarPinnedOnce));
  EXPECT_FALSE(otr->GetPrefs()->GetBoolean(kToolbarPinnedOnce));
}

// Records the order of the model's events and copies the pinned ids inside two of the callbacks,
// so a test sees what an observer saw at that moment and not only the final state.
class ModelObserver : public ToolbarActionsModel::Observer {
 public:
  explicit ModelObserver(ToolbarActionsModel* model) : model_(model) {}
  void OnToolbarActionAdded(const ToolbarActionsModel::ActionId& id) override {
    events.push_back("added " + id);
  }
  void OnToolbarModelInitialized() override {
    events.push_back("initialized");
    pinned_when_initialized = model_->pinned_action_ids();
  }
  void OnToolbarPinnedActionsChanged() override {
    events.push_back("pinned changed");
    pinned_when_changed = model_->pinned_action_ids();
  }
  std::vector<std::string> events;
  std::vector<std::string> pinned_when_initialized;
  std::vector<std::string> pinned_when_changed;

 private:
  // Not owned. The tests declare the model before the observer, so it outlives this pointer.
  ToolbarActionsModel* model_;
};

// Both components are added before the extension system starts, so the companion is present when
// the model builds its actions. The ids seen in the initialized event must already begin with it.
TEST_F(PinTest, CompanionLoadedBeforeTheModelIsReadyIsPinnedByTheBuild) {
  SetPinned({kA});
  AddComponent(kOtherKey);
  AddComponent(kCompanionKey);
  ToolbarActionsModel model(profile_.get(), extension_prefs());
  ModelObserver observer(&model);
  model.AddObserver(&observer);

  StartExtensions();

  ASSERT_TRUE(model.actions_initialized());
  EXPECT_EQ((std::vector<std::string>{kVornExtensionId, kA}), observer.pinned_when_initialized);
  EXPECT_EQ((ExtensionIdList{kVornExtensionId, kA}), Pinned());
  EXPECT_TRUE(prefs()->GetBoolean(kToolbarPinnedOnce));
  model.RemoveObserver(&observer);
}

// The model first becomes ready without the companion. That must leave the flag clear, or the
// companion would not be pinned when it does arrive.
TEST_F(PinTest, CompanionLoadedLaterIsPinnedWhenItsActionArrives) {
  SetPinned({kA});
  AddComponent(kOtherKey);
  ToolbarActionsModel model(profile_.get(), extension_prefs());
  ModelObserver observer(&model);
  model.AddObserver(&observer);
  StartExtensions();
  EXPECT_EQ(std::vector<std::string>{kA}, model.pinned_action_ids());
  EXPECT_FALSE(prefs()->GetBoolean(kToolbarPinnedOnce));
  // Drops the start-up events, so the comparison below covers only the late arrival.
  observer.events.clear();

  AddComponent(kCompanionKey);

  // The action has to be announced before the pinned change, so that observers already know the id
  // they are told is pinned.
  EXPECT_EQ((std::vector<std::string>{std::string("added ") + kVornExtensionId, "pinned changed"}),
            observer.events);
  EXPECT_EQ((std::vector<std::string>{kVornExtensionId, kA}), observer.pinned_when_changed);
  EXPECT_EQ((ExtensionIdList{kVornExtensionId, kA}), Pinned());
  EXPECT_TRUE(prefs()->GetBoolean(kToolbarPinnedOnce));
  model.RemoveObserver(&observer);
}

// Loads the extensions into a toolbar model and tells, for each way the
// companion can be there or not, whether the toolbar pins it.
TEST_F(PinTest, OnlyAnEnabledCompanionWithAnActionIsPinnedOnceInARegularProfile) {
  enum class Companion { kEnabled, kDisabled, kWithoutAction };
  struct Case {
    const char* name;
    Companion companion;
    bool pinned_once_before;
    bool off_the_record_model;
    bool has_action;
    bool pinned;
  };
  // A pin needs three things together: an action in the model, a clear flag and a regular profile.
  // Each case after the first takes one of them away.
  const Case cases[] = {
      {"enabled, first time", Companion::kEnabled, false, false, true, true},
      {"unpinned by the user after the first time", Companion::kEnabled, true, false, true, false},
      // Known to the registry, but it has no action in the toolbar.
      {"disabled", Companion::kDisabled, false, false, false, false},
      {"without an action", Companion::kWithoutAction, false, false, false, false},
      {"off-the-record model", Companion::kEnabled, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Loaded extensions and the flag would carry over between cases, so each gets its own profile.
    NewProfile();
    if (c.pinned_once_before)
      prefs()->SetBoolean(kToolbarPinnedOnce, true);
    SetPinned({kA});
    AddComponent(kOtherKey);
    switch (c.companion) {
      case Companion::kEnabled:
        AddComponent(kCompanionKey);
        break;
      case Companion::kDisabled: {
        std::string error;
        // Built by hand with an explicit id and put straight into the registry's disabled set,
        // without going through the component loader.
        scoped_refptr<extensions::Extension> disabled = extensions::Extension::Create(
            temp_dir_.GetPath(), extensions::mojom::ManifestLocation::kComponent,
            ManifestWithAction(kCompanionKey), extensions::Extension::NO_FLAGS, kVornExtensionId,
            &error);
        ASSERT_TRUE(disabled) << error;
        extensions::ExtensionRegistry::Get(profile_.get())->AddDisabled(disabled);
        break;
      }
      case Companion::kWithoutAction: {
        base::Value::Dict manifest = ManifestWithAction(kCompanionKey);
        manifest.Remove("action");
        extensions::ComponentLoader::Get(profile_.get())
            ->Add(std::move(manifest), temp_dir_.GetPath());
        break;
      }
    }
    Profile* model_profile =
        c.off_the_record_model ? profile_->GetPrimaryOTRProfile(true) : profile_.get();
    ToolbarActionsModel model(model_profile, extensions::ExtensionPrefs::Get(model_profile));
    // Starts the regular profile's extension system even when the model belongs to the
    // off-the-record profile.
    StartExtensions();

    EXPECT_EQ(c.has_action, model.HasAction(kVornExtensionId));
    EXPECT_EQ(c.pinned ? ExtensionIdList({kVornExtensionId, kA}) : ExtensionIdList{kA}, Pinned());
    EXPECT_EQ(c.pinned ? 1 : 0, pinned_write_count_);
    // A companion that is disabled or has no action leaves the flag clear, so its first pin is
    // still to come.
    EXPECT_EQ(c.pinned || c.pinned_once_before, prefs()->GetBoolean(kToolbarPinnedOnce));
    if (c.off_the_record_model) {
      EXPECT_FALSE(model_profile->GetPrefs()->GetBoolean(kToolbarPinnedOnce));
    }
  }
}

}  // namespace
}  // namespace vorn
