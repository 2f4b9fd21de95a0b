/*
 * Turns a value tree into JSON text, compact or indented. The static entry points clear the
 * output, build a short-lived writer over it and visit the root; the BuildJSONString overloads
 * then call each other down the tree, appending as they go. Containers share one counter of open
 * levels, which enforces the depth limit, while the `depth` argument serves indentation only. A
 * failure makes the result false but does not undo text already appended; the optional-returning
 * functions drop that text.
 */
#include "base/json/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/strings/utf_string_conversion_utils.h"

namespace base {

namespace {

constexpr char kPrettyPrintLineEnding[] = "\n";

// Writes `text` with its quotes, for both string values and dictionary keys. Each sequence that
// does not decode becomes one U+FFFD, so bad input never makes this fail.
void AppendEscapedString(std::string_view text, std::string* out) {
  out->push_back('"');
  size_t index = 0;
  while (index < text.size()) {
    const size_t start = index;
    base_icu::UChar32 code_point;
    const bool valid = ReadUnicodeCharacter(text.data(), text.size(), &index, &code_point);
    ++index;  // ReadUnicodeCharacter leaves `index` on the last byte it read.
    if (!valid) {
      WriteUnicodeCharacter(kUnicodeReplacementCharacter, out);
      continue;
    }
    switch (code_point) {
      case '\b':
        out->append("\\b");
        break;
      case '\f':
        out->append("\\f");
        break;
      case '\n':
        out->append("\\n");
        break;
      case '\r':
        out->append("\\r");
        break;
      case '\t':
        out->append("\\t");
        break;
      case '\\':
        out->append("\\\\");
        break;
      case '"':
        out->append("\\\"");
        break;
      // Keeps the text safe to embed in an HTML <script> block.
      case '<':
        out->append("\\u003C");
        break;
      // Valid in JSON but line terminators in older JavaScript.
      case 0x2028:
        out->append("\\u2028");
        break;
      case 0x2029:
        out->append("\\u2029");
        break;
      default:
        if (code_point < 0x20) {
          char escape[8];
          std::snprintf(escape, sizeof(escape), "\\u%04X", static_cast<unsigned>(code_point));
          out->append(escape);
        } else {
          // Copies the character's source bytes from `start` up to `index`, with no need to encode
          // it again.
          out->append(text.substr(start, index - start));
        }
        break;
    }
  }
  out->push_back('"');
}

// The shortest digits that read back to `value`, laid out as JavaScript's
// Number-to-string does: plain notation for magnitudes in [1e-6, 1e21),
// exponent notation ("1e+21", "1.5e-7") outside, "0" for both zeros.
std::string FormatDouble(double value) {
  if (value == 0)
    return "0";
  char buffer[64];
  // Without a precision argument, to_chars gives the shortest digits that read back exactly. The
  // longest such text, like -1.7976931348623157e+308, is well under 64 characters.
  std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::scientific);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));

  std::string out;
  if (text.front() == '-') {
    out.push_back('-');
    text.remove_prefix(1);
  }
  const size_t e = text.find('e');
  std::string digits;
  for (char c : text.substr(0, e)) {
    if (c != '.')
      digits.push_back(c);
  }
  // atoi copes with the sign and leading zeros: 1.5e-07 gives digits "15" and exponent -7, so n is
  // -6 and the last branch writes 1.5e-7.
  const int exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
  const int k = static_cast<int>(digits.size());
  const int n = exponent + 1;  // Position of the decimal point after digit 0.

  // Whole numbers, padded with zeros: 1e20 has k = 1 and n = 21, so 20 zeros follow the 1. For
  // 1e21 n is 22, which goes to exponent notation.
  if (k <= n && n <= 21) {
    out.append(digits);
    out.append(static_cast<size_t>(n - k), '0');
  } else if (0 < n && n <= 21) {
    // The point falls inside the digits: 12.5 has digits "125" and n = 2.
    out.append(digits, 0, static_cast<size_t>(n));
    out.push_back('.');
    out.append(digits, static_cast<size_t>(n));
  } else if (-6 < n && n <= 0) {
    // 0.001 has digit "1" and n = -2, so two zeros follow the point.
    out.append("0.");
    out.append(static_cast<size_t>(-n), '0');
    out.append(digits);
  } else {
    out.push_back(digits[0]);
    if (k > 1) {
      out.push_back('.');
      out.append(digits, 1);
    }
    out.push_back('e');
    out.push_back(n - 1 >= 0 ? '+' : '-');
    out.append(std::to_string(std::abs(n - 1)));
  }
  return out;
}

}  // namespace

// static
bool JSONWriter::Write(ValueView node, std::string* json, size_t max_depth) {
  return WriteWithOptions(node, 0, json, max_depth);
}

// static
bool JSONWriter::WriteWithOptions(ValueView node, int options, std::string* json,
                                  size_t max_depth) {
  json->clear();
  JSONWriter writer(options, json, max_depth);
  bool result =
      node.Visit([&writer](const auto& value) { return writer.BuildJSONString(value, 0); });
  // The line ending is added even when writing failed.
  if (writer.pretty_print_)
    json->append(kPrettyPrintLineEnding);
  return result;
}

JSONWriter::JSONWriter(int options, std::string* json, size_t max_depth)
    : omit_binary_values_((options & OPTIONS_OMIT_BINARY_VALUES) != 0),
      pretty_print_((options & OPTIONS_PRETTY_PRINT) != 0),
      max_depth_(max_depth),
      json_string_(json) {}

// Scalars are written here and need no depth; lists and dictionaries go to their own overloads,
// which check the limit.
bool JSONWriter::BuildJSONString(const Value& node, size_t depth) {
  switch (node.type()) {
    case Value::Type::NONE:
      json_string_->append("null");
      return true;
    case Value::Type::BOOLEAN:
      json_string_->append(node.GetBool() ? "true" : "false");
      return true;
    case Value::Type::INTEGER:
      json_string_->append(std::to_string(node.GetInt()));
      return true;
    case Value::Type::DOUBLE: {
      const double value = node.GetDouble();
      // JSON has no spelling for these.
      if (!std::isfinite(value))
        return false;
      // 4.0 comes back as "4" and is written "4.0"; "1e+21" already has an exponent and stays.
      std::string real = FormatDouble(value);
      // A decimal point or exponent makes the text read back as a double,
      // not as an integer.
      if (real.find_first_of(".eE") == std::string::npos)
        real.append(".0");
      json_string_->append(real);
      return true;
    }
    case Value::Type::STRING:
      AppendEscapedString(node.GetString(), json_string_);
      return true;
    case Value::Type::BINARY:
      // Nothing is written either way; the option decides whether that counts as success.
      return omit_binary_values_;
    case Value::Type::DICT:
      return BuildJSONString(node.GetDict(), depth);
    case Value::Type::LIST:
      return BuildJSONString(node.GetList(), depth);
  }
  return false;
}

bool JSONWriter::BuildJSONString(const Value::List& node, size_t depth) {
  // Returns before the counter is raised, so it stays balanced. With a limit of 1, [1] is written
  // but the inner list of [[1]] fails.
  if (stack_depth_ >= max_depth_)
    return false;
  ++stack_depth_;

  json_string_->push_back('[');
  if (pretty_print_)
    json_string_->push_back(' ');

  bool first_value_has_been_output = false;
  bool result = true;
  for (const Value& value : node) {
    // Skipped before the comma is written, so an omitted element leaves no stray separator.
    if (omit_binary_values_ && value.is_blob())
      continue;
    if (first_value_has_been_output) {
      json_string_->push_back(',');
      if (pretty_print_)
        json_string_->push_back(' ');
    }
    // Elements share the list's indentation: a dictionary inside a list
    // lines its members up one level in from the list's own line.
    if (!BuildJSONString(value, depth))
      result = false;
    first_value_has_been_output = true;
  }

  if (pretty_print_)
    json_string_->push_back(' ');
  json_string_->push_back(']');
  --stack_depth_;
  return result;
}

bool JSONWriter::BuildJSONString(const Value::Dict& node, size_t depth) {
  if (stack_depth_ >= max_depth_)
    return false;
  ++stack_depth_;

  json_string_->push_back('{');
  if (pretty_print_)
    json_string_->append(kPrettyPrintLineEnding);

  bool first_value_has_been_output = false;
  bool result = true;
  // A failed member does not stop the loop; the remaining ones are still written and the closing
  // brace and counter are still handled.
  for (const auto [key, value] : node) {
    if (omit_binary_values_ && value.is_blob())
      continue;
    if (first_value_has_been_output) {
      json_string_->push_back(',');
      if (pretty_print_)
        json_string_->append(kPrettyPrintLineEnding);
    }
    if (pretty_print_)
      IndentLine(depth + 1);
    AppendEscapedString(key, json_string_);
    json_string_->push_back(':');
    if (pretty_print_)
      json_string_->push_back(' ');
    if (!BuildJSONString(value, depth + 1))
      result = false;
    first_value_has_been_output = true;
  }

  if (pretty_print_) {
    // An empty dictionary already has the newline after its opening brace, so a second would leave
    // a blank line.
    if (first_value_has_been_output)
      json_string_->append(kPrettyPrintLineEnding);
    IndentLine(depth);
  }
  json_string_->push_back('}');
  --stack_depth_;
  return result;
}

void JSONWriter::IndentLine(size_t depth) {
  // Three spaces a level, so depth 2 indents by six.
  json_string_->append(depth * 3, ' ');
}

std::optional<std::string> WriteJson(ValueView node, size_t max_depth) {
  return WriteJsonWithOptions(node, 0, max_depth);
}

std::optional<std::string> WriteJsonWithOptions(ValueView node, uint32_t options,
                                                size_t max_depth) {
  std::string json;
  // Partial text from a failed write is discarded here, so callers get complete JSON or nullopt.
  if (!JSONWriter::WriteWithOptions(node, static_cast<int>(options), &json, max_depth))
    return std::nullopt;
  return json;
}

}  // namespace base
