#ifndef APPLE_NETWORK_FRAMEWORK_TEST_FAKE_PATH_SOURCE_H_
#define APPLE_NETWORK_FRAMEWORK_TEST_FAKE_PATH_SOURCE_H_

#include <memory>

#include "apple/network_framework/path_source.h"

namespace network_framework {

// While alive, path monitors that start take their path from the test: each
// reports the current fake path at start and every path set afterwards, on
// its own queue, as the system's source would. Restores the system's source
// when destroyed.
class ScopedFakePathSource {
 public:
  explicit ScopedFakePathSource(
      const PathState& initial = PathState{nw_path_status_satisfied, false, false});
  ScopedFakePathSource(const ScopedFakePathSource&) = delete;
  ScopedFakePathSource& operator=(const ScopedFakePathSource&) = delete;
  ~ScopedFakePathSource();

  // Hands |state| to every started monitor before returning; the monitors'
  // handlers run later on their queues.
  void SetPath(const PathState& state);

  // Monitors started and not yet cancelled.
  int running_monitor_count() const;

  struct Shared;

 private:
  std::shared_ptr<Shared> shared_;
};

}  // namespace network_framework

#endif  // APPLE_NETWORK_FRAMEWORK_TEST_FAKE_PATH_SOURCE_H_
