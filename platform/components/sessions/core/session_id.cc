/*
 * Hands out ids from one counter per process, starting at 1, and turns stored numbers back into
 * ids.
 */
#include "components/sessions/core/session_id.h"

#include "base/check.h"

// static
SessionID SessionID::NewUnique() {
  static int32_t last_id = 0;
  // Checked before the increment, because going past INT32_MAX would be signed overflow.
  CHECK_LT(last_id, INT32_MAX);
  return SessionID(++last_id);
}

// static
SessionID SessionID::FromSerializedValue(int32_t value) {
  return value > 0 ? SessionID(value) : InvalidValue();
}

std::ostream& operator<<(std::ostream& out, SessionID id) {
  return out << id.id();
}
