#ifndef CHROME_BROWSER_VORN_SHELL_VORN_SCRIPT_FILE_H_
#define CHROME_BROWSER_VORN_SHELL_VORN_SCRIPT_FILE_H_

#include <stddef.h>

#include <string>

#include "base/files/file_path.h"

// Reads the file at |path| into |contents| when it is a regular file of at
// most |max_size| bytes. The open never waits: a FIFO or a device is refused,
// not read, so no script or manifest given to the browser can hold it up. On
// failure returns false, leaves |contents| empty and sets |error| to why, as a
// phrase that follows the path ("is a folder, not a file").
bool ReadScriptFile(const base::FilePath& path,
                    size_t max_size,
                    std::string* contents,
                    std::string* error);

#endif  // CHROME_BROWSER_VORN_SHELL_VORN_SCRIPT_FILE_H_
