#ifndef BASE_TEST_SCOPED_LOG_CAPTURE_H_
#define BASE_TEST_SCOPED_LOG_CAPTURE_H_

#include <mutex>
#include <string>
#include <vector>

#include "base/logging.h"

namespace base {
namespace test {

// Collects every message that passes the log level while alive, instead of
// writing it to stderr. Captures nest: the innermost one collects, and the
// previous handler is put back on destruction.
class ScopedLogCapture {
 public:
  struct Entry {
    logging::LogSeverity severity;
    // The message text alone: no "[pid:SEVERITY:file(line)] " prefix and no
    // trailing line end.
    std::string message;
  };

  ScopedLogCapture();
  ScopedLogCapture(const ScopedLogCapture&) = delete;
  ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
  ~ScopedLogCapture();

  std::vector<Entry> entries() const;
  // The texts of the messages at |severity|, in the order they were logged.
  std::vector<std::string> MessagesAt(logging::LogSeverity severity) const;
  void Clear();

 private:
  static bool OnLogMessage(logging::LogSeverity severity,
                           const char* file,
                           int line,
                           size_t message_start,
                           const std::string& str);

  logging::LogMessageHandlerFunction previous_handler_;
  ScopedLogCapture* previous_capture_;
  mutable std::mutex lock_;
  std::vector<Entry> entries_;
};

}  // namespace test
}  // namespace base

#endif  // BASE_TEST_SCOPED_LOG_CAPTURE_H_
