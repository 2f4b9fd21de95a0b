/*
 * Provides stream-style logging macros over a temporary LogMessage. A macro first tests the
 * severity; only if it passes is the message created, filled through stream() and emitted by its
 * destructor when the statement ends.
 */
#ifndef BASE_LOGGING_H_
#define BASE_LOGGING_H_

#include <functional>
#include <sstream>
#include <string>

#include "base/check.h"

namespace logging {

using LogSeverity = int;
// Severities are compared as plain integers, so their order matters: with the level at WARNING
// (1), INFO (0) is dropped and ERROR (2) passes.
inline constexpr LogSeverity LOGGING_VERBOSE = -1;
inline constexpr LogSeverity LOGGING_INFO = 0;
inline constexpr LogSeverity LOGGING_WARNING = 1;
inline constexpr LogSeverity LOGGING_ERROR = 2;
inline constexpr LogSeverity LOGGING_FATAL = 3;

// Messages below this severity are dropped. Default: INFO.
void SetMinLogLevel(LogSeverity level);
LogSeverity GetMinLogLevel();
bool ShouldCreateLogMessage(LogSeverity severity);

// Called for every message that passes the level; returning true stops the
// default output to stderr. Tests use it to read what was logged.
using LogMessageHandlerFunction = bool (*)(LogSeverity severity,
                                           const char* file,
                                           int line,
                                           size_t message_start,
                                           const std::string& str);
void SetLogMessageHandler(LogMessageHandlerFunction handler);
LogMessageHandlerFunction GetLogMessageHandler();

class LogMessage {
 public:
  LogMessage(const char* file, int line, LogSeverity severity);
  LogMessage(const LogMessage&) = delete;
  LogMessage& operator=(const LogMessage&) = delete;
  ~LogMessage();
  std::ostream& stream() { return stream_; }

 private:
  const char* file_;
  int line_;
  LogSeverity severity_;
  size_t message_start_ = 0;
  std::ostringstream stream_;
};

// Turns the stream expression into void so both branches of the macros' ?: have the same type.
// Operator & fits because it binds more loosely than << but more tightly than ?:, so it runs after
// everything has been streamed.
class LogMessageVoidify {
 public:
  void operator&(std::ostream&) {}
};

}  // namespace logging

#define LOG_IS_ON(severity) \
  (::logging::ShouldCreateLogMessage(::logging::LOGGING_##severity))

// When the severity is off, the streamed operands are not evaluated, so they must not have side
// effects the program relies on.
#define LOG(severity)                                          \
  !LOG_IS_ON(severity) ? (void)0                               \
                       : ::logging::LogMessageVoidify() &      \
                             ::logging::LogMessage(__FILE__, __LINE__, \
                                                   ::logging::LOGGING_##severity) \
                                 .stream()

#define LOG_IF(severity, condition) \
  !((condition) && LOG_IS_ON(severity)) ? (void)0 : ::logging::LogMessageVoidify() & \
      ::logging::LogMessage(__FILE__, __LINE__, ::logging::LOGGING_##severity).stream()

#define DLOG(severity) LOG(severity)
// Never logs, whatever the level, though the streamed operands must still compile.
#define VLOG(level) LOG_IF(INFO, false)
#define DVLOG(level) VLOG(level)

#endif  // BASE_LOGGING_H_
