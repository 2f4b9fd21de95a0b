/*
 * Checks JSONReader from the outside, through its static entry points and what they return. Most
 * tests walk a table of inputs and compare the outcome with a value, a rejection or an error
 * position, tracing the current input so that a failure names it. Others cover the nesting limit
 * and a round trip through the JSON writer. The last group reads a corpus from disk, where the
 * file name prefix tells whether a text must parse, must fail or must match a recorded decision;
 * those tests are skipped when the corpus directory is absent.
 */
#include "base/json/json_reader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/json/json_writer.h"

namespace base {
namespace {

// Repeats `open` and `close` `depth` times around `inner`: Nest(2, "[", "1", "]") gives [[1]], and
// depth 0 gives `inner` alone. The closers come out balanced only because each opener here needs
// the same closing text.
std::string Nest(size_t depth, const char* open, const char* inner, const char* close) {
  std::string text;
  for (size_t i = 0; i < depth; ++i)
    text += open;
  text += inner;
  for (size_t i = 0; i < depth; ++i)
    text += close;
  return text;
}

// One text and the value it must parse to. The expected value is a function, so it is built when
// its case is compared and the table itself holds no Value.
struct ValidCase {
  std::string json;
  std::function<Value()> expected;
};

TEST(JSONReaderTest, ReadsValidJson) {
  const ValidCase kCases[] = {
      {"null", [] { return Value(); }},
      {"true", [] { return Value(true); }},
      {" false ", [] { return Value(false); }},
      {"\t\r\n 0\n", [] { return Value(0); }},
      {"\"\"", [] { return Value(""); }},
      {"[]", [] { return Value(Value::List()); }},
      {"{}", [] { return Value(Value::Dict()); }},
      {"[1, \"a\", null, [true], {}]",
       [] {
         return Value(Value::List()
                          .Append(1)
                          .Append("a")
                          .Append(Value())
                          .Append(Value::List().Append(true))
                          .Append(Value::Dict()));
       }},
      {"{\"b\": {\"c\": [1.5]}, \"a\": 1}",
       [] {
         // The text has "b" before "a" while this sets "a" first, so the case also shows that key
         // order plays no part in the comparison.
         return Value(Value::Dict()
                          .Set("a", 1)
                          .Set("b", Value::Dict().Set("c", Value::List().Append(1.5))));
       }},
      // A repeated key keeps the last value.
      {"{\"a\": 1, \"a\": \"two\"}", [] { return Value(Value::Dict().Set("a", "two")); }},
      {"{\"\": 0}", [] { return Value(Value::Dict().Set("", 0)); }},
      // A leading UTF-8 byte-order mark is skipped.
      {"\xEF\xBB\xBF{\"a\":1}", [] { return Value(Value::Dict().Set("a", 1)); }},
      {"\xEF\xBB\xBF 7", [] { return Value(7); }},
  };
  for (const ValidCase& c : kCases) {
    SCOPED_TRACE(c.json);
    std::optional<Value> value = JSONReader::Read(c.json);
    // ASSERT rather than EXPECT, because the next line dereferences the optional. A failure here
    // leaves the whole test, so later cases in the table do not run.
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.expected());
  }
}

// Walks both edges of the 32-bit range: 2147483647 stays an integer and 2147483648 becomes a
// double, likewise -2147483648 and -2147483649. A fraction or exponent makes a double even when
// the number is whole, as in 1.0 or 1e2.
TEST(JSONReaderTest, NumbersThatFitIn32BitsAreIntegers) {
  struct NumberCase {
    const char* json;
    Value::Type type;
    // Held as a double for integer cases too; a double represents each 32-bit integer exactly, so
    // nothing is lost in the comparison.
    double value;
  };
  const NumberCase kCases[] = {
      {"0", Value::Type::INTEGER, 0},
      {"-0", Value::Type::INTEGER, 0},
      {"42", Value::Type::INTEGER, 42},
      {"2147483647", Value::Type::INTEGER, 2147483647.0},
      {"-2147483648", Value::Type::INTEGER, -2147483648.0},
      {"2147483648", Value::Type::DOUBLE, 2147483648.0},
      {"-2147483649", Value::Type::DOUBLE, -2147483649.0},
      {"100000000000000000000", Value::Type::DOUBLE, 1e20},
      {"1.0", Value::Type::DOUBLE, 1.0},
      {"-0.0", Value::Type::DOUBLE, -0.0},
      {"1e2", Value::Type::DOUBLE, 100.0},
      {"1E+2", Value::Type::DOUBLE, 100.0},
      {"25e-1", Value::Type::DOUBLE, 2.5},
      {"0.5", Value::Type::DOUBLE, 0.5},
      {"1718000000123.456", Value::Type::DOUBLE, 1718000000123.456},
      {"1.7976931348623157e308", Value::Type::DOUBLE, 1.7976931348623157e308},
      {"5e-324", Value::Type::DOUBLE, 5e-324},
      // Too small for a double: reads as zero, keeping the sign.
      {"123e-10000000", Value::Type::DOUBLE, 0.0},
      {"-1e-400", Value::Type::DOUBLE, -0.0},
      {"0.0000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000001",
       Value::Type::DOUBLE, 0.0},
  };
  for (const NumberCase& c : kCases) {
    SCOPED_TRACE(c.json);
    std::optional<Value> value = JSONReader::Read(c.json);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->type(), c.type);
    EXPECT_EQ(value->GetDouble(), c.value);
    // 0.0 == -0.0 is true, so the equality above cannot tell the zeros apart; the sign bit can.
    // "-0" is an integer and has no negative zero, so its expected value is plain 0, while "-0.0"
    // and "-1e-400" must keep the sign.
    EXPECT_EQ(std::signbit(value->GetDouble()), std::signbit(c.value));
  }
}

TEST(JSONReaderTest, RejectsWhatStrictJsonRejects) {
  // Elements are std::string because some inputs hold a NUL byte. The explicit length keeps it:
  // std::string("[1]\0", 4) has four characters, where a plain literal would stop after "[1]" and
  // turn into valid JSON.
  const std::string kCases[] = {
      "",
      " ",
      "\xEF\xBB\xBF",
      "\xEF\xBB\xBF\xEF\xBB\xBF{}",  // One mark only.
      " \xEF\xBB\xBF{}",             // Only at the very start.
      "[1,]",
      "{\"a\":1,}",
      "[,1]",
      "[1,,2]",
      "/* comment */ 1",
      "1 // comment",
      "[1] x",
      "[1][2]",
      "[1 2]",
      "{\"a\" 1}",
      "{\"a\":}",
      "{a: 1}",
      "{'a': 1}",
      "{1: 1}",
      "['a']",
      "[01]",
      "[-01]",
      "[1.]",
      "[.5]",
      "[+1]",
      "[-]",
      "[1e]",
      "[1e+]",
      "[2.e3]",
      "[0x10]",
      "[1e400]",
      "[-1e400]",
      "NaN",
      "Infinity",
      "[-Infinity]",
      "True",
      "nul",
      "[truex]",
      "\"abc",
      "[",
      "{",
      "]",
      "\f1",
      "\v1",
      std::string("[1]\0", 4),
      std::string("\"a\0b\"", 5),
      "\"tab\there\"",
      "\"line\nbreak\"",
      "\"\\x41\"",
      "\"\\a\"",
      "\"\\u12\"",
      "\"\\u12G4\"",
      "\"\\\"",
      "\"\\uD800\"",
      "\"\\uDC00\"",
      "\"\\uD800\\u0041\"",
      "\"\\uD800\\uD800\"",
      "\"\xFF\"",
      "\"\xC0\xAF\"",
      "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"",
      "\"\xE2\x82\"",
      "[\xE2\x80\xA8]",
  };
  for (const std::string& json : kCases) {
    // PrintToString escapes control and non-ASCII bytes, which would otherwise make the trace of
    // these inputs hard to read.
    SCOPED_TRACE(testing::PrintToString(json));
    EXPECT_EQ(JSONReader::Read(json), std::nullopt);
    // The variant that reports errors has to agree with Read() on each rejected text.
    EXPECT_FALSE(JSONReader::ReadAndReturnValueWithError(json).has_value());
  }
}

TEST(JSONReaderTest, StringEscapesAndUtf8) {
  const std::pair<std::string, std::string> kCases[] = {
      {"\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"", "\"\\/\b\f\n\r\t"},
      {"\"\\u0000\"", std::string("\0", 1)},
      {"\"\\u0041\\u00e9\\u00E9\"", "A\xC3\xA9\xC3\xA9"},
      {"\"\\u2028\"", "\xE2\x80\xA8"},
      {"\"\\uFFFF\"", "\xEF\xBF\xBF"},
      {"\"\\uD834\\uDD1E\"", "\xF0\x9D\x84\x9E"},
      {"\"\\uDBFF\\uDFFF\"", "\xF4\x8F\xBF\xBF"},
      {"\"caf\xC3\xA9 \xF0\x9F\x98\x80\"", "caf\xC3\xA9 \xF0\x9F\x98\x80"},
      {"\"\x7F\"", "\x7F"},
      {"\"a/*b*/c\"", "a/*b*/c"},
  };
  for (const auto& [json, expected] : kCases) {
    SCOPED_TRACE(json);
    std::optional<Value> value = JSONReader::Read(json);
    ASSERT_TRUE(value.has_value());
    // Checked first so that GetString() is called only on a string.
    ASSERT_TRUE(value->is_string());
    EXPECT_EQ(value->GetString(), expected);
  }
}

// Each input is read twice: with the default options, where it must fail, and with its option,
// where it must give the expected value. That proves that the option itself makes the difference.
TEST(JSONReaderTest, RelaxationOptions) {
  struct OptionCase {
    std::string json;
    int options;
    std::function<Value()> expected;
  };
  const OptionCase kCases[] = {
      {"[1,]", JSON_ALLOW_TRAILING_COMMAS, [] { return Value(Value::List().Append(1)); }},
      {"{\"a\":1 , }", JSON_ALLOW_TRAILING_COMMAS,
       [] { return Value(Value::Dict().Set("a", 1)); }},
      {"/* c */ [1, // d\n 2]", JSON_ALLOW_COMMENTS,
       [] { return Value(Value::List().Append(1).Append(2)); }},
      {"\"a\xFF" "b\"", JSON_REPLACE_INVALID_CHARACTERS, [] { return Value("a\xEF\xBF\xBD" "b"); }},
      {"\"\\uD800\"", JSON_REPLACE_INVALID_CHARACTERS, [] { return Value("\xEF\xBF\xBD"); }},
      {"\"\\uDC00x\"", JSON_REPLACE_INVALID_CHARACTERS, [] { return Value("\xEF\xBF\xBDx"); }},
      {"\"\\uD800\\u0041\"", JSON_REPLACE_INVALID_CHARACTERS,
       [] { return Value("\xEF\xBF\xBD" "A"); }},
      {"\"\\uD800\\uD834\\uDD1E\"", JSON_REPLACE_INVALID_CHARACTERS,
       [] { return Value("\xEF\xBF\xBD\xF0\x9D\x84\x9E"); }},
  };
  for (const OptionCase& c : kCases) {
    SCOPED_TRACE(c.json);
    EXPECT_EQ(JSONReader::Read(c.json), std::nullopt);  // Not without the option.
    std::optional<Value> value = JSONReader::Read(c.json, c.options);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, c.expected());
  }
  // Options relax only what they name.
  EXPECT_EQ(JSONReader::Read("[1,]", JSON_ALLOW_COMMENTS), std::nullopt);
  EXPECT_EQ(JSONReader::Read("/**/1", JSON_ALLOW_TRAILING_COMMAS), std::nullopt);
  // The option covers a single comma after the last element; a second one is still an error.
  EXPECT_EQ(JSONReader::Read("[1,,]", JSON_ALLOW_TRAILING_COMMAS), std::nullopt);
  // Allowing comments does not excuse one that is never closed.
  EXPECT_EQ(JSONReader::Read("/* open 1", JSON_ALLOW_COMMENTS), std::nullopt);
}

// Tries each shape at the limit and one level past it, so an off-by-one in either direction shows.
TEST(JSONReaderTest, NestingLimit) {
  struct Shape {
    const char* name;
    const char* open;
    const char* inner;
    const char* close;
  };
  // The empty lists show that the innermost brackets count as a level even with nothing inside
  // them.
  const Shape kShapes[] = {
      {"lists", "[", "1", "]"},
      {"empty lists", "[", "", "]"},
      {"dicts", "{\"k\":", "1", "}"},
  };
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    EXPECT_TRUE(JSONReader::Read(Nest(200, shape.open, shape.inner, shape.close), 0, 200));
    EXPECT_FALSE(JSONReader::Read(Nest(201, shape.open, shape.inner, shape.close), 0, 200));
    // The default limit is 200 too.
    EXPECT_TRUE(JSONReader::Read(Nest(200, shape.open, shape.inner, shape.close)));
    EXPECT_FALSE(JSONReader::Read(Nest(201, shape.open, shape.inner, shape.close)));
    // A limit below the default shows that the argument is honoured, not just the built-in value.
    EXPECT_TRUE(JSONReader::Read(Nest(5, shape.open, shape.inner, shape.close), 0, 5));
    EXPECT_FALSE(JSONReader::Read(Nest(6, shape.open, shape.inner, shape.close), 0, 5));
  }
  // Mixed nesting counts lists and dictionaries alike.
  std::string mixed;
  // Each round opens a list and a dictionary, so 100 rounds make exactly 200 levels. The text
  // parses as it stands, and one more list around it makes 201 and fails.
  for (int i = 0; i < 100; ++i)
    mixed += "[{\"k\":";
  mixed += "0";
  for (int i = 0; i < 100; ++i)
    mixed += "}]";
  EXPECT_TRUE(JSONReader::Read(mixed));
  EXPECT_FALSE(JSONReader::Read("[" + mixed + "]"));
  // Scalars need no depth.
  EXPECT_TRUE(JSONReader::Read("1", 0, 0));
  // Even an empty list takes one level, so a limit of 0 leaves room for scalars only.
  EXPECT_FALSE(JSONReader::Read("[]", 0, 0));

  // No white space stands between the brackets, so column 201 is the 201st opening bracket:
  // parsing stops at the first one over the limit, before any closing bracket is read.
  JSONReader::Result result = JSONReader::ReadAndReturnValueWithError(Nest(201, "[", "", "]"));
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message, "Line: 1, column: 201, Too much nesting.");

  // Hostile depth ends quietly, without exhausting the stack.
  EXPECT_FALSE(JSONReader::Read(std::string(1000000, '[')));
}

// Pins the exact position and wording, so a change to either shows up here.
TEST(JSONReaderTest, ErrorsTellWhereAndWhat) {
  struct ErrorCase {
    std::string json;
    int line;
    int column;
    const char* message;
  };
  // Columns count bytes from 1 and start again on each line. In the "tru" case the second line has
  // two spaces, "a" in columns 3 to 5, a colon and a space, so the error is at 8, where the bad
  // word begins. An overflowing number is likewise reported at its first character, a bad escape
  // at its backslash, and a forbidden trailing comma at the comma itself.
  const ErrorCase kCases[] = {
      {"", 1, 1, "Syntax error."},
      {"[1,]", 1, 3, "Trailing comma not allowed."},
      {"{\n  \"a\": tru\n}", 2, 8, "Syntax error."},
      {"{\n\n  x: 1}", 3, 3, "Dictionary keys must be quoted."},
      {"[1] 2", 1, 5, "Unexpected data after root element."},
      {"[\"\\q\"]", 1, 3, "Invalid escape sequence."},
      {"[\"\\uD800\"]", 1, 3, "Invalid escape sequence."},
      {"[\"a\xFF\"]", 1, 4, "Unsupported encoding. JSON must be UTF-8."},
      {"[\"a\tb\"]", 1, 4, "Unescaped control character in string."},
      {"[1e999]", 1, 2, "Number cannot be represented."},
      {"[@]", 1, 2, "Unexpected token."},
  };
  for (const ErrorCase& c : kCases) {
    SCOPED_TRACE(c.json);
    JSONReader::Result result = JSONReader::ReadAndReturnValueWithError(c.json);
    ASSERT_FALSE(result.has_value());
    // The conversion to bool has to agree with has_value().
    EXPECT_FALSE(static_cast<bool>(result));
    EXPECT_EQ(result.error().line, c.line);
    EXPECT_EQ(result.error().column, c.column);
    // Rebuilds the full message from the expected numbers, so the position inside the text and the
    // separate fields cannot drift apart.
    EXPECT_EQ(result.error().message, "Line: " + std::to_string(c.line) + ", column: " +
                                          std::to_string(c.column) + ", " + c.message);
  }

  // The success side of the result: it can be tested, looked into through -> and emptied by
  // moving.
  JSONReader::Result ok = JSONReader::ReadAndReturnValueWithError("{\"a\": [1]}");
  ASSERT_TRUE(ok.has_value());
  EXPECT_TRUE(ok->is_dict());
  // Calling value() on an rvalue lets the parsed value be moved out; `ok` is not used after this.
  Value taken = std::move(ok).value();
  EXPECT_EQ(taken.GetDict().FindList("a")->size(), 1u);
}

// The first four rejected texts are valid JSON of another type, the last two are not JSON at all.
// ReadDict() gives nullopt for both kinds, so a caller cannot tell them apart from the result.
TEST(JSONReaderTest, ReadDictKeepsOnlyObjects) {
  std::optional<Value::Dict> dict = JSONReader::ReadDict("{\"url\": \"https://a/\"}", 0, 200);
  ASSERT_TRUE(dict.has_value());
  EXPECT_EQ(*dict->FindString("url"), "https://a/");
  for (const char* json : {"[]", "\"{}\"", "1", "null", "", "{"}) {
    SCOPED_TRACE(json);
    EXPECT_EQ(JSONReader::ReadDict(json, 0, 200), std::nullopt);
  }
}

TEST(JSONReaderTest, ValuesRoundTripThroughText) {
  // Values picked to strain the writer as well as the reader: a whole double that could turn into
  // an integer, a large magnitude, characters that need escaping, a control character, an empty
  // key, and empty containers inside others.
  Value original(
      Value::Dict()
          .Set("int", -17)
          .Set("double", 0.1)
          .Set("big", 1e300)
          .Set("whole", 4.0)
          .Set("text", "quote\" back\\ nl\n <tag> \xE2\x80\xA8 \xF0\x9F\x98\x80 \x01")
          .Set("list", Value::List().Append(Value()).Append(false).Append(Value::List()))
          .Set("nested.key", Value::Dict().Set("", Value::Dict())));
  // Compact and pretty-printed text must read back alike. The pretty form adds spaces, indentation
  // and a final newline, which strict parsing has to accept as white space.
  for (int options : {0, static_cast<int>(JSONWriter::OPTIONS_PRETTY_PRINT)}) {
    SCOPED_TRACE(options);
    std::optional<std::string> json = WriteJsonWithOptions(original, options);
    ASSERT_TRUE(json.has_value());
    std::optional<Value> back = JSONReader::Read(*json);
    // Prints the written text on failure, which shows whether the writer or the reader went wrong.
    ASSERT_TRUE(back.has_value()) << *json;
    EXPECT_EQ(*back, original);
    // A whole double stays a double.
    EXPECT_TRUE(back->GetDict().Find("whole")->is_double());
  }
}

// The public JSONTestSuite corpus (github.com/nst/JSONTestSuite).
class JSONTestSuiteTest : public testing::Test {
 protected:
  // The root directory is a macro, so it is fixed when the test is built, not looked up at run
  // time.
  static std::filesystem::path Dir() {
    return std::filesystem::path(VORN_SHARED_TESTDATA_DIR) / "json-test-suite" / "test_parsing";
  }

  // Binary mode keeps the bytes as they are on platforms that translate line endings in text mode.
  // The corpus has files in UTF-16 and with broken UTF-8, so nothing may be converted. A file that
  // cannot be opened comes back as an empty string.
  static std::string ReadBinary(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }

  // GTEST_SKIP() in SetUp() keeps the test body from running, so a checkout without the corpus
  // reports these tests as skipped, not failed.
  void SetUp() override {
    if (!std::filesystem::is_directory(Dir()))
      GTEST_SKIP() << "JSONTestSuite not present at " << Dir();
  }

  // File names starting with `prefix`, sorted.
  static std::vector<std::filesystem::path> Files(const std::string& prefix) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Dir())) {
      const std::string name = entry.path().filename().string();
      // With position 0, rfind() can match only at the start of the name, so this is a prefix test
      // that does not scan the rest.
      if (name.rfind(prefix, 0) == 0 && entry.path().extension() == ".json")
        files.push_back(entry.path());
    }
    // Directory iteration has no specified order; sorting makes failures appear in the same order
    // on each run.
    std::sort(files.begin(), files.end());
    return files;
  }
};

TEST_F(JSONTestSuiteTest, AcceptsEveryYFile) {
  std::vector<std::filesystem::path> files = Files("y_");
  // Without this, a corpus directory with no matching files would let the loop pass without
  // checking anything.
  ASSERT_FALSE(files.empty());
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    JSONReader::Result result = JSONReader::ReadAndReturnValueWithError(ReadBinary(path));
    // error() is asked for its message only when there is no value.
    EXPECT_TRUE(result.has_value()) << (result.has_value() ? "" : result.error().message);
  }
}

// Uses Read() with the default options, so the relaxations stay off and only strict parsing is
// judged.
TEST_F(JSONTestSuiteTest, RejectsEveryNFile) {
  std::vector<std::filesystem::path> files = Files("n_");
  ASSERT_FALSE(files.empty());
  for (const auto& path : files) {
    SCOPED_TRACE(path.filename().string());
    EXPECT_EQ(JSONReader::Read(ReadBinary(path)), std::nullopt);
  }
}

// What this reader decides for each implementation-defined case, so a change
// of behaviour shows here.
TEST_F(JSONTestSuiteTest, ImplementationDefinedFilesDecideAsRecorded) {
  // File name to decision, true meaning that the reader accepts the text. The test checks both
  // ways: each "i_" file needs an entry here, and each entry needs its file.
  const std::map<std::string, bool> kAccepted = {
      // Magnitudes below the smallest double read as zero; above the largest
      // they cannot be represented and fail.
      {"i_number_double_huge_neg_exp.json", true},
      {"i_number_huge_exp.json", false},
      {"i_number_neg_int_huge_exp.json", false},
      {"i_number_pos_double_huge_exp.json", false},
      {"i_number_real_neg_overflow.json", false},
      {"i_number_real_pos_overflow.json", false},
      {"i_number_real_underflow.json", true},
      // Integers beyond 32 bits become doubles.
      {"i_number_too_big_neg_int.json", true},
      {"i_number_too_big_pos_int.json", true},
      {"i_number_very_big_negative_int.json", true},
      // Unpaired \u surrogate escapes are invalid escapes.
      {"i_object_key_lone_2nd_surrogate.json", false},
      {"i_string_1st_surrogate_but_2nd_missing.json", false},
      {"i_string_1st_valid_surrogate_2nd_invalid.json", false},
      {"i_string_incomplete_surrogate_and_escape_valid.json", false},
      {"i_string_incomplete_surrogate_pair.json", false},
      {"i_string_incomplete_surrogates_escape_valid.json", false},
      {"i_string_invalid_lonely_surrogate.json", false},
      {"i_string_invalid_surrogate.json", false},
      {"i_string_inverted_surrogates_U+1D11E.json", false},
      {"i_string_lone_second_surrogate.json", false},
      // JSON must be well-formed UTF-8: other encodings and broken
      // sequences fail.
      {"i_string_UTF-16LE_with_BOM.json", false},
      {"i_string_UTF-8_invalid_sequence.json", false},
      {"i_string_UTF8_surrogate_U+D800.json", false},
      {"i_string_invalid_utf-8.json", false},
      {"i_string_iso_latin_1.json", false},
      {"i_string_lone_utf8_continuation_byte.json", false},
      {"i_string_not_in_unicode_range.json", false},
      {"i_string_overlong_sequence_2_bytes.json", false},
      {"i_string_overlong_sequence_6_bytes.json", false},
      {"i_string_overlong_sequence_6_bytes_null.json", false},
      {"i_string_truncated-utf-8.json", false},
      {"i_string_utf16BE_no_BOM.json", false},
      {"i_string_utf16LE_no_BOM.json", false},
      // Deeper than the limit of 200.
      {"i_structure_500_nested_arrays.json", false},
      // A UTF-8 byte-order mark is skipped.
      {"i_structure_UTF-8_BOM_empty_object.json", true},
  };
  std::vector<std::filesystem::path> files = Files("i_");
  ASSERT_FALSE(files.empty());
  // Collects the names found on disk for the reverse check after the loop.
  std::set<std::string> seen;
  for (const auto& path : files) {
    const std::string name = path.filename().string();
    SCOPED_TRACE(name);
    seen.insert(name);
    const bool accepted = JSONReader::Read(ReadBinary(path)).has_value();
    auto it = kAccepted.find(name);
    // A file without an entry is a failure that states what the reader does, so the decision can
    // be recorded. The loop goes on, so one run lists all such files.
    if (it == kAccepted.end()) {
      ADD_FAILURE() << "no recorded decision; this reader " << (accepted ? "accepts" : "rejects")
                    << " it";
      continue;
    }
    EXPECT_EQ(accepted, it->second);
  }
  // Catches entries left behind when a corpus file is renamed or removed.
  for (const auto& [name, accepted] : kAccepted)
    EXPECT_TRUE(seen.count(name)) << name << " is recorded but not in the corpus";
}

}  // namespace
}  // namespace base
