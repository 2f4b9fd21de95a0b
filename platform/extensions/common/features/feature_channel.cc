/*
 * Keeps the current channel in one process-wide variable, which an override replaces and later
 * puts back.
 */
#include "extensions/common/features/feature_channel.h"

namespace extensions {

namespace {

version_info::Channel g_current_channel = version_info::Channel::UNKNOWN;

}  // namespace

version_info::Channel GetCurrentChannel() {
  return g_current_channel;
}

ScopedCurrentChannel::ScopedCurrentChannel(version_info::Channel channel)
    : previous_(g_current_channel) {
  g_current_channel = channel;
}

// Restoring the saved value lets overrides nest, provided they end in reverse order.
ScopedCurrentChannel::~ScopedCurrentChannel() {
  g_current_channel = previous_;
}

}  // namespace extensions
