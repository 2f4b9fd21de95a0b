// The system's path on Linux. The kernel announces link and address changes
// on rtnetlink; after each batch the interface list is read again and a new
// path is reported when it differs from the last one.

#include <arpa/inet.h>
#include <errno.h>
#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "apple/network_framework/path_source.h"

namespace network_framework {
namespace {

struct Snapshot {
  PathState state;
  // Interfaces that carry the path; a change among them is a new path even
  // when the status stays.
  std::set<std::string> interfaces;

  bool operator==(const Snapshot& other) const = default;
};

bool IsUsableAddress(const sockaddr* address) {
  if (address->sa_family == AF_INET)
    return true;
  if (address->sa_family == AF_INET6) {
    // The kernel gives every interface that comes up a link-local address;
    // that alone reaches nothing beyond the link.
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(address);
    return !IN6_IS_ADDR_LINKLOCAL(&v6->sin6_addr);
  }
  return false;
}

// A path is satisfied while some interface other than loopback is up and
// running and has an address. Linux says nothing of cost, so a path is never
// expensive or constrained here.
std::optional<Snapshot> ReadSnapshot() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0)
    return std::nullopt;
  Snapshot snapshot;
  for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
    if (!entry->ifa_addr || !entry->ifa_name)
      continue;
    unsigned int flags = entry->ifa_flags;
    if (flags & IFF_LOOPBACK)
      continue;
    if (!(flags & IFF_UP) || !(flags & IFF_RUNNING))
      continue;
    if (!IsUsableAddress(entry->ifa_addr))
      continue;
    snapshot.interfaces.insert(entry->ifa_name);
  }
  freeifaddrs(list);
  snapshot.state.status =
      snapshot.interfaces.empty() ? nw_path_status_unsatisfied : nw_path_status_satisfied;
  return snapshot;
}

class NetlinkPathSource : public PathSource {
 public:
  NetlinkPathSource() = default;
  NetlinkPathSource(const NetlinkPathSource&) = delete;
  NetlinkPathSource& operator=(const NetlinkPathSource&) = delete;

  ~NetlinkPathSource() override {
    if (thread_.joinable()) {
      uint64_t one = 1;
      // The thread waits on this descriptor as well as on the socket.
      while (write(wake_fd_, &one, sizeof(one)) < 0 && errno == EINTR) {
      }
      thread_.join();
    }
    if (netlink_fd_ >= 0)
      close(netlink_fd_);
    if (wake_fd_ >= 0)
      close(wake_fd_);
  }

  void Start(Callback callback) override {
    if (thread_.joinable())
      return;
    callback_ = std::move(callback);
    wake_fd_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake_fd_ < 0)
      return;
    // Subscribe before the first read, so no change falls between the two.
    // The socket, and the thread below, belong to the caller's network
    // namespace.
    netlink_fd_ = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (netlink_fd_ >= 0) {
      sockaddr_nl address = {};
      address.nl_family = AF_NETLINK;
      address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
      if (bind(netlink_fd_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(netlink_fd_);
        netlink_fd_ = -1;
      }
    }
    thread_ = std::thread(&NetlinkPathSource::Run, this);
  }

 private:
  void Run() {
    std::optional<Snapshot> last;
    while (true) {
      std::optional<Snapshot> now = ReadSnapshot();
      // Nothing readable at first still counts as no path; later, an
      // unreadable list keeps the last path.
      if (!now && !last)
        now = Snapshot{PathState{nw_path_status_unsatisfied, false, false}, {}};
      if (now && now != last) {
        callback_(now->state);
        last = std::move(now);
      }
      if (!WaitForChange())
        return;
    }
  }

  // False when the source is being destroyed.
  bool WaitForChange() {
    pollfd fds[2] = {{wake_fd_, POLLIN, 0}, {netlink_fd_, POLLIN, 0}};
    // Without a socket there is nothing to hear but the end.
    nfds_t count = netlink_fd_ >= 0 ? 2 : 1;
    while (true) {
      int ready = poll(fds, count, -1);
      if (ready < 0 && errno == EINTR)
        continue;
      if (ready < 0 || (fds[0].revents & POLLIN))
        return false;
      if (count == 2 && (fds[1].revents & (POLLERR | POLLHUP | POLLNVAL))) {
        // A broken socket: stop listening, keep the last path.
        count = 1;
        continue;
      }
      if (count == 2 && (fds[1].revents & POLLIN)) {
        DrainSocket();
        return true;
      }
    }
  }

  // The messages only say that something changed; the next read of the
  // interface list tells what.
  void DrainSocket() {
    char buffer[16384];
    while (true) {
      ssize_t n = recv(netlink_fd_, buffer, sizeof(buffer), MSG_DONTWAIT);
      if (n >= 0)
        continue;
      if (errno == EINTR || errno == ENOBUFS)
        continue;  // ENOBUFS: messages were lost; the read covers them.
      return;
    }
  }

  Callback callback_;
  int wake_fd_ = -1;
  int netlink_fd_ = -1;
  std::thread thread_;
};

}  // namespace

std::unique_ptr<PathSource> CreateSystemPathSource() {
  return std::make_unique<NetlinkPathSource>();
}

}  // namespace network_framework
