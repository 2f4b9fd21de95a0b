#ifndef BASE_JSON_JSON_READER_H_
#define BASE_JSON_JSON_READER_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/json/json_common.h"
#include "base/types/expected.h"
#include "base/values.h"

namespace base {

enum JSONParserOptions {
  // Plain RFC 8259 JSON: no comments, no trailing commas, no raw control
  // characters in strings, well-formed UTF-8 only.
  JSON_PARSE_RFC = 0,
  // Accepts one comma after the last element of a list or dictionary.
  JSON_ALLOW_TRAILING_COMMAS = 1 << 0,
  // Replaces ill-formed UTF-8 and unpaired \u surrogate escapes with U+FFFD
  // instead of failing.
  JSON_REPLACE_INVALID_CHARACTERS = 1 << 1,
  // Accepts /* block */ and // line comments where white space may stand.
  JSON_ALLOW_COMMENTS = 1 << 5,
};

// Parses JSON text (UTF-8, an optional leading UTF-8 byte-order mark is
// skipped) into a Value. Any value may stand at the top level. Numbers
// without fraction or exponent that fit in 32 bits become integers, all
// others doubles; a number too large for a double fails. Duplicate keys keep
// the last value. Lists and dictionaries nested deeper than `max_depth`
// fail: with 200, 200 nested lists parse and 201 do not. A `max_depth` above
// internal::kAbsoluteMaxDepth is a programming error (CHECK).
class JSONReader {
 public:
  struct Error {
    // "Line: L, column: C, <what went wrong>"
    std::string message;
    // 1-based position of the byte where parsing stopped.
    int line = 0;
    int column = 0;
  };

  using Result = expected<Value, Error>;

  JSONReader() = delete;
  JSONReader(const JSONReader&) = delete;
  JSONReader& operator=(const JSONReader&) = delete;

  // The parsed value, or nullopt when `json` is not valid JSON for
  // `options` or nests too deeply.
  static std::optional<Value> Read(std::string_view json, int options = JSON_PARSE_RFC,
                                   size_t max_depth = internal::kAbsoluteMaxDepth);

  // As Read(), but only a dictionary at the top level counts.
  static std::optional<Value::Dict> ReadDict(std::string_view json,
                                             int options = JSON_PARSE_RFC,
                                             size_t max_depth = internal::kAbsoluteMaxDepth);

  // As Read(), with what went wrong and where on failure.
  static Result ReadAndReturnValueWithError(std::string_view json,
                                            int options = JSON_PARSE_RFC,
                                            size_t max_depth = internal::kAbsoluteMaxDepth);
};

}  // namespace base

#endif  // BASE_JSON_JSON_READER_H_
