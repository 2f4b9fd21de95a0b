#ifndef CHROME_BROWSER_VORN_SHELL_TEST_BROWSER_RUN_H_
#define CHROME_BROWSER_VORN_SHELL_TEST_BROWSER_RUN_H_

#include <string>
#include <vector>

#include "base/files/file_path.h"

// What one run of the browser program printed on each stream, and how it
// ended (the exit code, or 128 plus the signal).
struct BrowserRun {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs |executable| with |args| as a person would from a shell, with TMPDIR
// set to |tmp_dir| when it is not empty, and waits for it to end.
BrowserRun RunBrowserProgram(const std::string& executable,
                             const std::vector<std::string>& args,
                             const base::FilePath& tmp_dir = base::FilePath());

#endif  // CHROME_BROWSER_VORN_SHELL_TEST_BROWSER_RUN_H_
