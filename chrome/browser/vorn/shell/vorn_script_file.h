#ifndef CHROME_BROWSER_VORN_SHELL_VORN_SCRIPT_FILE_H_
#define CHROME_BROWSER_VORN_SHELL_VORN_SCRIPT_FILE_H_

#include <stddef.h>

#include <optional>
#include <string>
#include <string_view>

#include "base/files/file_path.h"
#include "base/values.h"

// Reads the file at |path| into |contents| when it is a regular file of at
// most |max_size| bytes. The open never waits: a FIFO or a device is refused,
// not read, so no script or manifest given to the browser can hold it up. On
// failure returns false, leaves |contents| empty and sets |error| to why, as a
// phrase that follows the path ("is a folder, not a file").
bool ReadScriptFile(const base::FilePath& path,
                    size_t max_size,
                    std::string* contents,
                    std::string* error);

// Reads one line of a script, a JSON object a line. |line| is the file's line
// with its surrounding white space trimmed, |column_offset| where it starts
// in the file's line, so that an error names the column a person sees. Null
// for a line that is not a JSON object, with |error| set to why ("not valid
// JSON at column 11: Syntax error", "not a JSON object").
std::optional<base::Value::Dict> ParseScriptLine(std::string_view line,
                                                 size_t column_offset,
                                                 std::string* error);

#endif  // CHROME_BROWSER_VORN_SHELL_VORN_SCRIPT_FILE_H_
