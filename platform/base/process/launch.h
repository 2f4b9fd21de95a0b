#ifndef BASE_PROCESS_LAUNCH_H_
#define BASE_PROCESS_LAUNCH_H_

#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/process/process.h"

namespace base {

// How a child is started. The child always gets the parent's environment and
// standard streams, default signal handlers and an empty signal mask.
struct LaunchOptions {};

// Starts |argv| (the program is looked up in PATH when it has no slash).
// Returns an invalid process when the program could not be started. The
// caller reaps the child (Process::Terminate with wait, or
// Process::WaitForExitWithTimeout).
Process LaunchProcess(const CommandLine& cmdline, const LaunchOptions& options);
Process LaunchProcess(const std::vector<std::string>& argv, const LaunchOptions& options);

}  // namespace base

#endif  // BASE_PROCESS_LAUNCH_H_
