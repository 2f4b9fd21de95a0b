/*
 * Checks that the upload setting outlives the database object that wrote it, that unusable
 * settings read as off, and that a database opens only for an initial client with a usable folder.
 * The database tests open CrashReportDatabase directly in a fresh temporary folder. The last test
 * goes through the process-wide functions, so it installs its own clients and must undo both the
 * open database and the client at its end.
 */
#include "components/crash/core/app/crashpad.h"

#include <sys/stat.h>

#include <optional>

#include <gtest/gtest.h>

#include "base/files/file_path.h"
#include "base/files/file_util.h"
#include "base/files/scoped_temp_dir.h"
#include "components/crash/core/app/crash_report_database.h"
#include "components/crash/core/app/crash_reporter_client.h"

namespace crash_reporter {
namespace {

class FolderClient : public CrashReporterClient {
 public:
  explicit FolderClient(const base::FilePath& folder) : folder_(folder) {}
  bool GetCrashDumpLocation(base::FilePath* crash_dir) override {
    *crash_dir = folder_;
    return true;
  }
  bool IsRunningUnattended() override { return false; }

 private:
  base::FilePath folder_;
};

TEST(CrashReportDatabaseTest, UploadSettingPersistsAcrossOpenings) {
  base::ScopedTempDir temp_dir;
  ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
  // Neither "a" nor "Crashpad" exists yet, so opening the database has to create nested folders.
  const base::FilePath folder = temp_dir.GetPath().Append("a").Append("Crashpad");
  {
    // The inner scope destroys this database before the folder is opened again, so the later
    // checks can't pass on a value held in the object.
    auto database = CrashReportDatabase::Initialize(folder);
    ASSERT_TRUE(database);
    EXPECT_FALSE(database->GetUploadsEnabled());
    EXPECT_TRUE(database->SetUploadsEnabled(true));
  }
  EXPECT_TRUE(CrashReportDatabase::Initialize(folder)->GetUploadsEnabled());
  EXPECT_TRUE(CrashReportDatabase::Initialize(folder)->SetUploadsEnabled(false));
  EXPECT_FALSE(CrashReportDatabase::Initialize(folder)->GetUploadsEnabled());
}

TEST(CrashReportDatabaseTest, DamagedSettingsReadAsOff) {
  base::ScopedTempDir temp_dir;
  ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
  auto database = CrashReportDatabase::Initialize(temp_dir.GetPath());
  ASSERT_TRUE(database);
  // In turn: an empty file, cut-off JSON, a list where a dictionary belongs, a number where a
  // boolean belongs, and bytes that are not UTF-8. The 1 must not be taken for true.
  for (const char* text : {"", "{", "[true]", "{\"uploads_enabled\": 1}", "\xff\xfe"}) {
    ASSERT_TRUE(base::WriteFile(database->settings_path(), text));
    EXPECT_FALSE(database->GetUploadsEnabled()) << text;
  }
  // A damaged file is replaced by the next write.
  EXPECT_TRUE(database->SetUploadsEnabled(true));
  EXPECT_TRUE(database->GetUploadsEnabled());
}

TEST(CrashReportDatabaseTest, AFifoInPlaceOfTheSettingsReadsAsOffWithoutWaiting) {
  base::ScopedTempDir temp_dir;
  ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
  auto database = CrashReportDatabase::Initialize(temp_dir.GetPath());
  ASSERT_TRUE(database);
  // Opening a FIFO for reading normally blocks until a writer appears, and none does here, so a
  // plain blocking open would hang the test.
  ASSERT_EQ(0, mkfifo(database->settings_path().value().c_str(), 0600));
  EXPECT_FALSE(database->GetUploadsEnabled());
  EXPECT_TRUE(database->SetUploadsEnabled(true));
  EXPECT_TRUE(database->GetUploadsEnabled());
}

TEST(CrashReportDatabaseTest, NoDatabaseWhereAFileBlocksTheFolder) {
  base::ScopedTempDir temp_dir;
  ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
  const base::FilePath blocker = temp_dir.GetPath().Append("Crashpad");
  ASSERT_TRUE(base::WriteFile(blocker, "x"));
  EXPECT_EQ(CrashReportDatabase::Initialize(blocker), nullptr);
}

TEST(CrashpadTest, OnlyTheBrowserProcessWithAClientOpensTheDatabase) {
  base::ScopedTempDir temp_dir;
  ASSERT_TRUE(temp_dir.CreateUniqueTempDir());
  const base::FilePath folder = temp_dir.GetPath().Append("Crashpad");

  SetCrashReporterClient(nullptr);
  EXPECT_FALSE(InitializeCrashpad(true, ""));
  CrashReporterClient no_location;
  SetCrashReporterClient(&no_location);
  EXPECT_FALSE(InitializeCrashpad(true, ""));

  FolderClient client(folder);
  SetCrashReporterClient(&client);
  EXPECT_FALSE(InitializeCrashpad(false, "renderer"));
  // Consent given without an open database must leave nothing on disk, which the missing folder
  // shows.
  SetUploadConsent(true);
  EXPECT_FALSE(base::PathExists(folder));

  EXPECT_TRUE(InitializeCrashpad(true, ""));
  SetUploadConsent(true);
  EXPECT_TRUE(GetUploadsEnabled());
  SetUploadConsent(false);
  EXPECT_FALSE(GetUploadsEnabled());

  ResetCrashpadForTesting();
  // The client is a local of this test, so it must be unregistered before it goes out of scope.
  SetCrashReporterClient(nullptr);
}

}  // namespace
}  // namespace crash_reporter
