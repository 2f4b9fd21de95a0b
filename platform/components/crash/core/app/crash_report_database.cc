#include "components/crash/core/app/crash_report_database.h"

#include <optional>
#include <string>

#include "base/files/file_util.h"
#include "base/files/important_file_writer.h"
#include "base/json/json_reader.h"
#include "base/json/json_writer.h"
#include "base/values.h"

namespace crash_reporter {
namespace {

constexpr char kUploadsEnabledKey[] = "uploads_enabled";
// The settings file is tiny; anything larger is not ours.
constexpr size_t kMaxSettingsSize = 64 * 1024;

}  // namespace

// static
std::unique_ptr<CrashReportDatabase> CrashReportDatabase::Initialize(const base::FilePath& path) {
  if (path.empty())
    return nullptr;
  base::File::Error error;
  if (!base::CreateDirectoryAndGetError(path, &error))
    return nullptr;
  return std::unique_ptr<CrashReportDatabase>(new CrashReportDatabase(path));
}

CrashReportDatabase::CrashReportDatabase(const base::FilePath& path) : path_(path) {}
CrashReportDatabase::~CrashReportDatabase() = default;

bool CrashReportDatabase::GetUploadsEnabled() const {
  std::string text;
  // The settings file lies in the user-data folder, where anything may stand
  // in its place; only a small regular file is read.
  if (base::ReadRegularFileToString(settings_path(), kMaxSettingsSize, &text) !=
      base::RegularFileRead::kOk) {
    return false;
  }
  std::optional<base::Value::Dict> settings = base::JSONReader::ReadDict(text);
  if (!settings)
    return false;
  return settings->FindBool(kUploadsEnabledKey).value_or(false);
}

bool CrashReportDatabase::SetUploadsEnabled(bool enabled) {
  base::Value::Dict settings;
  settings.Set(kUploadsEnabledKey, enabled);
  std::optional<std::string> text =
      base::WriteJsonWithOptions(settings, base::JSONWriter::OPTIONS_PRETTY_PRINT);
  if (!text)
    return false;
  return base::ImportantFileWriter::WriteFileAtomically(settings_path(), *text);
}

}  // namespace crash_reporter
