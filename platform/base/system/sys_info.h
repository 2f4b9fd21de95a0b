#ifndef BASE_SYSTEM_SYS_INFO_H_
#define BASE_SYSTEM_SYS_INFO_H_

#include <cstdint>

namespace base {

class SysInfo {
 public:
  // Processors of the machine, at least 1.
  static int NumberOfProcessors();
  static uint64_t AmountOfPhysicalMemory();
  // Tests fix the count so that processor shares do not depend on the machine.
  static void SetNumberOfProcessorsForTesting(int count);
};

}  // namespace base

#endif  // BASE_SYSTEM_SYS_INFO_H_
