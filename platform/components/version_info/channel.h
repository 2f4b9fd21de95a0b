#ifndef COMPONENTS_VERSION_INFO_CHANNEL_H_
#define COMPONENTS_VERSION_INFO_CHANNEL_H_

namespace version_info {

// The release channel of a build, from least to most stable. A build that
// carries no release channel is UNKNOWN, which the extension system treats as
// trunk.
enum class Channel {
  UNKNOWN = 0,
  CANARY = 1,
  DEV = 2,
  BETA = 3,
  STABLE = 4,
};

}  // namespace version_info

#endif  // COMPONENTS_VERSION_INFO_CHANNEL_H_
