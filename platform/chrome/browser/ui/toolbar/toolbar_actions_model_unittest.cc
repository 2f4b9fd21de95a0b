/*
 * Tests how ToolbarActionsModel gathers extension actions and pinned ids from a testing profile. A
 * test usually fills the registry and the pin preference, builds the model, then starts the
 * extension system and runs the queued tasks, because the model reads nothing until its readiness
 * task runs. Extensions added later must be announced through the registry to reach the model. The
 * expectations look at both the model's filtered pins and the stored preference, which can differ.
 */
#include "chrome/browser/ui/toolbar/toolbar_actions_model.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base_paths.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "chrome/browser/extensions/test/scoped_chrome_extensions_browser_client.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/test/base/testing_profile.h"
#include "components/prefs/pref_service.h"
#include "extensions/browser/extension_prefs.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/browser/extension_system.h"
#include "extensions/browser/pref_names.h"
#include "extensions/common/extension.h"

namespace {

using extensions::ExtensionIdList;
using extensions::mojom::ManifestLocation;

constexpr char kA[] = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";
constexpr char kB[] = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb";
constexpr char kC[] = "cccccccccccccccccccccccccccccccc";

class ToolbarActionsModelTest : public testing::Test {
 protected:
  void SetUp() override {
    chrome::RegisterPathProvider();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // The module directory is pointed into the temporary directory before the profile is made, so
    // lookups relative to it don't land beside the test binary.
    base::FilePath module = temp_dir_.GetPath().Append("Contents").Append("MacOS");
    ASSERT_TRUE(base::CreateDirectory(module));
    module_override_ = std::make_unique<base::ScopedPathOverride>(base::DIR_MODULE, module);
    profile_ = std::make_unique<TestingProfile>();
  }
  // A model local to a test body is already gone by now, which keeps the rule that the profile
  // outlives it.
  void TearDown() override { profile_.reset(); }

  // An installed (not component) extension, enabled.
  void AddExtension(const char* id, bool with_action, bool notify) {
    base::Value::Dict manifest;
    manifest.Set("name", id);
    // An empty dictionary is enough: the model only checks that the key holds a dictionary.
    if (with_action)
      manifest.Set("browser_action", base::Value::Dict());
    std::string error;
    scoped_refptr<extensions::Extension> extension = extensions::Extension::Create(
        temp_dir_.GetPath(), ManifestLocation::kInternal, manifest,
        extensions::Extension::NO_FLAGS, id, &error);
    // A failed assertion returns from this helper only; the calling test goes on.
    ASSERT_TRUE(extension) << error;
    extensions::ExtensionRegistry* registry = extensions::ExtensionRegistry::Get(profile_.get());
    ASSERT_TRUE(registry->AddEnabled(extension));
    // AddEnabled() only puts the extension in the registry's set, which the model reads once when
    // it becomes ready. After that it learns of an extension through this notification.
    if (notify)
      registry->TriggerOnLoaded(extension.get());
  }

  extensions::ExtensionPrefs* extension_prefs() {
    return extensions::ExtensionPrefs::Get(profile_.get());
  }

  // Call this once the model exists: its constructor queues OnReady() on the system's ready event,
  // and running the loop until idle carries it out.
  void StartExtensions() {
    extensions::ExtensionSystem::Get(profile_.get())->InitForRegularProfile(true);
    task_environment_.RunUntilIdle();
  }

  base::test::TaskEnvironment task_environment_;
  extensions::ScopedChromeExtensionsBrowserClient client_;
  base::ScopedTempDir temp_dir_;
  std::unique_ptr<base::ScopedPathOverride> module_override_;
  std::unique_ptr<TestingProfile> profile_;
};

TEST_F(ToolbarActionsModelTest, BecomesReadyWithTheExtensionsThatHaveActions) {
  AddExtension(kA, true, false);
  AddExtension(kB, false, false);
  ToolbarActionsModel model(profile_.get(), extension_prefs());
  EXPECT_FALSE(model.actions_initialized());
  extensions::ExtensionSystem::Get(profile_.get())->InitForRegularProfile(true);
  // Readiness arrives as a task.
  EXPECT_FALSE(model.actions_initialized());
  task_environment_.RunUntilIdle();

  EXPECT_TRUE(model.actions_initialized());
  EXPECT_TRUE(model.HasAction(kA));
  EXPECT_FALSE(model.HasAction(kB));
}

TEST_F(ToolbarActionsModelTest, RepeatedPinsAreDroppedAndPinsWithoutActionsHidden) {
  AddExtension(kA, true, false);
  AddExtension(kB, true, false);
  // The first occurrence of each id is kept, in order: B, C, B, A, A becomes B, C, A in the
  // preference. The toolbar then leaves out C, which gives B, A.
  extension_prefs()->SetPinnedExtensions({kB, kC, kB, kA, kA});
  ToolbarActionsModel model(profile_.get(), extension_prefs());
  StartExtensions();

  EXPECT_EQ((ExtensionIdList{kB, kC, kA}), extension_prefs()->GetPinnedExtensions());
  // kC has no action here: still pinned in the preference, not in the toolbar.
  EXPECT_EQ((std::vector<std::string>{kB, kA}), model.pinned_action_ids());
  EXPECT_TRUE(model.IsActionPinned(kA));
  EXPECT_FALSE(model.IsActionPinned(kC));
}

TEST_F(ToolbarActionsModelTest, LaterLoadAddsTheActionAndRefreshesThePins) {
  extension_prefs()->SetPinnedExtensions({kC, kA});
  AddExtension(kA, true, false);
  ToolbarActionsModel model(profile_.get(), extension_prefs());
  StartExtensions();
  EXPECT_EQ(std::vector<std::string>{kA}, model.pinned_action_ids());

  // The notification leads to AddAction(), which reads the pins again. C comes before A although
  // it loaded later, because the order is the preference's and not that of loading.
  AddExtension(kC, true, true);
  EXPECT_TRUE(model.HasAction(kC));
  EXPECT_EQ((std::vector<std::string>{kC, kA}), model.pinned_action_ids());

  // Loads of extensions without an action change nothing.
  AddExtension(kB, false, true);
  EXPECT_FALSE(model.HasAction(kB));
}

TEST_F(ToolbarActionsModelTest, OffTheRecordModelShowsOnlyIncognitoEnabledExtensions) {
  AddExtension(kA, true, false);
  AddExtension(kB, true, false);
  base::Value::Dict settings;
  // Only A gets an incognito setting. B has no entry, so it doesn't count as enabled there.
  settings.Set(kA, base::Value::Dict().Set("incognito", true));
  profile_->GetPrefs()->SetDict(extensions::pref_names::kExtensions, std::move(settings));
  extension_prefs()->SetPinnedExtensions({kB, kB, kA});

  Profile* otr = profile_->GetPrimaryOTRProfile(true);
  ToolbarActionsModel model(otr, extensions::ExtensionPrefs::Get(otr));
  // This starts the regular profile's system, and the off-the-record model becomes ready through
  // it.
  StartExtensions();

  EXPECT_TRUE(model.HasAction(kA));
  EXPECT_FALSE(model.HasAction(kB));
  // B has no action in this model, so the filter drops both of its pins even though the stored
  // list keeps its duplicate.
  EXPECT_EQ(std::vector<std::string>{kA}, model.pinned_action_ids());
  // Only a regular profile's model tidies the pinned list.
  EXPECT_EQ((ExtensionIdList{kB, kB, kA}), extension_prefs()->GetPinnedExtensions());
}

}  // namespace
