/*
 * Reads the process's own command line, and answers false before that is initialized.
 */
#include "chrome/browser/vorn/vorn_api_keys_infobar.h"

#include "base/command_line.h"

namespace vorn {

bool IsApiKeysInfobarRequested() {
  return base::CommandLine::InitializedForCurrentProcess() &&
         base::CommandLine::ForCurrentProcess()->HasSwitch(kShowApiKeysInfobarSwitch);
}

}  // namespace vorn
