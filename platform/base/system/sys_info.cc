/*
 * Reports the processor count and physical memory by asking sysconf, with a count that tests can
 * override.
 */
#include "base/system/sys_info.h"

#include <unistd.h>

#include <atomic>

namespace base {
namespace {
std::atomic<int> g_processors_for_testing{0};
}

int SysInfo::NumberOfProcessors() {
  int override_count = g_processors_for_testing;
  if (override_count > 0)
    return override_count;
  // Asked once and then kept; the override is read before this on every call, so setting it later
  // still works.
  static const int count = [] {
    long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
  }();
  return count;
}

uint64_t SysInfo::AmountOfPhysicalMemory() {
  long pages = sysconf(_SC_PHYS_PAGES);
  long page_size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0)
    return 0;
  // Widened before multiplying, so the product cannot overflow a 32-bit long.
  return static_cast<uint64_t>(pages) * static_cast<uint64_t>(page_size);
}

void SysInfo::SetNumberOfProcessorsForTesting(int count) {
  g_processors_for_testing = count;
}

}  // namespace base
