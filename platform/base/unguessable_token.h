#ifndef BASE_UNGUESSABLE_TOKEN_H_
#define BASE_UNGUESSABLE_TOKEN_H_

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace base {

// 128 random bits, never all zero when made by Create(). Used as an id that
// other processes cannot guess.
class UnguessableToken {
 public:
  constexpr UnguessableToken() = default;

  static UnguessableToken Create();
  // A token with fixed halves: for well-known routing ids and tests. Both
  // halves zero gives nothing.
  static std::optional<UnguessableToken> Deserialize(uint64_t high, uint64_t low);
  static constexpr UnguessableToken CreateForTesting(uint64_t high, uint64_t low) {
    return UnguessableToken(high, low);
  }
  static const UnguessableToken& Null();

  constexpr uint64_t GetHighForSerialization() const { return high_; }
  constexpr uint64_t GetLowForSerialization() const { return low_; }
  constexpr bool is_empty() const { return high_ == 0 && low_ == 0; }
  explicit constexpr operator bool() const { return !is_empty(); }
  std::string ToString() const;

  constexpr bool operator==(const UnguessableToken& other) const {
    return high_ == other.high_ && low_ == other.low_;
  }
  constexpr bool operator<(const UnguessableToken& other) const {
    return high_ != other.high_ ? high_ < other.high_ : low_ < other.low_;
  }

 private:
  constexpr UnguessableToken(uint64_t high, uint64_t low) : high_(high), low_(low) {}
  uint64_t high_ = 0;
  uint64_t low_ = 0;
};

std::ostream& operator<<(std::ostream& out, const UnguessableToken& token);

}  // namespace base

#endif  // BASE_UNGUESSABLE_TOKEN_H_
