#ifndef APPLE_NETWORK_FRAMEWORK_PATH_SOURCE_H_
#define APPLE_NETWORK_FRAMEWORK_PATH_SOURCE_H_

#include <Network/Network.h>

#include <functional>
#include <memory>

namespace network_framework {

// What a path monitor reports: the system's preferred path.
struct PathState {
  nw_path_status_t status = nw_path_status_invalid;
  bool expensive = false;
  bool constrained = false;

  bool operator==(const PathState& other) const = default;
};

// Where path monitors learn the system's path. The system's source reads the
// kernel's interfaces; tests put in their own to drive a monitor.
class PathSource {
 public:
  using Callback = std::function<void(const PathState& state)>;

  virtual ~PathSource() = default;

  // Calls |callback| with the current path soon after, then with each new
  // path, on any thread, one call at a time. No call begins after the
  // destructor has started and none runs after it has returned.
  virtual void Start(Callback callback) = 0;
};

using PathSourceFactory = std::function<std::unique_ptr<PathSource>()>;

// The Linux kernel's view: rtnetlink for changes, the interface list for the
// path itself.
std::unique_ptr<PathSource> CreateSystemPathSource();

// Monitors started from now on take their source from |factory|; a null
// factory brings back the system's source.
void SetPathSourceFactoryForTesting(PathSourceFactory factory);

}  // namespace network_framework

#endif  // APPLE_NETWORK_FRAMEWORK_PATH_SOURCE_H_
