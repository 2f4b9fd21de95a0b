#ifndef COMPONENTS_SESSIONS_CORE_SESSION_ID_H_
#define COMPONENTS_SESSIONS_CORE_SESSION_ID_H_

#include <cstdint>
#include <ostream>

// Identifies a window or a tab within a run of the browser. Valid ids are
// positive and never handed out twice in a run.
class SessionID {
 public:
  static SessionID NewUnique();
  static constexpr SessionID InvalidValue() { return SessionID(-1); }
  // Ids read back from storage; anything not positive is invalid.
  static SessionID FromSerializedValue(int32_t value);

  constexpr bool is_valid() const { return id_ > 0; }
  constexpr int32_t id() const { return id_; }

  constexpr bool operator==(const SessionID& other) const { return id_ == other.id_; }
  constexpr bool operator<(const SessionID& other) const { return id_ < other.id_; }

 private:
  constexpr explicit SessionID(int32_t id) : id_(id) {}
  int32_t id_;
};

std::ostream& operator<<(std::ostream& out, SessionID id);

#endif  // COMPONENTS_SESSIONS_CORE_SESSION_ID_H_
