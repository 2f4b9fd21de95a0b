#ifndef NET_LOG_NET_LOG_H_
#define NET_LOG_NET_LOG_H_

#include <atomic>
#include <cstdint>

namespace net {

// Hands out the ids of net-log sources (requests, sockets). Ids are unique in
// the process and never 0, so 0 can stand for "no source".
class NetLog {
 public:
  static NetLog* Get() {
    static NetLog net_log;
    return &net_log;
  }

  NetLog(const NetLog&) = delete;
  NetLog& operator=(const NetLog&) = delete;

  uint32_t NextID() { return last_id_.fetch_add(1, std::memory_order_relaxed) + 1; }

 private:
  NetLog() = default;
  std::atomic<uint32_t> last_id_{0};
};

}  // namespace net

#endif  // NET_LOG_NET_LOG_H_
