/*
 * Turns JSON text into a Value. Parse() reads one root value and then demands the end of the
 * input; ParseValue() picks a parser by the first character, and lists and dictionaries call back
 * into it for their members. The parsers share index_, the next unread byte, and on success leave
 * it just past what they consumed. A failure records its message and position through Fail() and
 * unwinds as nullopt or false. The JSONReader functions use a new parser for each parse, and
 * GetError() turns the recorded position into a line and column.
 */
#include "base/json/json_reader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "base/check.h"

#include "base/strings/utf_string_conversion_utils.h"

namespace base {

namespace {

constexpr char kSyntaxError[] = "Syntax error.";
constexpr char kInvalidEscape[] = "Invalid escape sequence.";
constexpr char kUnexpectedToken[] = "Unexpected token.";
constexpr char kTrailingComma[] = "Trailing comma not allowed.";
constexpr char kTooMuchNesting[] = "Too much nesting.";
constexpr char kUnexpectedDataAfterRoot[] = "Unexpected data after root element.";
constexpr char kUnsupportedEncoding[] = "Unsupported encoding. JSON must be UTF-8.";
constexpr char kUnquotedDictionaryKey[] = "Dictionary keys must be quoted.";
constexpr char kUnrepresentableNumber[] = "Number cannot be represented.";
constexpr char kControlCharacter[] = "Unescaped control character in string.";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  if (c >= 'a' && c <= 'f')
    return c - 'a' + 10;
  if (c >= 'A' && c <= 'F')
    return c - 'A' + 10;
  return -1;
}

// A recursive-descent parser over the whole input. Recursion is bounded by
// the nesting limit, which is checked before each list or dictionary is
// entered, so hostile input cannot exhaust the stack.
class JSONParser {
 public:
  JSONParser(int options, size_t max_depth) : options_(options), max_depth_(max_depth) {}

  // The input must stay alive until GetError() has been called, because the parser keeps only a
  // view of it.
  std::optional<Value> Parse(std::string_view input) {
    input_ = input;
    index_ = 0;
    error_ = nullptr;
    // A UTF-8 byte-order mark is not JSON but editors write one; skip it.
    if (input_.substr(0, 3) == "\xEF\xBB\xBF")
      index_ = 3;

    // The root starts at depth 0, so a limit of 1 accepts [1] but not [[1]], and a limit of 0
    // accepts neither lists nor dictionaries.
    std::optional<Value> root = ParseValue(0);
    if (!root)
      return std::nullopt;
    if (!SkipWhitespace())
      return std::nullopt;
    // Catches a second value, as in "1 2", and a stray character after a literal, as in "truex".
    if (index_ != input_.size())
      return Fail(kUnexpectedDataAfterRoot, index_);
    return root;
  }

  JSONReader::Error GetError() const {
    JSONReader::Error error;
    int line = 1;
    size_t line_start = 0;
    for (size_t i = 0; i < error_index_ && i < input_.size(); ++i) {
      if (input_[i] == '\n') {
        ++line;
        line_start = i + 1;
      }
    }
    error.line = line;
    error.column = static_cast<int>(error_index_ - line_start) + 1;
    error.message = "Line: " + std::to_string(error.line) +
                    ", column: " + std::to_string(error.column) + ", " + error_;
    return error;
  }

 private:
  std::nullopt_t Fail(const char* message, size_t index) {
    // The first failure wins; a later report cannot overwrite its message or position.
    if (!error_) {
      error_ = message;
      error_index_ = index;
    }
    return std::nullopt;
  }

  bool FailBool(const char* message, size_t index) {
    Fail(message, index);
    return false;
  }

  bool AtEnd() const { return index_ >= input_.size(); }
  // Must not be called at the end of the input; callers test AtEnd() first.
  char Peek() const { return input_[index_]; }
  bool Allows(int option) const { return (options_ & option) != 0; }

  // Skips white space (and comments when allowed). False after reporting an
  // unterminated comment.
  bool SkipWhitespace() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
        ++index_;
      } else if (c == '/' && Allows(JSON_ALLOW_COMMENTS) && index_ + 1 < input_.size() &&
                 input_[index_ + 1] == '/') {
        // A line comment with no newline runs to the end of the input.
        const size_t end = input_.find('\n', index_ + 2);
        index_ = end == std::string_view::npos ? input_.size() : end + 1;
      } else if (c == '/' && Allows(JSON_ALLOW_COMMENTS) && index_ + 1 < input_.size() &&
                 input_[index_ + 1] == '*') {
        // The search starts after the two opening characters, so the star that opens a comment
        // cannot also close it.
        const size_t end = input_.find("*/", index_ + 2);
        if (end == std::string_view::npos)
          return FailBool(kSyntaxError, index_);
        index_ = end + 2;
      } else {
        break;
      }
    }
    return true;
  }

  // `depth` counts the lists and dictionaries around the value.
  std::optional<Value> ParseValue(size_t depth) {
    if (!SkipWhitespace())
      return std::nullopt;
    if (AtEnd())
      return Fail(kSyntaxError, index_);
    switch (Peek()) {
      case '{':
        return ParseDictionary(depth + 1);
      case '[':
        return ParseList(depth + 1);
      case '"': {
        std::string text;
        if (!ParseString(&text))
          return std::nullopt;
        return Value(std::move(text));
      }
      case 't':
        return ParseLiteral("true", Value(true));
      case 'f':
        return ParseLiteral("false", Value(false));
      case 'n':
        return ParseLiteral("null", Value());
      default:
        if (Peek() == '-' || IsDigit(Peek()))
          return ParseNumber();
        return Fail(kUnexpectedToken, index_);
    }
  }

  std::optional<Value> ParseLiteral(std::string_view literal, Value value) {
    if (input_.substr(index_, literal.size()) != literal)
      return Fail(kSyntaxError, index_);
    index_ += literal.size();
    return value;
  }

  std::optional<Value> ParseList(size_t depth) {
    if (depth > max_depth_)
      return Fail(kTooMuchNesting, index_);
    ++index_;  // '['
    Value::List list;
    if (!SkipWhitespace())
      return std::nullopt;
    // The empty list is handled here because the loop below demands a value first; that also makes
    // "[,]" an unexpected token.
    if (!AtEnd() && Peek() == ']') {
      ++index_;
      return Value(std::move(list));
    }
    while (true) {
      std::optional<Value> element = ParseValue(depth);
      if (!element)
        return std::nullopt;
      list.Append(std::move(*element));
      if (!SkipWhitespace())
        return std::nullopt;
      if (AtEnd())
        return Fail(kSyntaxError, index_);
      if (Peek() == ']') {
        ++index_;
        return Value(std::move(list));
      }
      if (Peek() != ',')
        return Fail(kSyntaxError, index_);
      // Keeps the comma's position, so a trailing comma is reported there and not at the bracket
      // after it.
      const size_t comma = index_++;
      if (!SkipWhitespace())
        return std::nullopt;
      // With trailing commas allowed, one comma may precede the bracket; "[1,,]" still fails,
      // because the next ParseValue() meets a comma.
      if (!AtEnd() && Peek() == ']') {
        if (!Allows(JSON_ALLOW_TRAILING_COMMAS))
          return Fail(kTrailingComma, comma);
        ++index_;
        return Value(std::move(list));
      }
    }
  }

  std::optional<Value> ParseDictionary(size_t depth) {
    if (depth > max_depth_)
      return Fail(kTooMuchNesting, index_);
    ++index_;  // '{'
    Value::Dict dict;
    if (!SkipWhitespace())
      return std::nullopt;
    if (!AtEnd() && Peek() == '}') {
      ++index_;
      return Value(std::move(dict));
    }
    while (true) {
      // Both ways into the loop, after the brace and after a comma, can have run out of input, and
      // Peek() needs a byte.
      if (AtEnd())
        return Fail(kSyntaxError, index_);
      if (Peek() != '"')
        return Fail(kUnquotedDictionaryKey, index_);
      std::string key;
      if (!ParseString(&key))
        return std::nullopt;
      if (!SkipWhitespace())
        return std::nullopt;
      if (AtEnd() || Peek() != ':')
        return Fail(kSyntaxError, index_);
      ++index_;
      std::optional<Value> member = ParseValue(depth);
      if (!member)
        return std::nullopt;
      // A repeated key keeps the last value.
      dict.Set(key, std::move(*member));
      if (!SkipWhitespace())
        return std::nullopt;
      if (AtEnd())
        return Fail(kSyntaxError, index_);
      if (Peek() == '}') {
        ++index_;
        return Value(std::move(dict));
      }
      if (Peek() != ',')
        return Fail(kSyntaxError, index_);
      const size_t comma = index_++;
      if (!SkipWhitespace())
        return std::nullopt;
      if (!AtEnd() && Peek() == '}') {
        if (!Allows(JSON_ALLOW_TRAILING_COMMAS))
          return Fail(kTrailingComma, comma);
        ++index_;
        return Value(std::move(dict));
      }
    }
  }

  // Reads four hex digits at `index_`; -1 when they are not there.
  int ReadHex4() {
    // index_ does not exceed the size here, so the unsigned subtraction cannot wrap.
    if (input_.size() - index_ < 4)
      return -1;
    // Example: 00E9 gives 0, 0, 14, then 14 * 16 + 9 = 233.
    int value = 0;
    for (int i = 0; i < 4; ++i) {
      const int digit = HexDigitValue(input_[index_ + i]);
      if (digit < 0)
        return -1;
      value = value * 16 + digit;
    }
    index_ += 4;
    return value;
  }

  // After "\u" has been consumed: decodes the escape, joining a surrogate
  // pair written as two escapes. An unpaired surrogate fails, or becomes
  // U+FFFD when replacement is allowed.
  bool ParseUnicodeEscape(size_t escape_start, std::string* out) {
    const int unit = ReadHex4();
    if (unit < 0)
      return FailBool(kInvalidEscape, escape_start);
    base_icu::UChar32 code_point = unit;
    if (code_point >= 0xD800 && code_point <= 0xDBFF) {
      const size_t after_high = index_;
      if (input_.substr(index_, 2) == "\\u") {
        index_ += 2;
        const int low = ReadHex4();
        // A failed read gives -1, which is outside the range and takes the unpaired path.
        if (low >= 0xDC00 && low <= 0xDFFF) {
          // For D83D followed by DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, a single code
          // point.
          WriteUnicodeCharacter(0x10000 + ((code_point - 0xD800) << 10) + (low - 0xDC00), out);
          return true;
        }
        // Not a low surrogate: the second escape is read on its own.
        index_ = after_high;
      }
      if (!Allows(JSON_REPLACE_INVALID_CHARACTERS))
        return FailBool(kInvalidEscape, escape_start);
      WriteUnicodeCharacter(kUnicodeReplacementCharacter, out);
      return true;
    }
    // A low surrogate that arrives here had no high one before it; a proper pair was consumed
    // whole above.
    if (code_point >= 0xDC00 && code_point <= 0xDFFF) {
      if (!Allows(JSON_REPLACE_INVALID_CHARACTERS))
        return FailBool(kInvalidEscape, escape_start);
      code_point = kUnicodeReplacementCharacter;
    }
    WriteUnicodeCharacter(code_point, out);
    return true;
  }

  // Starts on the opening quote and appends to out, which callers pass in empty. On failure out
  // may hold part of the string, and callers drop it.
  bool ParseString(std::string* out) {
    ++index_;  // '"'
    while (true) {
      if (AtEnd())
        return FailBool(kSyntaxError, index_);
      const char c = Peek();
      // char may be signed; without the cast, bytes from 0x80 up would compare as negative and be
      // rejected as control characters.
      const unsigned char byte = static_cast<unsigned char>(c);
      if (c == '"') {
        ++index_;
        return true;
      }
      if (byte < 0x20)
        return FailBool(kControlCharacter, index_);
      if (c == '\\') {
        // Escape errors point at the backslash, not at the character after it.
        const size_t escape_start = index_++;
        if (AtEnd())
          return FailBool(kInvalidEscape, escape_start);
        const char escaped = input_[index_++];
        switch (escaped) {
          case '"':
          case '\\':
          case '/':
            out->push_back(escaped);
            break;
          case 'b':
            out->push_back('\b');
            break;
          case 'f':
            out->push_back('\f');
            break;
          case 'n':
            out->push_back('\n');
            break;
          case 'r':
            out->push_back('\r');
            break;
          case 't':
            out->push_back('\t');
            break;
          case 'u':
            if (!ParseUnicodeEscape(escape_start, out))
              return false;
            break;
          default:
            return FailBool(kInvalidEscape, escape_start);
        }
        continue;
      }
      if (byte < 0x80) {
        out->push_back(c);
        ++index_;
        continue;
      }
      // Bytes from 0x80 up belong to multi-byte sequences, which are copied unchanged once
      // ReadUnicodeCharacter() accepts them.
      const size_t start = index_;
      base_icu::UChar32 code_point;
      const bool valid = ReadUnicodeCharacter(input_.data(), input_.size(), &index_, &code_point);
      ++index_;  // ReadUnicodeCharacter leaves `index_` on the last byte it read.
      if (valid) {
        out->append(input_.substr(start, index_ - start));
      } else if (Allows(JSON_REPLACE_INVALID_CHARACTERS)) {
        // One replacement character stands for all the bytes the failed read consumed.
        WriteUnicodeCharacter(kUnicodeReplacementCharacter, out);
      } else {
        return FailBool(kUnsupportedEncoding, start);
      }
    }
  }

  // Checks the JSON grammar by hand and then lets std::from_chars convert, since from_chars alone
  // would accept forms that JSON forbids, such as "01" or "1.". In "-12.5e3" the integer digits
  // end at index 3, the mantissa at 5 and the number at 7.
  std::optional<Value> ParseNumber() {
    const size_t start = index_;
    if (Peek() == '-')
      ++index_;
    // int: "0" or a non-zero digit followed by digits.
    if (AtEnd() || !IsDigit(Peek()))
      return Fail(kSyntaxError, index_);
    if (Peek() == '0') {
      ++index_;
    } else {
      while (!AtEnd() && IsDigit(Peek()))
        ++index_;
    }
    size_t integer_digits_end = index_;
    // A fraction or an exponent makes the result a double even when its value is whole, as in 1.0
    // or 1e2.
    bool is_integer = true;
    if (!AtEnd() && Peek() == '.') {
      is_integer = false;
      ++index_;
      if (AtEnd() || !IsDigit(Peek()))
        return Fail(kSyntaxError, index_);
      while (!AtEnd() && IsDigit(Peek()))
        ++index_;
    }
    const size_t mantissa_end = index_;
    if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
      is_integer = false;
      ++index_;
      if (!AtEnd() && (Peek() == '+' || Peek() == '-'))
        ++index_;
      if (AtEnd() || !IsDigit(Peek()))
        return Fail(kSyntaxError, index_);
      while (!AtEnd() && IsDigit(Peek()))
        ++index_;
    }
    // "01" and "-01": a leading zero is a number of its own, and a digit
    // right after it is not JSON.
    if (!AtEnd() && IsDigit(Peek()))
      return Fail(kSyntaxError, index_);

    const char* first = input_.data() + start;
    const char* last = input_.data() + index_;
    if (is_integer) {
      // 2147483647 stays an int; 2147483648 overflows and falls through to the double.
      int value = 0;
      const std::from_chars_result result = std::from_chars(first, last, value);
      if (result.ec == std::errc() && result.ptr == last)
        return Value(value);
      // Too large for 32 bits: read it as a double below.
    }
    double value = 0;
    const std::from_chars_result result = std::from_chars(first, last, value);
    if (result.ec == std::errc() && result.ptr == last) {
      if (!std::isfinite(value))
        return Fail(kUnrepresentableNumber, start);
      return Value(value);
    }
    if (result.ec != std::errc::result_out_of_range)
      return Fail(kSyntaxError, start);
    // Out of range both ways: a magnitude below the smallest double reads as
    // zero, one above the largest cannot be represented.
    return UnderflowsToZero(start, integer_digits_end, mantissa_end)
               ? std::optional<Value>(Value(input_[start] == '-' ? -0.0 : 0.0))
               : Fail(kUnrepresentableNumber, start);
  }

  // For a number that does not fit in a double: true when its magnitude is
  // tiny (it underflows), false when it is huge. The decimal exponent of
  // the first significant digit tells which.
  bool UnderflowsToZero(size_t start, size_t integer_end, size_t mantissa_end) const {
    // The number is seen as 0.ddd times ten to the power of order, with a non-zero first digit:
    // "250" has order 3 and "0.025" has order -1. Adding the written exponent, "1e-400" gives 1 -
    // 400 = -399 and reads as zero, while "1e400" gives 401 and is too large.
    size_t digits_start = input_[start] == '-' ? start + 1 : start;
    // Position of the first non-zero digit, relative to the decimal point.
    long long order = 0;
    bool found = false;
    for (size_t i = digits_start; i < integer_end; ++i) {
      if (input_[i] != '0') {
        order = static_cast<long long>(integer_end - i);
        found = true;
        break;
      }
    }
    if (!found) {
      // The + 1 steps over the decimal point. Without a fraction integer_end equals mantissa_end
      // and the loop does not run.
      for (size_t i = integer_end + 1; i < mantissa_end; ++i) {
        if (input_[i] != '0') {
          order = -static_cast<long long>(i - integer_end - 1);
          found = true;
          break;
        }
      }
    }
    // All digits are zero, so the value is zero whatever the exponent says.
    if (!found)
      return true;
    long long exponent = 0;
    size_t i = mantissa_end;
    if (i < index_) {
      ++i;  // 'e' or 'E'
      bool negative = false;
      if (input_[i] == '+' || input_[i] == '-')
        negative = input_[i++] == '-';
      // Up to this cap, one more step of times ten plus a digit still fits in a long long, so a
      // very long exponent cannot overflow.
      constexpr long long kSaturation = std::numeric_limits<long long>::max() / 20;
      for (; i < index_; ++i) {
        exponent = exponent * 10 + (input_[i] - '0');
        if (exponent > kSaturation) {
          exponent = kSaturation;
          break;
        }
      }
      if (negative)
        exponent = -exponent;
    }
    // A sum of zero or less means a magnitude below 1. That coarse test is enough, because only
    // numbers already found to be outside the range of a double get here.
    return order + exponent <= 0;
  }

  const int options_;
  const size_t max_depth_;
  std::string_view input_;
  size_t index_ = 0;
  // Points at one of the message constants above; null means no failure so far.
  const char* error_ = nullptr;
  size_t error_index_ = 0;
};

}  // namespace

// static
std::optional<Value> JSONReader::Read(std::string_view json, int options, size_t max_depth) {
  // A larger limit is a caller's error and stops the program; it is not clamped.
  CHECK_LE(max_depth, internal::kAbsoluteMaxDepth);
  JSONParser parser(options, max_depth);
  return parser.Parse(json);
}

// static
std::optional<Value::Dict> JSONReader::ReadDict(std::string_view json, int options,
                                                size_t max_depth) {
  std::optional<Value> value = Read(json, options, max_depth);
  // Valid JSON whose root is not a dictionary gives the same nullopt as a parse failure.
  if (!value || !value->is_dict())
    return std::nullopt;
  return std::move(*value).TakeDict();
}

// static
JSONReader::Result JSONReader::ReadAndReturnValueWithError(std::string_view json, int options,
                                                           size_t max_depth) {
  CHECK_LE(max_depth, internal::kAbsoluteMaxDepth);
  JSONParser parser(options, max_depth);
  std::optional<Value> value = parser.Parse(json);
  if (!value)
    return unexpected(parser.GetError());
  return std::move(*value);
}

}  // namespace base
