#ifndef COMPONENTS_CRASH_CORE_APP_CRASH_REPORT_DATABASE_H_
#define COMPONENTS_CRASH_CORE_APP_CRASH_REPORT_DATABASE_H_

#include <memory>

#include "base/files/file_path.h"

namespace crash_reporter {

// The on-disk crash report database: a folder whose settings file, read by
// the crash handler and the uploader, says whether reports may be uploaded.
class CrashReportDatabase {
 public:
  static constexpr char kSettingsFileName[] = "settings.json";

  // Opens the database in |path|, creating the folder with its parents;
  // null when the folder cannot be made.
  static std::unique_ptr<CrashReportDatabase> Initialize(const base::FilePath& path);

  CrashReportDatabase(const CrashReportDatabase&) = delete;
  CrashReportDatabase& operator=(const CrashReportDatabase&) = delete;
  ~CrashReportDatabase();

  // Off until set; an unreadable settings file also reads as off.
  bool GetUploadsEnabled() const;
  // Writes the settings file atomically. False when it cannot be written.
  bool SetUploadsEnabled(bool enabled);

  const base::FilePath& path() const { return path_; }
  base::FilePath settings_path() const { return path_.Append(kSettingsFileName); }

 private:
  explicit CrashReportDatabase(const base::FilePath& path);

  const base::FilePath path_;
};

}  // namespace crash_reporter

#endif  // COMPONENTS_CRASH_CORE_APP_CRASH_REPORT_DATABASE_H_
