/*
 * Builds each log line in a stream and sends it out when the message object is destroyed, at the
 * end of the logging statement. The level and the handler are process-wide atomics, so they can be
 * changed while other threads log. A failed check takes a separate path that consults neither of
 * them, prints to stderr and aborts.
 */
#include "base/logging.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace logging {
namespace {

std::atomic<LogSeverity> g_min_log_level{LOGGING_INFO};
std::atomic<LogMessageHandlerFunction> g_log_message_handler{nullptr};

const char* SeverityName(LogSeverity severity) {
  switch (severity) {
    case LOGGING_INFO:
      return "INFO";
    case LOGGING_WARNING:
      return "WARNING";
    case LOGGING_ERROR:
      return "ERROR";
    case LOGGING_FATAL:
      return "FATAL";
    default:
      return "VERBOSE";
  }
}

const char* BaseName(const char* file) {
  const char* slash = std::strrchr(file, '/');
  return slash ? slash + 1 : file;
}

}  // namespace

void SetMinLogLevel(LogSeverity level) {
  // Capped at FATAL so that fatal messages always pass the level: a request for 10 stores 3.
  g_min_log_level = level < LOGGING_FATAL ? level : LOGGING_FATAL;
}

LogSeverity GetMinLogLevel() {
  return g_min_log_level;
}

bool ShouldCreateLogMessage(LogSeverity severity) {
  return severity >= g_min_log_level;
}

void SetLogMessageHandler(LogMessageHandlerFunction handler) {
  g_log_message_handler = handler;
}

LogMessageHandlerFunction GetLogMessageHandler() {
  return g_log_message_handler;
}

LogMessage::LogMessage(const char* file, int line, LogSeverity severity)
    : file_(file), line_(line), severity_(severity) {
  stream_ << '[' << getpid() << ':' << SeverityName(severity_) << ':'
          << BaseName(file_) << '(' << line_ << ")] ";
  // Length of the prefix, which lets a handler skip straight to the caller's text in the full
  // line.
  message_start_ = stream_.str().size();
}

LogMessage::~LogMessage() {
  stream_ << '\n';
  std::string str = stream_.str();
  LogMessageHandlerFunction handler = g_log_message_handler;
  bool handled = handler && handler(severity_, file_, line_, message_start_, str);
  // A handler can silence other messages, but a fatal one is still printed before the abort.
  if (!handled || severity_ == LOGGING_FATAL) {
    fwrite(str.data(), 1, str.size(), stderr);
    fflush(stderr);
  }
  if (severity_ == LOGGING_FATAL)
    abort();
}

CheckError::CheckError(const char* file, int line, const char* condition)
    : file_(file), line_(line) {
  stream_ << "Check failed: " << condition << ". ";
}

CheckError::~CheckError() {
  std::string str = stream_.str();
  fprintf(stderr, "[%d:FATAL:%s(%d)] %s\n", getpid(), BaseName(file_), line_,
          str.c_str());
  // Flushed by hand because abort() need not flush streams.
  fflush(stderr);
  abort();
}

}  // namespace logging
