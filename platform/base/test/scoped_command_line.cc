/*
 * Copies the whole command line on construction and assigns it back on destruction, undoing edits
 * made in between.
 */
#include "base/test/scoped_command_line.h"

namespace base {
namespace test {

ScopedCommandLine::ScopedCommandLine() : original_(*CommandLine::ForCurrentProcess()) {}

ScopedCommandLine::~ScopedCommandLine() {
  *CommandLine::ForCurrentProcess() = original_;
}

CommandLine* ScopedCommandLine::GetProcessCommandLine() {
  return CommandLine::ForCurrentProcess();
}

}  // namespace test
}  // namespace base
