#ifndef BASE_CHECK_H_
#define BASE_CHECK_H_

#include <sstream>

namespace logging {

// Streams a fatal message and ends the process when destroyed. The platform's
// CHECK failures are programming errors, never reactions to data.
class CheckError {
 public:
  CheckError(const char* file, int line, const char* condition);
  CheckError(const CheckError&) = delete;
  CheckError& operator=(const CheckError&) = delete;
  [[noreturn]] ~CheckError();
  std::ostream& stream() { return stream_; }

 private:
  const char* file_;
  int line_;
  std::ostringstream stream_;
};

// Swallows a stream when a check passes, so CHECK(x) << "..." compiles.
class VoidifyStream {
 public:
  void operator&(std::ostream&) {}
};

}  // namespace logging

#define CHECK(condition)                         \
  (condition) ? (void)0                          \
              : ::logging::VoidifyStream() &     \
                    ::logging::CheckError(__FILE__, __LINE__, #condition).stream()

#define CHECK_OP(a, op, b) CHECK((a)op(b))
#define CHECK_EQ(a, b) CHECK_OP(a, ==, b)
#define CHECK_NE(a, b) CHECK_OP(a, !=, b)
#define CHECK_LE(a, b) CHECK_OP(a, <=, b)
#define CHECK_LT(a, b) CHECK_OP(a, <, b)
#define CHECK_GE(a, b) CHECK_OP(a, >=, b)
#define CHECK_GT(a, b) CHECK_OP(a, >, b)

// Debug checks are always on here: the stand-in is built for testing.
#define DCHECK(condition) CHECK(condition)
#define DCHECK_EQ(a, b) CHECK_EQ(a, b)
#define DCHECK_NE(a, b) CHECK_NE(a, b)
#define DCHECK_LE(a, b) CHECK_LE(a, b)
#define DCHECK_LT(a, b) CHECK_LT(a, b)
#define DCHECK_GE(a, b) CHECK_GE(a, b)
#define DCHECK_GT(a, b) CHECK_GT(a, b)

#define NOTREACHED() \
  ::logging::CheckError(__FILE__, __LINE__, "NOTREACHED").stream()

#endif  // BASE_CHECK_H_
