/*
 * Checks that the crash reporter's upload consent follows the "vorn.crash_reports" preference
 * while a watch runs and keeps its last value afterwards. The fixture points the reporter at a
 * database folder inside a temporary folder, through a client whose policy and attendance a test
 * can set. A test then starts crash reporting, creates a Local State, starts the watch and reads
 * the outcome back through a second database opened on the same folder. The client has to be set
 * before crash reporting starts, and the watch has to end before its Local State is destroyed.
 */
#include "chrome/browser/vorn/vorn_crash_reports.h"

#include <optional>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "base/values.h"
#include "chrome/test/base/scoped_testing_local_state.h"
#include "chrome/test/base/testing_browser_process.h"
#include "components/crash/core/app/crash_report_database.h"
#include "components/crash/core/app/crash_reporter_client.h"
#include "components/crash/core/app/crashpad.h"
#include "components/prefs/testing_pref_service.h"

namespace vorn {
namespace {

// A crash reporter client whose database folder, policy and attendance the
// test chooses.
class TestCrashReporterClient : public crash_reporter::CrashReporterClient {
 public:
  explicit TestCrashReporterClient(const base::FilePath& dump_location)
      : dump_location_(dump_location) {}

  bool GetCrashDumpLocation(base::FilePath* crash_dir) override {
    *crash_dir = dump_location_;
    return true;
  }
  // Returns false without touching the output when no policy is set, so the user's switch decides;
  // otherwise the output holds the enforced value.
  bool ReportingIsEnforcedByPolicy(bool* breakpad_enabled) override {
    if (!policy_)
      return false;
    *breakpad_enabled = *policy_;
    return true;
  }
  bool IsRunningUnattended() override { return unattended_; }

  void set_policy(std::optional<bool> policy) { policy_ = policy; }
  void set_unattended(bool unattended) { unattended_ = unattended; }

 private:
  const base::FilePath dump_location_;
  std::optional<bool> policy_;
  bool unattended_ = false;
};

class VornCrashReportsTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(temp_dir_.CreateUniqueTempDir());
    // Only the path is built here. The folder must not exist yet, since ConsentTable checks that
    // nothing creates it when crash reporting never starts.
    database_dir_ = temp_dir_.GetPath().Append("User Data").Append("Crashpad");
    client_.emplace(database_dir_);
    crash_reporter::SetCrashReporterClient(&*client_);
  }

  void TearDown() override {
    // As at shutdown: the watch ends before Local State goes.
    StopWatchingCrashReportsPref();
    local_state_.reset();
    // The reporter's state and its client pointer are process-wide, so both are cleared here;
    // client_ dies with the fixture and must not stay registered.
    crash_reporter::ResetCrashpadForTesting();
    crash_reporter::SetCrashReporterClient(nullptr);
  }

  void InitializeCrashReporting() {
    ASSERT_TRUE(crash_reporter::InitializeCrashpad(true, std::string()));
  }

  base::FilePath settings_path() const {
    return database_dir_.Append(crash_reporter::CrashReportDatabase::kSettingsFileName);
  }

  // What a fresh database opened on the same folder reads, as the crash
  // handler would.
  bool UploadsEnabledOnDisk() const {
    // A database that can't be opened also reads as off, so only a true result proves that one was
    // there.
    auto database = crash_reporter::CrashReportDatabase::Initialize(database_dir_);
    return database && database->GetUploadsEnabled();
  }

  base::ScopedTempDir temp_dir_;
  base::FilePath database_dir_;
  std::optional<TestCrashReporterClient> client_;
  // Empty until a test fills it: MissingStoreOrKeyReadsAsOff needs to begin with no browser
  // process.
  std::optional<ScopedTestingLocalState> local_state_;
};

// The rows follow one rule: without a database uploads are off; otherwise an enforced policy wins
// even when unattended; otherwise uploads need the switch on and an attended run.
TEST_F(VornCrashReportsTest, ConsentTable) {
  struct Case {
    const char* name;
    bool database;
    std::optional<bool> policy;
    bool unattended;
    bool switch_on;
    bool uploads;
  } cases[] = {
      {"fresh profile, default off", true, std::nullopt, false, false, false},
      {"switch on", true, std::nullopt, false, true, true},
      {"switch on, unattended", true, std::nullopt, true, true, false},
      {"switch off, unattended", true, std::nullopt, true, false, false},
      {"policy enforces on, switch off", true, true, false, false, true},
      {"policy enforces on, switch off, unattended", true, true, true, false, true},
      {"policy enforces off, switch on", true, false, false, true, false},
      {"no database, switch on", false, std::nullopt, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping the reporter's state and the folder keeps cases apart. The last row expects no
    // folder at all, although the rows before it made one.
    crash_reporter::ResetCrashpadForTesting();
    base::DeletePathRecursively(database_dir_);
    client_->set_policy(c.policy);
    client_->set_unattended(c.unattended);
    if (c.database) {
      InitializeCrashReporting();
      // Start from the opposite, so only the watch can produce the result.
      ASSERT_TRUE(crash_reporter::CrashReportDatabase::Initialize(database_dir_)
                      ->SetUploadsEnabled(!c.uploads));
    }

    // The previous case's watcher observes the Local State destroyed on the next line, so it has
    // to go first.
    StopWatchingCrashReportsPref();
    local_state_.reset();
    local_state_.emplace();
    // Set before the watch starts, so the result comes from the value applied at the start and not
    // from a change notice.
    if (c.switch_on)
      local_state_->Get()->SetBoolean(kCrashReports, true);
    WatchCrashReportsPref();

    EXPECT_EQ(crash_reporter::GetUploadsEnabled(), c.uploads);
    if (c.database) {
      EXPECT_TRUE(base::PathExists(settings_path()));
      EXPECT_EQ(UploadsEnabledOnDisk(), c.uploads);
    } else {
      // Crash reporting never started here: nothing is written anywhere.
      EXPECT_FALSE(base::PathExists(database_dir_));
    }
  }
}

TEST_F(VornCrashReportsTest, SwitchTakesEffectAtOnceWhileWatched) {
  InitializeCrashReporting();
  local_state_.emplace();
  TestingPrefServiceSimple* local_state = local_state_->Get();
  WatchCrashReportsPref();
  EXPECT_FALSE(UploadsEnabledOnDisk());

  local_state->SetBoolean(kCrashReports, true);
  // Read straight after the change with no message loop run, so the watcher has to apply the value
  // synchronously.
  EXPECT_TRUE(UploadsEnabledOnDisk());
  local_state->SetBoolean(kCrashReports, false);
  EXPECT_FALSE(UploadsEnabledOnDisk());
  local_state->SetBoolean(kCrashReports, true);
  EXPECT_TRUE(UploadsEnabledOnDisk());

  // After the stop the consent keeps its last value.
  StopWatchingCrashReportsPref();
  local_state->SetBoolean(kCrashReports, false);
  // The switch was on at the stop and is now off; a watcher still alive would have turned uploads
  // off.
  EXPECT_TRUE(UploadsEnabledOnDisk());
}

TEST_F(VornCrashReportsTest, PolicyMakesTheSwitchIneffective) {
  client_->set_policy(false);
  InitializeCrashReporting();
  local_state_.emplace();
  TestingPrefServiceSimple* local_state = local_state_->Get();
  WatchCrashReportsPref();
  local_state->SetBoolean(kCrashReports, true);
  EXPECT_FALSE(UploadsEnabledOnDisk());
  // Changing the policy passes nothing on by itself. The switch change on the next line makes the
  // watcher apply the consent again, and only then does the new policy show.
  client_->set_policy(true);
  local_state->SetBoolean(kCrashReports, false);
  EXPECT_TRUE(UploadsEnabledOnDisk());
}

TEST_F(VornCrashReportsTest, WatchingAgainReplacesTheWatcher) {
  InitializeCrashReporting();
  local_state_.emplace();
  TestingPrefServiceSimple* local_state = local_state_->Get();
  WatchCrashReportsPref();
  // Were the first watcher kept alongside the second, the single stop below would leave it running
  // and the last change would turn uploads off.
  WatchCrashReportsPref();
  local_state->SetBoolean(kCrashReports, true);
  EXPECT_TRUE(UploadsEnabledOnDisk());
  // One stop ends the observation: the replaced watcher is gone too.
  StopWatchingCrashReportsPref();
  local_state->SetBoolean(kCrashReports, false);
  EXPECT_TRUE(UploadsEnabledOnDisk());
}

TEST_F(VornCrashReportsTest, MissingStoreOrKeyReadsAsOff) {
  InitializeCrashReporting();
  // Consent is set to true before each of the three situations, so a false reading can only come
  // from the preference code.
  crash_reporter::SetUploadConsent(true);
  ASSERT_TRUE(UploadsEnabledOnDisk());

  // No browser process at all.
  ASSERT_EQ(g_browser_process, nullptr);
  ApplyCrashReportsPref();
  EXPECT_FALSE(UploadsEnabledOnDisk());

  // A browser process without Local State; watching starts nothing.
  crash_reporter::SetUploadConsent(true);
  TestingBrowserProcess::CreateInstance();
  WatchCrashReportsPref();
  EXPECT_FALSE(UploadsEnabledOnDisk());

  // A Local State that does not know the key.
  crash_reporter::SetUploadConsent(true);
  TestingPrefServiceSimple bare_local_state;
  TestingBrowserProcess::GetGlobal()->SetLocalState(&bare_local_state);
  WatchCrashReportsPref();
  EXPECT_FALSE(UploadsEnabledOnDisk());
  // The watcher observes a store on this function's stack, so it must end here; TearDown runs
  // after that store is gone.
  StopWatchingCrashReportsPref();
  TestingBrowserProcess::DeleteInstance();
}

TEST_F(VornCrashReportsTest, WrongTypedValueReadsAsTheDefault) {
  InitializeCrashReporting();
  crash_reporter::SetUploadConsent(true);
  local_state_.emplace();
  TestingPrefServiceSimple* local_state = local_state_->Get();
  // The key is registered, so FindPreference() succeeds; GetBoolean() then passes over the string
  // and gives the default, false.
  local_state->SetUserPrefUnchecked(kCrashReports, base::Value("yes"));
  WatchCrashReportsPref();
  EXPECT_FALSE(UploadsEnabledOnDisk());
}

TEST_F(VornCrashReportsTest, StopWithoutStartDoesNothing) {
  InitializeCrashReporting();
  crash_reporter::SetUploadConsent(true);
  // With no watcher the stored pointer is null, and moving a null pointer out destroys nothing,
  // however often it is repeated.
  StopWatchingCrashReportsPref();
  StopWatchingCrashReportsPref();
  EXPECT_TRUE(UploadsEnabledOnDisk()) << "stopping leaves the consent as it was";
}

}  // namespace
}  // namespace vorn
