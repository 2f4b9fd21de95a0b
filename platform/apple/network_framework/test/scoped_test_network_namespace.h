#ifndef APPLE_NETWORK_FRAMEWORK_TEST_SCOPED_TEST_NETWORK_NAMESPACE_H_
#define APPLE_NETWORK_FRAMEWORK_TEST_SCOPED_TEST_NETWORK_NAMESPACE_H_

#include <string>

namespace network_framework {

// Moves the calling thread into a new network namespace of its own, holding
// only a down loopback and one test interface (a dummy device, or an ifb
// device where the kernel has no dummy driver) with an IPv4 address, down.
// Threads and sockets that the thread creates meanwhile live there too. The
// destructor brings the thread back to the namespace it came from.
class ScopedTestNetworkNamespace {
 public:
  ScopedTestNetworkNamespace();
  ScopedTestNetworkNamespace(const ScopedTestNetworkNamespace&) = delete;
  ScopedTestNetworkNamespace& operator=(const ScopedTestNetworkNamespace&) = delete;
  ~ScopedTestNetworkNamespace();

  // False, with the reason in error(), when the namespace or the interface
  // could not be made (no privilege, no driver); the thread is then back in
  // its own namespace.
  bool ok() const { return ok_; }
  const std::string& error() const { return error_; }

  const std::string& interface_name() const { return interface_name_; }
  bool SetInterfaceUp(bool up);

 private:
  bool CreateInterface(const char* kind);
  bool AssignAddress();
  void Leave();

  int original_namespace_fd_ = -1;
  bool ok_ = false;
  std::string error_;
  std::string interface_name_ = "vorntest0";
};

}  // namespace network_framework

#endif  // APPLE_NETWORK_FRAMEWORK_TEST_SCOPED_TEST_NETWORK_NAMESPACE_H_
