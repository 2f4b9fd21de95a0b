#ifndef EXTENSIONS_COMMON_FEATURES_FEATURE_CHANNEL_H_
#define EXTENSIONS_COMMON_FEATURES_FEATURE_CHANNEL_H_

#include "components/version_info/channel.h"

namespace extensions {

// The channel the extension system gates features on. This browser carries
// no release channel, so it reports trunk (UNKNOWN) unless a test overrides
// it.
version_info::Channel GetCurrentChannel();

// Overrides the current channel while alive; for tests.
class ScopedCurrentChannel {
 public:
  explicit ScopedCurrentChannel(version_info::Channel channel);
  ScopedCurrentChannel(const ScopedCurrentChannel&) = delete;
  ScopedCurrentChannel& operator=(const ScopedCurrentChannel&) = delete;
  ~ScopedCurrentChannel();

 private:
  const version_info::Channel previous_;
};

}  // namespace extensions

#endif  // EXTENSIONS_COMMON_FEATURES_FEATURE_CHANNEL_H_
