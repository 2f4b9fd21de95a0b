/*
 * Tests ComponentLoader through a real TestingProfile and its extension system. The fixture points
 * the module folder at an empty temporary bundle, creates the profile and records load
 * notifications. The tests then follow a component from Add(), which derives and checks its id, to
 * loading, which happens either when the system starts or at once if it is already running. Most
 * tests map a key to an allow-listed id with SetIdForKeyForTesting(), since the test key's own id
 * is refused.
 */
#include "chrome/browser/extensions/component_loader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/base_paths.h"
#include "base/functional/bind.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/logging.h"
#include "base/one_shot_event.h"
#include "base/test/scoped_command_line.h"
#include "base/test/scoped_log_capture.h"
#include "base/test/scoped_path_override.h"
#include "base/test/task_environment.h"
#include "chrome/browser/extensions/test/scoped_chrome_extensions_browser_client.h"
#include "chrome/common/chrome_paths.h"
#include "chrome/common/chrome_switches.h"
#include "chrome/test/base/testing_profile.h"
#include "extensions/browser/extension_registry.h"
#include "extensions/browser/extension_system.h"

namespace extensions {
namespace {

// The build's default test key; it hashes to an id that is not allow-listed.
constexpr char kTestKey[] =
    "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAo42upVF9FUd6Vk4dqSq01Gtd/FUKyanC6IK2+eQ6KuGl/"
    "NruEAC24yCevInaleluoiLetg3sZkh3zfP/y3Je5DOOrksZu1o5T1zK85Nwi4QH1LkfXOzH8oUbqCvhPp2hvnlCiWTo0"
    "jjma754stT5hNU3Bamk6bB38zotwlL7xwpJAc/TFLUct5tirfZyjJ9B2H5sfkF3eF9ohEvzmJfBbkc/"
    "7epGfd1qBZURvuSNkjdoYr9qwhq4l0A65S3f8TZHISoqpis65T3pl+7GBjX691DnoheWKPLFdUOZT1H7uqcSyXx+"
    "mwpYMhoCYm3G3JIpwMeZ6JDgoP5LGp7oZCgfgwIDAQAB";
constexpr char kTestKeyId[] = "abngifdbbinianamcmeckddbpejhahdl";
// An allow-listed id (the PDF viewer's) that tests give the test key.
constexpr char kAllowedId[] = "mhjfbmdgcfjbbpaeojofohoefgiehjai";

// A null key leaves "key" out altogether, which differs from an empty string: the first is not
// found, the second decodes to no bytes.
base::Value::Dict ManifestWithKey(const char* key) {
  base::Value::Dict manifest;
  manifest.Set("name", "Component");
  if (key)
    manifest.Set("key", key);
  return manifest;
}

// Keeps the ids in the order of their load notifications, so tests can check both order and
// repeats.
class LoadRecorder : public ExtensionRegistryObserver {
 public:
  void OnExtensionLoaded(content::BrowserContext* browser_context,
                         const Extension* extension) override {
    loaded.push_back(extension->id());
  }
  std::vector<ExtensionId> loaded;
};

class ComponentLoaderTest : public testing::Test {
 protected:
  void SetUp() override {
    // Needed so that chrome::DIR_RESOURCES can be resolved for relative roots.
    chrome::RegisterPathProvider();
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // A bundle without the companion extension: its loader stays quiet.
    module_dir_ = temp_dir_.GetPath().Append("Contents").Append("MacOS");
    ASSERT_TRUE(base::CreateDirectory(module_dir_));
    // Set before the profile exists, so that everything the profile starts sees the temporary
    // bundle.
    module_override_ = std::make_unique<base::ScopedPathOverride>(base::DIR_MODULE, module_dir_);
    profile_ = std::make_unique<TestingProfile>();
    // The first Get() also creates the profile's extension system, but does not start it; a test
    // does that with InitForRegularProfile().
    loader_ = ComponentLoader::Get(profile_.get());
    ExtensionRegistry::Get(profile_.get())->AddObserver(&recorder_);
  }
  void TearDown() override {
    // The registry is reached through the profile, so the observer has to go before the profile is
    // reset.
    ExtensionRegistry::Get(profile_.get())->RemoveObserver(&recorder_);
    profile_.reset();
  }

  base::test::TaskEnvironment task_environment_;
  ScopedChromeExtensionsBrowserClient client_;
  base::test::ScopedCommandLine command_line_;
  base::ScopedTempDir temp_dir_;
  base::FilePath module_dir_;
  std::unique_ptr<base::ScopedPathOverride> module_override_;
  std::unique_ptr<TestingProfile> profile_;
  // Owned by the extension system inside profile_, so it dangles once TearDown() resets the
  // profile.
  ComponentLoader* loader_ = nullptr;
  LoadRecorder recorder_;
};

TEST_F(ComponentLoaderTest, OneLoaderPerRegularProfileSharedWithOffTheRecord) {
  EXPECT_EQ(loader_, ComponentLoader::Get(profile_.get()));
  // The off-the-record profile leads back to the original one in the factory, so the pointers are
  // equal.
  EXPECT_EQ(loader_, ComponentLoader::Get(profile_->GetPrimaryOTRProfile(true)));
  EXPECT_EQ(profile_.get(), loader_->profile());
  EXPECT_EQ(ExtensionSystem::Get(profile_.get()),
            ExtensionSystem::Get(profile_->GetPrimaryOTRProfile(true)));
}

TEST_F(ComponentLoaderTest, IdFromTheKeyMustBeAllowListed) {
  base::test::ScopedLogCapture log;
  // No id is set for the key here, so the id is the key's real hash.
  EXPECT_EQ("", loader_->Add(ManifestWithKey(kTestKey), base::FilePath("/ext")));
  EXPECT_EQ(0u, loader_->registered_extensions_count());
  EXPECT_EQ(std::vector<std::string>{std::string("Component extension with id ") + kTestKeyId +
                                     " not in allowlist and is not being loaded as a result."},
            log.MessagesAt(logging::LOGGING_ERROR));
}

TEST_F(ComponentLoaderTest, AllowListedIdIsRegisteredWithManifestAndRoot) {
  loader_->SetIdForKeyForTesting(kTestKey, kAllowedId);
  base::test::ScopedLogCapture log;
  EXPECT_EQ(kAllowedId, loader_->Add(ManifestWithKey(kTestKey), base::FilePath("/ext")));
  EXPECT_TRUE(log.entries().empty());
  ASSERT_EQ(1u, loader_->component_extensions().size());
  const ComponentLoader::ComponentExtensionInfo& info = loader_->component_extensions()[0];
  EXPECT_EQ(kAllowedId, info.extension_id);
  EXPECT_EQ("/ext", info.root_directory.value());
  EXPECT_EQ("Component", *info.manifest.FindString("name"));
  EXPECT_TRUE(loader_->Exists(kAllowedId));
}

// The resources folder resolves to the overridden module folder, so "pdf" becomes module_dir_/pdf.
// An absolute root such as "/ext" is kept as it is.
TEST_F(ComponentLoaderTest, RelativeRootIsUnderTheResourcesFolder) {
  loader_->SetIdForKeyForTesting(kTestKey, kAllowedId);
  loader_->Add(ManifestWithKey(kTestKey), base::FilePath("pdf"));
  ASSERT_EQ(1u, loader_->component_extensions().size());
  EXPECT_EQ(module_dir_.Append("pdf"),
            loader_->component_extensions()[0].root_directory);
}

// Add() returns on the empty id before it asks the allow-list, which is why no refusal is logged.
TEST_F(ComponentLoaderTest, NoUsableKeyRegistersNothingQuietly) {
  struct Case {
    const char* name;
    base::Value::Dict manifest;
  };
  std::vector<Case> cases;
  cases.push_back({"no key", ManifestWithKey(nullptr)});
  cases.push_back({"empty key", ManifestWithKey("")});
  cases.push_back({"not base64", ManifestWithKey("not base64!")});
  cases.push_back({"bad padding", ManifestWithKey("abc")});
  base::Value::Dict number_key = ManifestWithKey(nullptr);
  // FindString() finds only strings, so a number counts as no key.
  number_key.Set("key", 12);
  cases.push_back({"key not a string", std::move(number_key)});

  for (Case& c : cases) {
    base::test::ScopedLogCapture log;
    EXPECT_EQ("", loader_->Add(std::move(c.manifest), base::FilePath("/ext"))) << c.name;
    EXPECT_TRUE(log.entries().empty()) << c.name;
  }
  EXPECT_EQ(0u, loader_->registered_extensions_count());
}

TEST_F(ComponentLoaderTest, LoadsWithTheSystemOrAtOnceWhenReady) {
  loader_->SetIdForKeyForTesting(kTestKey, kAllowedId);
  // A second key and id, so that the early and late components can be told apart.
  loader_->SetIdForKeyForTesting("AAAA", "admccjkmockfdflocgggjfgdacdodkdf");
  ExtensionRegistry* registry = ExtensionRegistry::Get(profile_.get());

  // The system has not started, so Add() only registers the component and the registry stays
  // without it.
  loader_->Add(ManifestWithKey(kTestKey), base::FilePath("/early"));
  EXPECT_FALSE(registry->GetExtensionById(kAllowedId, ExtensionRegistry::EVERYTHING));

  // Start-up runs LoadAll(), which loads the component registered above, and only then marks the
  // system ready.
  ExtensionSystem::Get(profile_.get())->InitForRegularProfile(true);
  EXPECT_TRUE(ExtensionSystem::Get(profile_.get())->is_ready());
  const Extension* early = registry->GetExtensionById(kAllowedId, ExtensionRegistry::ENABLED);
  ASSERT_TRUE(early);
  EXPECT_EQ("/early", early->path().value());
  EXPECT_EQ(mojom::ManifestLocation::kComponent, early->location());
  EXPECT_EQ(std::vector<ExtensionId>{kAllowedId}, recorder_.loaded);

  // is_ready() is now true, so Add() loads this one itself, without another LoadAll().
  loader_->Add(ManifestWithKey("AAAA"), base::FilePath("/late"));
  EXPECT_TRUE(registry->GetExtensionById("admccjkmockfdflocgggjfgdacdodkdf",
                                         ExtensionRegistry::ENABLED));
  EXPECT_EQ((std::vector<ExtensionId>{kAllowedId, "admccjkmockfdflocgggjfgdacdodkdf"}),
            recorder_.loaded);

  // A second start of the system adds nothing.
  ExtensionSystem::Get(profile_.get())->InitForRegularProfile(true);
  // The second call returns early because the system is already initialized; otherwise the
  // defaults would be added and LoadAll() run again.
  EXPECT_EQ(2u, loader_->registered_extensions_count());
  EXPECT_EQ(2u, recorder_.loaded.size());
}

TEST_F(ComponentLoaderTest, ReadyEventReachesWaitersAsATask) {
  bool ready = false;
  ExtensionSystem::Get(profile_.get())
      ->ready()
      .Post(FROM_HERE, base::BindOnce([](bool* r) { *r = true; }, &ready));
  ExtensionSystem::Get(profile_.get())->InitForRegularProfile(true);
  // The event was signalled during the call above, but the callback is posted as a task, so it has
  // not run until the loop below runs.
  EXPECT_FALSE(ready);
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(ready);
}

}  // namespace
}  // namespace extensions
