/*
 * Reads a script or manifest file within a size limit and turns one script line into a JSON
 * object. Both functions report failure through their return value and put a short phrase in the
 * error string, which callers join to a path or a line number. On success the error string is left
 * untouched.
 */
#include "chrome/browser/vorn/shell/vorn_script_file.h"

#include <string.h>

#include "base/files/file_util.h"
#include "base/json/json_reader.h"

namespace {

// Picks the largest unit that divides the limit exactly, so the number printed is not rounded:
// 4096 gives "4 KiB", 1048576 gives "1 MiB" and 1500 gives "1500 bytes".
std::string OverTheLimit(size_t max_size) {
  if (max_size >= 1024 * 1024 && max_size % (1024 * 1024) == 0)
    return "is over the limit of " + std::to_string(max_size / (1024 * 1024)) + " MiB";
  if (max_size >= 1024 && max_size % 1024 == 0)
    return "is over the limit of " + std::to_string(max_size / 1024) + " KiB";
  return "is over the limit of " + std::to_string(max_size) + " bytes";
}

}  // namespace

bool ReadScriptFile(const base::FilePath& path,
                    size_t max_size,
                    std::string* contents,
                    std::string* error) {
  int error_number = 0;
  // There is no default case, so a result added to the enumeration has to get its own phrase here.
  // The error number is used for kFailed alone.
  switch (base::ReadRegularFileToString(path, max_size, contents, &error_number)) {
    case base::RegularFileRead::kOk:
      return true;
    case base::RegularFileRead::kMissing:
      *error = "does not exist";
      break;
    case base::RegularFileRead::kFolder:
      *error = "is a folder, not a file";
      break;
    case base::RegularFileRead::kNotRegular:
      *error = "is not a regular file (a FIFO, socket or device)";
      break;
    case base::RegularFileRead::kTooLarge:
      *error = OverTheLimit(max_size);
      break;
    case base::RegularFileRead::kFailed:
      *error = std::string("can't be read: ") + strerror(error_number);
      break;
  }
  return false;
}

std::optional<base::Value::Dict> ParseScriptLine(std::string_view line,
                                                 size_t column_offset,
                                                 std::string* error) {
  base::JSONReader::Result parsed =
      base::JSONReader::ReadAndReturnValueWithError(line, base::JSON_PARSE_RFC);
  if (!parsed.has_value()) {
    // The reader's message leads with its own place ("Line: 1, column: 2, "),
    // which counts in the trimmed line; the place a person needs is the
    // column in the file's line, said once.
    std::string why = parsed.error().message;
    const std::string lead = "Line: " + std::to_string(parsed.error().line) +
                             ", column: " + std::to_string(parsed.error().column) + ", ";
    // A message without this exact lead is kept whole. The final full stop goes as well, because
    // callers add their own text after the reason.
    if (why.starts_with(lead))
      why.erase(0, lead.size());
    if (why.ends_with('.'))
      why.pop_back();
    *error = "not valid JSON at column " +
             std::to_string(column_offset + static_cast<size_t>(parsed.error().column)) + ": " +
             why;
    return std::nullopt;
  }
  // Valid JSON such as [1, 2] or 5 gets this far and is refused here.
  if (!parsed->is_dict()) {
    *error = "not a JSON object";
    return std::nullopt;
  }
  return std::move(*parsed).TakeDict();
}
