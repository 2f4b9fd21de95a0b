/*
 * Makes process ids and handles the same pid_t, so they interchange freely, with 0 meaning no
 * process.
 */
#ifndef BASE_PROCESS_PROCESS_HANDLE_H_
#define BASE_PROCESS_PROCESS_HANDLE_H_

#include <sys/types.h>

namespace base {

using ProcessId = pid_t;
using ProcessHandle = pid_t;
inline constexpr ProcessHandle kNullProcessHandle = 0;
inline constexpr ProcessId kNullProcessId = 0;

ProcessId GetCurrentProcId();
ProcessHandle GetCurrentProcessHandle();

}  // namespace base

#endif  // BASE_PROCESS_PROCESS_HANDLE_H_
