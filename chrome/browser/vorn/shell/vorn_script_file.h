#ifndef CHROME_BROWSER_VORN_SHELL_VORN_SCRIPT_FILE_H_
#define CHROME_BROWSER_VORN_SHELL_VORN_SCRIPT_FILE_H_

#include <stddef.h>

#include <string>

#include "base/files/file_path.h"

// Reads the script at |path| into |contents| when it is a regular file of at
// most |max_size| bytes. Anything else (a folder, a FIFO, a device) is
// refused without waiting on it.
bool ReadScriptFile(const base::FilePath& path, size_t max_size, std::string* contents);

// Whether |path| names a regular file now, following links.
bool IsRegularFile(const base::FilePath& path);

#endif  // CHROME_BROWSER_VORN_SHELL_VORN_SCRIPT_FILE_H_
