/*
 * Redirects log messages into a list held by the innermost live capture. The handler is a static
 * function, so it finds its target through a global pointer; each capture remembers the previous
 * one, which forms a stack that must unwind in reverse order.
 */
#include "base/test/scoped_log_capture.h"

#include <atomic>

namespace base {
namespace test {
namespace {

std::atomic<ScopedLogCapture*> g_current_capture{nullptr};

}  // namespace

ScopedLogCapture::ScopedLogCapture()
    : previous_handler_(logging::GetLogMessageHandler()),
      previous_capture_(g_current_capture.exchange(this)) {
  // Installed after the pointer is set, so the handler finds this capture from its first message.
  logging::SetLogMessageHandler(&ScopedLogCapture::OnLogMessage);
}

ScopedLogCapture::~ScopedLogCapture() {
  g_current_capture = previous_capture_;
  logging::SetLogMessageHandler(previous_handler_);
}

// Returns a copy, since other threads may log while the caller iterates.
std::vector<ScopedLogCapture::Entry> ScopedLogCapture::entries() const {
  std::lock_guard<std::mutex> guard(lock_);
  return entries_;
}

std::vector<std::string> ScopedLogCapture::MessagesAt(logging::LogSeverity severity) const {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> messages;
  for (const Entry& entry : entries_) {
    if (entry.severity == severity)
      messages.push_back(entry.message);
  }
  return messages;
}

void ScopedLogCapture::Clear() {
  std::lock_guard<std::mutex> guard(lock_);
  entries_.clear();
}

// static
bool ScopedLogCapture::OnLogMessage(logging::LogSeverity severity,
                                    const char* file,
                                    int line,
                                    size_t message_start,
                                    const std::string& str) {
  ScopedLogCapture* capture = g_current_capture;
  if (!capture)
    return false;
  // With "[1:INFO:a.cc(3)] hi\n" and a start of 17, "hi\n" remains and is stored as "hi". A start
  // past the end keeps the whole string.
  std::string message = message_start <= str.size() ? str.substr(message_start) : str;
  if (!message.empty() && message.back() == '\n')
    message.pop_back();
  std::lock_guard<std::mutex> guard(capture->lock_);
  capture->entries_.push_back(Entry{severity, std::move(message)});
  // True marks the message as handled, which keeps it off stderr.
  return true;
}

}  // namespace test
}  // namespace base
