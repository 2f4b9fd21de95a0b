#include "base/process/process_metrics.h"

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <string_view>
#include <utility>

#include "base/no_destructor.h"

namespace base {
namespace {

ProcessMetrics::FactoryForTesting& FactoryOverride() {
  static NoDestructor<ProcessMetrics::FactoryForTesting> factory;
  return *factory;
}

ProcessUsageError ErrorFromErrno(int error) {
  return (error == ENOENT || error == ESRCH) ? ProcessUsageError::kProcessNotFound
                                             : ProcessUsageError::kSystemError;
}

// Parses the unsigned decimal at the start of |text| (after blanks); false
// when there is none or it does not fit.
bool ParseUint64(std::string_view text, uint64_t* out) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
    ++i;
  if (i == text.size() || text[i] < '0' || text[i] > '9')
    return false;
  uint64_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    uint64_t digit = static_cast<uint64_t>(text[i] - '0');
    if (value > (UINT64_MAX - digit) / 10)
      return false;
    value = value * 10 + digit;
  }
  *out = value;
  return true;
}

// The value after "<key>:" on its own line of a /proc status file.
bool FindStatusField(std::string_view status, std::string_view key, std::string_view* value) {
  size_t pos = 0;
  while (pos < status.size()) {
    size_t end = status.find('\n', pos);
    if (end == std::string_view::npos)
      end = status.size();
    std::string_view line = status.substr(pos, end - pos);
    if (line.size() > key.size() && line.substr(0, key.size()) == key &&
        line[key.size()] == ':') {
      *value = line.substr(key.size() + 1);
      return true;
    }
    pos = end + 1;
  }
  return false;
}

bool FindStatusKilobytes(std::string_view status, std::string_view key, uint64_t* bytes) {
  std::string_view value;
  uint64_t kilobytes = 0;
  if (!FindStatusField(status, key, &value) || !ParseUint64(value, &kilobytes) ||
      kilobytes > UINT64_MAX / 1024) {
    return false;
  }
  *bytes = kilobytes * 1024;
  return true;
}

// A process that has exited but is not yet reaped keeps its /proc entry;
// it holds no memory and runs no more.
bool IsExitedState(char state) {
  return state == 'Z' || state == 'X' || state == 'x';
}

int64_t ClockTicksPerSecond() {
  static const int64_t ticks = [] {
    long n = sysconf(_SC_CLK_TCK);
    return n > 0 ? static_cast<int64_t>(n) : int64_t{100};
  }();
  return ticks;
}

}  // namespace

ProcessMetrics::ProcFile::~ProcFile() {
  Close();
}

void ProcessMetrics::ProcFile::Close() {
  if (fd_ >= 0)
    close(fd_);
  fd_ = -1;
}

expected<int, ProcessUsageError> ProcessMetrics::ProcFile::Open(ProcessHandle process) {
  if (process <= 0)
    return unexpected(ProcessUsageError::kProcessNotFound);
  char path[64];
  snprintf(path, sizeof(path), "/proc/%d/%s", static_cast<int>(process), name_);
  int fd;
  do {
    fd = open(path, O_RDONLY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0)
    return unexpected(ErrorFromErrno(errno));
  return fd;
}

expected<size_t, ProcessUsageError> ProcessMetrics::ProcFile::Read(ProcessHandle process,
                                                                   char* buffer,
                                                                   size_t size) {
  // At most two rounds: the kept file, then (if its process is gone) a fresh
  // open of whatever process now has the id.
  for (int round = 0; round < 2; ++round) {
    if (fd_ < 0) {
      auto fd = Open(process);
      if (!fd.has_value())
        return unexpected(fd.error());
      fd_ = fd.value();
    }
    size_t length = 0;
    int error = 0;
    while (length + 1 < size) {
      ssize_t n = pread(fd_, buffer + length, size - 1 - length, static_cast<off_t>(length));
      if (n < 0) {
        if (errno == EINTR)
          continue;
        error = errno;
        break;
      }
      if (n == 0)
        break;
      length += static_cast<size_t>(n);
    }
    if (error == 0) {
      buffer[length] = '\0';
      return length;
    }
    Close();
    if (error != ESRCH)
      return unexpected(ErrorFromErrno(error));
  }
  return unexpected(ProcessUsageError::kProcessNotFound);
}

ProcessMetrics::ProcessMetrics(ProcessHandle process) : process_(process) {}

ProcessMetrics::~ProcessMetrics() = default;

// static
std::unique_ptr<ProcessMetrics> ProcessMetrics::CreateProcessMetrics(ProcessHandle process) {
  if (FactoryOverride())
    return FactoryOverride().Run(process);
  return std::unique_ptr<ProcessMetrics>(new ProcessMetrics(process));
}

// static
std::unique_ptr<ProcessMetrics> ProcessMetrics::CreateProcessMetrics(ProcessHandle process,
                                                                     PortProvider* port_provider) {
  return CreateProcessMetrics(process);
}

// static
std::unique_ptr<ProcessMetrics> ProcessMetrics::CreateCurrentProcessMetrics() {
  return CreateProcessMetrics(GetCurrentProcessHandle());
}

// static
void ProcessMetrics::SetFactoryForTesting(FactoryForTesting factory) {
  FactoryOverride() = std::move(factory);
}

expected<ProcessMemoryInfo, ProcessUsageError> ProcessMetrics::GetMemoryInfo() const {
  char buffer[8192];
  auto length = status_file_.Read(process_, buffer, sizeof(buffer));
  if (!length.has_value())
    return unexpected(length.error());
  std::string_view status(buffer, length.value());

  std::string_view state;
  if (FindStatusField(status, "State", &state)) {
    size_t i = state.find_first_not_of(" \t");
    if (i != std::string_view::npos && IsExitedState(state[i]))
      return unexpected(ProcessUsageError::kProcessNotFound);
  }
  uint64_t anonymous = 0;
  if (!FindStatusKilobytes(status, "RssAnon", &anonymous))
    return unexpected(ProcessUsageError::kSystemError);
  // Swap accounting can be off in the kernel; then nothing is swapped out.
  uint64_t swapped = 0;
  FindStatusKilobytes(status, "VmSwap", &swapped);

  ProcessMemoryInfo info;
  info.phys_footprint = anonymous + swapped;
  return info;
}

expected<TimeDelta, ProcessUsageError> ProcessMetrics::GetCumulativeCPUUsage() {
  char buffer[2048];
  auto length = stat_file_.Read(process_, buffer, sizeof(buffer));
  if (!length.has_value())
    return unexpected(length.error());
  std::string_view stat(buffer, length.value());

  // The command name in parentheses may hold spaces and parentheses itself;
  // the fields start after the last ')'.
  size_t close_paren = stat.rfind(')');
  if (close_paren == std::string_view::npos)
    return unexpected(ProcessUsageError::kSystemError);
  std::string_view fields = stat.substr(close_paren + 1);

  // After the name: state (field 3) ... utime (field 14), stime (field 15).
  constexpr int kStateIndex = 0;
  constexpr int kUtimeIndex = 11;
  constexpr int kStimeIndex = 12;
  uint64_t utime = 0;
  uint64_t stime = 0;
  bool have_utime = false;
  bool have_stime = false;
  int index = 0;
  size_t pos = 0;
  while (pos < fields.size() && index <= kStimeIndex) {
    pos = fields.find_first_not_of(" \n", pos);
    if (pos == std::string_view::npos)
      break;
    size_t end = fields.find_first_of(" \n", pos);
    if (end == std::string_view::npos)
      end = fields.size();
    std::string_view field = fields.substr(pos, end - pos);
    if (index == kStateIndex && !field.empty() && IsExitedState(field[0]))
      return unexpected(ProcessUsageError::kProcessNotFound);
    if (index == kUtimeIndex)
      have_utime = ParseUint64(field, &utime);
    if (index == kStimeIndex)
      have_stime = ParseUint64(field, &stime);
    ++index;
    pos = end;
  }
  if (!have_utime || !have_stime)
    return unexpected(ProcessUsageError::kSystemError);

  const uint64_t ticks = utime + stime;
  if (ticks < utime)
    return unexpected(ProcessUsageError::kSystemError);
  const uint64_t per_second = static_cast<uint64_t>(ClockTicksPerSecond());
  // Whole seconds and the remainder separately, so no tick count overflows
  // the microsecond product.
  const uint64_t seconds = ticks / per_second;
  const uint64_t remainder = ticks % per_second;
  if (seconds > static_cast<uint64_t>(INT64_MAX / Time::kMicrosecondsPerSecond) - 1)
    return TimeDelta::Max();
  return Microseconds(static_cast<int64_t>(seconds) * Time::kMicrosecondsPerSecond +
                      static_cast<int64_t>(remainder * Time::kMicrosecondsPerSecond /
                                           per_second));
}

}  // namespace base
