#ifndef BASE_JSON_JSON_WRITER_H_
#define BASE_JSON_JSON_WRITER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/json/json_common.h"
#include "base/values.h"

namespace base {

// Writes values as JSON text. Compact by default: no white space, dictionary
// members in ascending key order. Pretty print puts each dictionary member
// on its own line indented by three spaces per level, writes lists inline as
// "[ a, b ]" (an empty list as "[  ]", an empty dictionary as "{\n}"), ends
// lines with "\n" and adds one "\n" after the top-level value.
//
// Strings: '"', '\\' and control characters are escaped (\b \f \n \r \t,
// others as \u00XX), '<' as \u003C, U+2028/U+2029 as \u2028/\u2029; other
// text, including '/', is kept; ill-formed UTF-8 becomes U+FFFD. Doubles are
// written with the fewest digits that read back to the same double and
// always look like doubles ("3.0", "0.5", "1e+21"). Writing fails for NaN,
// infinities, binary values (unless omitted) and nesting deeper than
// `max_depth`.
class JSONWriter {
 public:
  enum Options {
    // Skips binary values instead of failing on them.
    OPTIONS_OMIT_BINARY_VALUES = 1 << 0,
    OPTIONS_PRETTY_PRINT = 1 << 2,
  };

  JSONWriter(const JSONWriter&) = delete;
  JSONWriter& operator=(const JSONWriter&) = delete;

  // Replaces `*json` with the text of `node`. On failure returns false and
  // `*json` holds what was written before the failure, which callers must not
  // use as JSON.
  static bool Write(ValueView node, std::string* json,
                    size_t max_depth = internal::kAbsoluteMaxDepth);
  static bool WriteWithOptions(ValueView node, int options, std::string* json,
                               size_t max_depth = internal::kAbsoluteMaxDepth);

 private:
  JSONWriter(int options, std::string* json, size_t max_depth);

  bool BuildJSONString(const Value& node, size_t depth);
  bool BuildJSONString(const Value::Dict& node, size_t depth);
  bool BuildJSONString(const Value::List& node, size_t depth);
  void IndentLine(size_t depth);

  const bool omit_binary_values_;
  const bool pretty_print_;
  const size_t max_depth_;
  size_t stack_depth_ = 0;
  std::string* const json_string_;
};

// The text of `node`, or nullopt when writing fails.
std::optional<std::string> WriteJson(ValueView node,
                                     size_t max_depth = internal::kAbsoluteMaxDepth);
std::optional<std::string> WriteJsonWithOptions(
    ValueView node, uint32_t options, size_t max_depth = internal::kAbsoluteMaxDepth);

}  // namespace base

#endif  // BASE_JSON_JSON_WRITER_H_
