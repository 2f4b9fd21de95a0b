#include "base/process/process_metrics.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/epoll.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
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
    if (line.size() > key.size() && line.substr(0, key.size()) == key && line[key.size()] == ':') {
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

uint64_t PageSize() {
  static const uint64_t size = [] {
    long n = sysconf(_SC_PAGESIZE);
    return n > 0 ? static_cast<uint64_t>(n) : uint64_t{4096};
  }();
  return size;
}

std::optional<bool>& SwapInUseOverride() {
  static NoDestructor<std::optional<bool>> in_use;
  return *in_use;
}

// While nothing is swapped out anywhere, no process has swapped-out memory.
// The kernel is asked at most every 100 ms, so one round of samples over
// many processes asks once.
bool SwapInUse() {
  if (SwapInUseOverride().has_value())
    return *SwapInUseOverride();
  static std::atomic<int64_t> next_check_ns{0};
  static std::atomic<bool> in_use{true};
  timespec now;
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  const int64_t now_ns = static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
  if (now_ns >= next_check_ns.load(std::memory_order_relaxed)) {
    struct sysinfo info;
    // Unknown: take the file that has every figure.
    in_use.store(sysinfo(&info) != 0 || info.totalswap > info.freeswap, std::memory_order_relaxed);
    next_check_ns.store(now_ns + 100'000'000, std::memory_order_relaxed);
  }
  return in_use.load(std::memory_order_relaxed);
}

int OpenPidfd(ProcessHandle process) {
  return static_cast<int>(syscall(SYS_pidfd_open, static_cast<pid_t>(process), 0u));
}

// True when |pidfd| is readable: its process has exited.
bool PidfdReadable(int pidfd) {
  pollfd entry = {pidfd, POLLIN, 0};
  int n;
  do {
    n = poll(&entry, 1, 0);
  } while (n < 0 && errno == EINTR);
  return n != 0;
}

int64_t MonotonicNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// Tells every metrics object at once which watched processes have exited:
// one epoll set holds the pidfd of each, and one look at it serves all reads
// made within a millisecond, so a round of samples over many processes makes
// one call for all of them instead of one each. A process is thus seen as
// exited at most a millisecond late, as if it had been read that much
// earlier.
class ExitWatcher {
 public:
  static ExitWatcher* Get() {
    static NoDestructor<ExitWatcher> watcher;
    return watcher->epoll_fd_ >= 0 ? watcher.get() : nullptr;
  }

  ExitWatcher() : epoll_fd_(epoll_create1(EPOLL_CLOEXEC)) {}
  ExitWatcher(const ExitWatcher&) = delete;
  ExitWatcher& operator=(const ExitWatcher&) = delete;

  // Starts watching |pidfd|; |exited| is set once its process has exited.
  bool Watch(int pidfd, std::atomic<bool>* exited) {
    // One report is enough: an exited pidfd stays readable.
    epoll_event event = {};
    event.events = EPOLLIN | EPOLLONESHOT;
    event.data.ptr = exited;
    std::lock_guard<std::mutex> lock(mutex_);
    return epoll_ctl(epoll_fd_, EPOLL_CTL_ADD, pidfd, &event) == 0;
  }

  void Unwatch(int pidfd) {
    std::lock_guard<std::mutex> lock(mutex_);
    epoll_ctl(epoll_fd_, EPOLL_CTL_DEL, pidfd, nullptr);
  }

  // Brings every watched flag up to date, unless that was done within the
  // last millisecond.
  void Refresh() {
    const int64_t now = MonotonicNanoseconds();
    if (now < next_refresh_ns_.load(std::memory_order_acquire))
      return;
    std::lock_guard<std::mutex> lock(mutex_);
    if (now < next_refresh_ns_.load(std::memory_order_relaxed))
      return;
    epoll_event events[64];
    int n;
    do {
      do {
        n = epoll_wait(epoll_fd_, events, 64, 0);
      } while (n < 0 && errno == EINTR);
      for (int i = 0; i < n; ++i)
        static_cast<std::atomic<bool>*>(events[i].data.ptr)->store(true);
    } while (n == 64);
    next_refresh_ns_.store(now + 1'000'000, std::memory_order_release);
  }

 private:
  const int epoll_fd_;
  std::mutex mutex_;
  std::atomic<int64_t> next_refresh_ns_{0};
};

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
    // One read gives the whole file when it fits; only a full buffer asks
    // for more.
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
      length += static_cast<size_t>(n);
      if (n == 0 || length + 1 < size)
        break;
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

ProcessMetrics::CpuClock::~CpuClock() {
  Close();
}

void ProcessMetrics::CpuClock::Close() {
  if (watched_)
    ExitWatcher::Get()->Unwatch(pidfd_);
  watched_ = false;
  exited_.store(false);
  if (pidfd_ >= 0)
    close(pidfd_);
  pidfd_ = -1;
}

bool ProcessMetrics::CpuClock::HasExited() {
  if (!watched_)
    return PidfdReadable(pidfd_);
  ExitWatcher::Get()->Refresh();
  return exited_.load();
}

expected<bool, ProcessUsageError> ProcessMetrics::CpuClock::Open(ProcessHandle process) {
  Close();
  if (process <= 0)
    return false;
  pidfd_ = OpenPidfd(process);
  if (pidfd_ < 0) {
    const int error = errno;
    if (error == ESRCH || error == EINVAL)
      return false;
    return unexpected(ProcessUsageError::kSystemError);
  }
  if (clock_getcpuclockid(static_cast<pid_t>(process), &clock_) != 0) {
    Close();
    return false;
  }
  if (PidfdReadable(pidfd_)) {
    exited_.store(true);
    return true;
  }
  ExitWatcher* watcher = ExitWatcher::Get();
  watched_ = watcher && watcher->Watch(pidfd_, &exited_);
  return true;
}

expected<TimeDelta, ProcessUsageError> ProcessMetrics::CpuClock::Read(ProcessHandle process) {
  // The kept pidfd, or (if its process has exited) a fresh one for whatever
  // process now has the id; an exited one that has not been reaped yet runs
  // no more and counts as gone.
  if (pidfd_ < 0 || HasExited()) {
    auto opened = Open(process);
    if (!opened.has_value())
      return unexpected(opened.error());
    if (!opened.value() || exited_.load())
      return unexpected(ProcessUsageError::kProcessNotFound);
  }
  timespec now;
  if (clock_gettime(clock_, &now) != 0) {
    return unexpected(errno == EINVAL ? ProcessUsageError::kProcessNotFound
                                      : ProcessUsageError::kSystemError);
  }
  if (now.tv_sec >= INT64_MAX / Time::kMicrosecondsPerSecond)
    return TimeDelta::Max();
  return Microseconds(static_cast<int64_t>(now.tv_sec) * Time::kMicrosecondsPerSecond +
                      now.tv_nsec / 1000);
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

// static
void ProcessMetrics::SetSwapInUseForTesting(std::optional<bool> in_use) {
  SwapInUseOverride() = in_use;
}

expected<ProcessMemoryInfo, ProcessUsageError> ProcessMetrics::GetMemoryInfo() const {
  return SwapInUse() ? ReadStatus() : ReadStatm();
}

expected<ProcessMemoryInfo, ProcessUsageError> ProcessMetrics::ReadStatm() const {
  char buffer[256];
  auto length = statm_file_.Read(process_, buffer, sizeof(buffer));
  if (!length.has_value())
    return unexpected(length.error());
  // Pages: size, resident, shared (file-backed and shared memory), ...
  std::string_view statm(buffer, length.value());
  uint64_t fields[3] = {0, 0, 0};
  for (uint64_t& field : fields) {
    const size_t end = statm.find(' ');
    if (end == std::string_view::npos || !ParseUint64(statm.substr(0, end), &field))
      return unexpected(ProcessUsageError::kSystemError);
    statm.remove_prefix(end + 1);
  }
  // An exited process that is not yet reaped has no address space left.
  if (fields[0] == 0)
    return unexpected(ProcessUsageError::kProcessNotFound);
  if (fields[2] > fields[1] || fields[1] - fields[2] > UINT64_MAX / PageSize())
    return unexpected(ProcessUsageError::kSystemError);
  ProcessMemoryInfo info;
  info.phys_footprint = (fields[1] - fields[2]) * PageSize();
  return info;
}

expected<ProcessMemoryInfo, ProcessUsageError> ProcessMetrics::ReadStatus() const {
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
  return cpu_clock_.Read(process_);
}

}  // namespace base
