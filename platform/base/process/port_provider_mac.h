#ifndef BASE_PROCESS_PORT_PROVIDER_MAC_H_
#define BASE_PROCESS_PORT_PROVIDER_MAC_H_

#include "base/process/process_handle.h"

namespace base {

// On macOS reading another process needs its task port, which the browser
// gets from each child at launch. Linux reads /proc instead, so a provider is
// accepted wherever the platform takes one and never asked for anything.
class PortProvider {
 public:
  PortProvider() = default;
  PortProvider(const PortProvider&) = delete;
  PortProvider& operator=(const PortProvider&) = delete;
  virtual ~PortProvider() = default;
};

}  // namespace base

#endif  // BASE_PROCESS_PORT_PROVIDER_MAC_H_
