/*
 * Moves the calling thread into a new network namespace with one addressed interface, and moves it
 * back on destruction. The constructor saves the old namespace, enters the new one, creates the
 * interface over rtnetlink and gives it an address; a failure on the way undoes the move and
 * leaves a text in |error_|. SetInterfaceUp then switches the interface on and off. Namespaces are
 * entered per thread, so use and destroy the object on the thread that made it.
 */
#include "apple/network_framework/test/scoped_test_network_namespace.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/if_link.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace network_framework {
namespace {

// Appends one attribute and grows the message's length; one that does not fit is left out without
// a sign. |rta_len| holds the unpadded size while the message grows by the padded one: for the 5
// bytes of "dummy" these are 9 and 12.
void AddAttribute(nlmsghdr* message, size_t capacity, unsigned short type, const void* data,
                  size_t length) {
  size_t offset = NLMSG_ALIGN(message->nlmsg_len);
  size_t size = RTA_LENGTH(length);
  if (offset + RTA_ALIGN(size) > capacity)
    return;
  auto* attribute = reinterpret_cast<rtattr*>(reinterpret_cast<char*>(message) + offset);
  attribute->rta_type = type;
  attribute->rta_len = static_cast<unsigned short>(size);
  if (length)
    memcpy(RTA_DATA(attribute), data, length);
  message->nlmsg_len = static_cast<uint32_t>(offset + RTA_ALIGN(size));
}

std::string ErrnoText(const char* what, int error) {
  return std::string(what) + ": " + strerror(error);
}

}  // namespace

ScopedTestNetworkNamespace::ScopedTestNetworkNamespace() {
  original_namespace_fd_ = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
  if (original_namespace_fd_ < 0) {
    error_ = ErrnoText("cannot open this thread's network namespace", errno);
    return;
  }
  if (unshare(CLONE_NEWNET) != 0) {
    // The text is built before close, which may overwrite errno.
    error_ = ErrnoText("cannot create a network namespace (needs CAP_SYS_ADMIN)", errno);
    close(original_namespace_fd_);
    // Marks that there is nothing to go back to, so Leave does nothing in the destructor.
    original_namespace_fd_ = -1;
    return;
  }
  std::string dummy_error;
  if (!CreateInterface("dummy")) {
    // The second attempt overwrites |error_|, so the first reason is kept for the joint message.
    dummy_error = error_;
    if (!CreateInterface("ifb")) {
      error_ = "cannot create a test interface: " + dummy_error + "; " + error_;
      Leave();
      return;
    }
  }
  if (!AssignAddress()) {
    Leave();
    return;
  }
  // A failed "dummy" attempt leaves its text behind even when "ifb" then works.
  error_.clear();
  ok_ = true;
}

ScopedTestNetworkNamespace::~ScopedTestNetworkNamespace() {
  Leave();
}

// Can be called again without effect, since the descriptor is reset to -1.
void ScopedTestNetworkNamespace::Leave() {
  if (original_namespace_fd_ < 0)
    return;
  // The new namespace, and its interface, go away with its last user.
  setns(original_namespace_fd_, CLONE_NEWNET);
  close(original_namespace_fd_);
  original_namespace_fd_ = -1;
}

bool ScopedTestNetworkNamespace::CreateInterface(const char* kind) {
  int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
  if (fd < 0) {
    error_ = ErrnoText("netlink socket", errno);
    return false;
  }
  // Aligned because it is read as message headers, and zeroed so that unset fields and padding are
  // zero.
  alignas(nlmsghdr) char buffer[512] = {};
  auto* message = reinterpret_cast<nlmsghdr*>(buffer);
  message->nlmsg_len = NLMSG_LENGTH(sizeof(ifinfomsg));
  message->nlmsg_type = RTM_NEWLINK;
  // NLM_F_ACK makes the kernel answer on success too, so the recv below has a reply to wait for;
  // NLM_F_EXCL makes an existing name an error.
  message->nlmsg_flags = NLM_F_REQUEST | NLM_F_CREATE | NLM_F_EXCL | NLM_F_ACK;
  message->nlmsg_seq = 1;
  auto* info = reinterpret_cast<ifinfomsg*>(NLMSG_DATA(message));
  info->ifi_family = AF_UNSPEC;
  AddAttribute(message, sizeof(buffer), IFLA_IFNAME, interface_name_.c_str(),
               interface_name_.size() + 1);
  // IFLA_LINKINFO nests IFLA_INFO_KIND.
  size_t nest_offset = NLMSG_ALIGN(message->nlmsg_len);
  // Added empty first: the kind that follows becomes its content once the length is patched below.
  AddAttribute(message, sizeof(buffer), IFLA_LINKINFO, nullptr, 0);
  AddAttribute(message, sizeof(buffer), IFLA_INFO_KIND, kind, strlen(kind));
  auto* nest = reinterpret_cast<rtattr*>(buffer + nest_offset);
  // Stretches the outer attribute over the inner one: for "dummy", its own 4 bytes plus 12 make
  // 16.
  nest->rta_len = static_cast<unsigned short>(message->nlmsg_len - nest_offset);

  sockaddr_nl kernel = {};
  kernel.nl_family = AF_NETLINK;
  bool created = false;
  if (sendto(fd, buffer, message->nlmsg_len, 0, reinterpret_cast<sockaddr*>(&kernel),
             sizeof(kernel)) < 0) {
    error_ = ErrnoText("RTM_NEWLINK", errno);
  } else {
    alignas(nlmsghdr) char reply[1024];
    ssize_t n = recv(fd, reply, sizeof(reply), 0);
    auto* answer = reinterpret_cast<nlmsghdr*>(reply);
    if (n < 0) {
      error_ = ErrnoText("RTM_NEWLINK reply", errno);
    } else if (NLMSG_OK(answer, static_cast<unsigned int>(n)) &&
               answer->nlmsg_type == NLMSG_ERROR) {
      // The kernel sends a negated errno, and 0 is the acknowledgement: -17 becomes 17, EEXIST.
      int error = -reinterpret_cast<nlmsgerr*>(NLMSG_DATA(answer))->error;
      if (error == 0)
        created = true;
      else
        error_ = ErrnoText((std::string("a ") + kind + " interface").c_str(), error);
    } else {
      error_ = "unexpected RTM_NEWLINK reply";
    }
  }
  close(fd);
  return created;
}

bool ScopedTestNetworkNamespace::AssignAddress() {
  int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error_ = ErrnoText("inet socket", errno);
    return false;
  }
  ifreq request = {};
  // Copies at most IFNAMSIZ - 1 characters into a zeroed request, so the name stays terminated and
  // a longer one is cut.
  strncpy(request.ifr_name, interface_name_.c_str(), IFNAMSIZ - 1);
  auto* address = reinterpret_cast<sockaddr_in*>(&request.ifr_addr);
  address->sin_family = AF_INET;
  inet_pton(AF_INET, "10.211.0.1", &address->sin_addr);
  // Sets only the address; bringing the interface up is left to SetInterfaceUp.
  bool done = ioctl(fd, SIOCSIFADDR, &request) == 0;
  if (!done)
    error_ = ErrnoText("SIOCSIFADDR", errno);
  close(fd);
  return done;
}

// Returns false when setup failed or a system call fails, without touching |error_|.
bool ScopedTestNetworkNamespace::SetInterfaceUp(bool up) {
  if (!ok_)
    return false;
  int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0)
    return false;
  ifreq request = {};
  strncpy(request.ifr_name, interface_name_.c_str(), IFNAMSIZ - 1);
  // The flags are written back as a whole, so they are read first and only IFF_UP is changed.
  bool done = ioctl(fd, SIOCGIFFLAGS, &request) == 0;
  if (done) {
    if (up)
      request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP);
    else
      request.ifr_flags = static_cast<short>(request.ifr_flags & ~IFF_UP);
    done = ioctl(fd, SIOCSIFFLAGS, &request) == 0;
  }
  close(fd);
  return done;
}

}  // namespace network_framework
