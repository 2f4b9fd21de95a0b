/*
 * Pins the exact text that JSON writing must produce. Most tests build a value, write it through
 * JSONWriter or its WriteJson wrappers, and compare the whole string; wherever failure is
 * expected, the wrappers must give nullopt. The tables run under SCOPED_TRACE so that a mismatch
 * names its row. Two tests on doubles and a final one on whole documents also go through
 * JSONReader, so a failure there can come from either side. The tests share no state beyond the
 * Nested helper.
 */
#include "base/json/json_writer.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/json/json_reader.h"

namespace base {
namespace {

// One value with both of its expected texts. `make` is called once per case, and that single value
// is then written four times, so writing must leave it unchanged.
struct WriteCase {
  const char* name;
  std::function<Value()> make;
  const char* compact;
  const char* pretty;
};

// Wraps the integer 0 in `depth` containers, from the inside out: Nested(2, false) is [[0]] and
// Nested(2, true) is {"k":{"k":0}}. With depth 0 the bare integer comes back, which lets the limit
// tests cover a scalar.
Value Nested(size_t depth, bool dicts) {
  Value value(0);
  for (size_t i = 0; i < depth; ++i) {
    if (dicts)
      value = Value(Value::Dict().Set("k", std::move(value)));
    else
      value = Value(Value::List().Append(std::move(value)));
  }
  return value;
}

TEST(JSONWriterTest, CompactAndPrettyLayouts) {
  const WriteCase kCases[] = {
      {"null", [] { return Value(); }, "null", "null\n"},
      {"true", [] { return Value(true); }, "true", "true\n"},
      {"false", [] { return Value(false); }, "false", "false\n"},
      {"int", [] { return Value(-42); }, "-42", "-42\n"},
      {"int min", [] { return Value(std::numeric_limits<int>::min()); }, "-2147483648",
       "-2147483648\n"},
      {"string", [] { return Value("hi"); }, "\"hi\"", "\"hi\"\n"},
      {"empty dict", [] { return Value(Value::Dict()); }, "{}", "{\n}\n"},
      {"empty list", [] { return Value(Value::List()); }, "[]", "[  ]\n"},
      {"list", [] { return Value(Value::List().Append(1).Append("a").Append(Value())); },
       "[1,\"a\",null]", "[ 1, \"a\", null ]\n"},
      {"dict sorted",
       [] { return Value(Value::Dict().Set("b", 1).Set("a", 2.5).Set("c", false)); },
       "{\"a\":2.5,\"b\":1,\"c\":false}",
       "{\n   \"a\": 2.5,\n   \"b\": 1,\n   \"c\": false\n}\n"},
      {"nested dicts",
       [] {
         // Three dictionary levels put "x" behind nine spaces, and each closing brace returns to
         // the indent of the line that opened it.
         return Value(Value::Dict().Set("o", Value::Dict().Set("i", Value::Dict().Set("x", 1))));
       },
       "{\"o\":{\"i\":{\"x\":1}}}",
       "{\n   \"o\": {\n      \"i\": {\n         \"x\": 1\n      }\n   }\n}\n"},
      {"dict in list",
       [] { return Value(Value::List().Append(Value::Dict().Set("a", 1)).Append(2)); },
       "[{\"a\":1},2]", "[ {\n   \"a\": 1\n}, 2 ]\n"},
      {"dict in list in dict",
       [] {
         // Lists add no indent of their own: "a" sits inside two dictionaries and one list, yet
         // gets six spaces, not nine.
         return Value(
             Value::Dict().Set("l", Value::List().Append(Value::Dict().Set("a", Value::List()))));
       },
       "{\"l\":[{\"a\":[]}]}", "{\n   \"l\": [ {\n      \"a\": [  ]\n   } ]\n}\n"},
      {"empty containers inside",
       [] { return Value(Value::Dict().Set("d", Value::Dict()).Set("l", Value::List())); },
       "{\"d\":{},\"l\":[]}", "{\n   \"d\": {\n   },\n   \"l\": [  ]\n}\n"},
  };
  for (const WriteCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Value value = c.make();
    // Starts with old text to prove that Write replaces the string instead of appending to it. The
    // pretty call below reuses the same string, still holding the compact text, for the same
    // reason.
    std::string json = "stale";
    EXPECT_TRUE(JSONWriter::Write(value, &json));
    EXPECT_EQ(json, c.compact);
    EXPECT_EQ(WriteJson(value), c.compact);
    EXPECT_TRUE(JSONWriter::WriteWithOptions(value, JSONWriter::OPTIONS_PRETTY_PRINT, &json));
    EXPECT_EQ(json, c.pretty);
    EXPECT_EQ(WriteJsonWithOptions(value, JSONWriter::OPTIONS_PRETTY_PRINT), c.pretty);
  }
}

// The native-messaging host manifest is compared byte for byte with the
// file on disk, so its layout must not drift.
TEST(JSONWriterTest, NativeMessagingManifestGolden) {
  // Members are set in a different order from the expected text, where "allowed_origins" comes
  // first because keys are sorted. Changing the order of these calls therefore leaves the result
  // alone, but renaming a key can move its line.
  Value::Dict manifest;
  manifest.Set("name", "com.vorn.clid");
  manifest.Set("description", "Vorn device CLID helper");
  manifest.Set("path", "/a/b");
  manifest.Set("type", "stdio");
  manifest.Set("allowed_origins", Value::List().Append("chrome-extension://abc/"));
  EXPECT_EQ(WriteJsonWithOptions(manifest, JSONWriter::OPTIONS_PRETTY_PRINT, 200),
            "{\n"
            "   \"allowed_origins\": [ \"chrome-extension://abc/\" ],\n"
            "   \"description\": \"Vorn device CLID helper\",\n"
            "   \"name\": \"com.vorn.clid\",\n"
            "   \"path\": \"/a/b\",\n"
            "   \"type\": \"stdio\"\n"
            "}\n");
}

// The integer 3 stays without a fraction, the double keeps its three decimals, and the empty "id"
// is written as "" rather than dropped.
TEST(JSONWriterTest, RequestRecordIsCompactAndSorted) {
  Value::Dict record = Value::Dict()
                           .Set("window", 3)
                           .Set("id", "")
                           .Set("action", "new")
                           .Set("at", 1718000000123.456);
  EXPECT_EQ(WriteJson(record, 200),
            "{\"action\":\"new\",\"at\":1718000000123.456,\"id\":\"\",\"window\":3}");
}

// Covers escaped, kept and repaired text. The control character row passes an explicit length
// because its first byte is NUL, which would otherwise end the string at once. Some literals are
// split, as in "\xFF" "b", since a hex escape would swallow the following letter as another digit.
// A cut-off but so far valid sequence such as E2 82 gives one U+FFFD, while the bytes of an
// encoded surrogate, ED A0 80, give one each.
TEST(JSONWriterTest, StringEscapes) {
  const std::pair<std::string, std::string> kCases[] = {
      {"plain text", "\"plain text\""},
      {"q\"b\\", "\"q\\\"b\\\\\""},
      {"\b\f\n\r\t", "\"\\b\\f\\n\\r\\t\""},
      {std::string("\x00\x01\x1F", 3), "\"\\u0000\\u0001\\u001F\""},
      {"\x7F", "\"\x7F\""},
      {"a<b>c", "\"a\\u003Cb>c\""},
      {"</script>", "\"\\u003C/script>\""},
      {"/Applications/Vorn Browser.app/x", "\"/Applications/Vorn Browser.app/x\""},
      {"\xE2\x80\xA8|\xE2\x80\xA9", "\"\\u2028|\\u2029\""},
      {"caf\xC3\xA9 \xF0\x9F\x98\x80", "\"caf\xC3\xA9 \xF0\x9F\x98\x80\""},
      {"'single'", "\"'single'\""},
      // Ill-formed UTF-8: one U+FFFD per broken sequence, nothing else lost.
      {"a\xFF" "b", "\"a\xEF\xBF\xBD" "b\""},
      {"\xC3", "\"\xEF\xBF\xBD\""},
      {"\xE2\x82" "x", "\"\xEF\xBF\xBDx\""},
      {"\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // Encoded surrogate.
      {"\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},                   // Overlong '/'.
      {"\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
  };
  for (const auto& [text, expected] : kCases) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(WriteJson(Value(text)), expected);
    // Keys are escaped the same way.
    EXPECT_EQ(WriteJson(Value::Dict().Set(text, 1)), "{" + expected + ":1}");
  }
}

// Fixes where the notation changes: 1e20 is still written in full with ".0", 1e21 takes an
// exponent; 0.000001 stays decimal, 1e-7 does not. Negative zero loses its sign and is written as
// "0.0".
TEST(JSONWriterTest, DoublesAlwaysLookLikeDoubles) {
  const std::pair<double, const char*> kCases[] = {
      {3.0, "3.0"},
      {0.5, "0.5"},
      {-2.5, "-2.5"},
      {0.0, "0.0"},
      {-0.0, "0.0"},
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {100.0, "100.0"},
      {2147483647.0, "2147483647.0"},
      {2147483648.0, "2147483648.0"},
      {1718000000123.456, "1718000000123.456"},
      {1e20, "100000000000000000000.0"},
      {1.2345678901234568e20, "123456789012345680000.0"},
      {1e21, "1e+21"},
      {-1e21, "-1e+21"},
      {1.5e300, "1.5e+300"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {0.000001, "0.000001"},
      {0.0000015, "0.0000015"},
      {1e-7, "1e-7"},
      {1.5e-7, "1.5e-7"},
      {5e-324, "5e-324"},
  };
  for (const auto& [value, expected] : kCases) {
    SCOPED_TRACE(expected);
    std::optional<std::string> json = WriteJson(Value(value));
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(*json, expected);
    // Every written double reads back as the same double.
    std::optional<Value> back = JSONReader::Read(*json);
    ASSERT_TRUE(back.has_value());
    // The ".0" matters here: without it, 3.0 would be written as "3" and could come back as an
    // integer.
    ASSERT_TRUE(back->is_double());
    EXPECT_EQ(back->GetDouble(), value == 0 ? 0.0 : value);
  }
}

// Checks the round trip on values nobody picked by hand, so it compares numbers and not expected
// text.
TEST(JSONWriterTest, ShortestDigitsRoundTripForManyDoubles) {
  // A spread of magnitudes and awkward fractions.
  double value = 1.0000000000000002e-30;
  // The sign flips at each step and two steps multiply the magnitude by about three, so the values
  // run from about 1e-30 to about 1e65.
  for (int i = 0; i < 400; ++i) {
    value *= -1.7320508075688772;
    std::optional<std::string> json = WriteJson(Value(value));
    ASSERT_TRUE(json.has_value());
    std::optional<Value> back = JSONReader::Read(*json);
    ASSERT_TRUE(back.has_value()) << *json;
    EXPECT_EQ(back->GetDouble(), value) << *json;
    if (std::abs(value) > 1e100)
      value = 1.2345e-40;
  }
}

// JSON has no spelling for these values, so a single one makes the whole write fail, whether it
// stands alone, beside a valid member or in a list.
TEST(JSONWriterTest, NonFiniteDoublesFail) {
  const double kValues[] = {std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
  for (double value : kValues) {
    SCOPED_TRACE(value);
    std::string json;
    EXPECT_FALSE(JSONWriter::Write(Value(value), &json));
    EXPECT_EQ(WriteJson(Value(value)), std::nullopt);
    EXPECT_EQ(WriteJson(Value::Dict().Set("ok", 1).Set("at", value)), std::nullopt);
    EXPECT_EQ(WriteJsonWithOptions(Value::List().Append(value), JSONWriter::OPTIONS_PRETTY_PRINT),
              std::nullopt);
  }
}

// Leaving out a binary value must also remove its key and its comma. The list has one on each side
// of the 1, so a comma written too early or too late would show as "[,1]" or "[1,]". An empty blob
// counts as binary too.
TEST(JSONWriterTest, BinaryValuesFailUnlessOmitted) {
  Value::Dict dict = Value::Dict().Set("a", 1).Set("b", Value::BlobStorage{1, 2});
  EXPECT_EQ(WriteJson(dict), std::nullopt);
  EXPECT_EQ(WriteJsonWithOptions(dict, JSONWriter::OPTIONS_OMIT_BINARY_VALUES), "{\"a\":1}");
  Value::List list =
      Value::List().Append(Value::BlobStorage{}).Append(1).Append(Value::BlobStorage{});
  EXPECT_EQ(WriteJsonWithOptions(list, JSONWriter::OPTIONS_OMIT_BINARY_VALUES), "[1]");
}

// Only containers count towards the limit, and the limit itself is still allowed: with 3, [[[0]]]
// is written and [[[[0]]]] fails. Each bound is tried from both sides, for lists and dictionaries.
TEST(JSONWriterTest, NestingDeeperThanTheLimitFails) {
  for (bool dicts : {false, true}) {
    SCOPED_TRACE(dicts ? "dicts" : "lists");
    EXPECT_TRUE(WriteJson(Nested(200, dicts), 200).has_value());
    EXPECT_EQ(WriteJson(Nested(201, dicts), 200), std::nullopt);
    EXPECT_TRUE(WriteJson(Nested(3, dicts), 3).has_value());
    EXPECT_EQ(WriteJson(Nested(4, dicts), 3), std::nullopt);
    EXPECT_TRUE(WriteJson(Nested(0, dicts), 0).has_value());  // A scalar.
    EXPECT_EQ(WriteJson(Nested(1, dicts), 0), std::nullopt);
    // The default limit is 200.
    EXPECT_TRUE(WriteJson(Nested(200, dicts)).has_value());
    EXPECT_EQ(WriteJson(Nested(201, dicts)), std::nullopt);
    EXPECT_EQ(WriteJsonWithOptions(Nested(201, dicts), JSONWriter::OPTIONS_PRETTY_PRINT),
              std::nullopt);
  }
  // Siblings do not add up: depth is nesting, not count.
  Value::List wide;
  // Each inner list reaches depth 2, just at the limit used below. If the depth were not lowered
  // on leaving a list, the second sibling would already count as 3 and fail.
  for (int i = 0; i < 300; ++i)
    wide.Append(Value::List().Append(i));
  EXPECT_TRUE(WriteJson(wide, 2).has_value());
}

// A dictionary or list converts to ValueView directly, so callers need not build a Value around it
// first.
TEST(JSONWriterTest, WritesDictsAndListsWithoutWrapping) {
  Value::Dict dict = Value::Dict().Set("k", "v");
  EXPECT_EQ(WriteJson(dict), "{\"k\":\"v\"}");
  std::string json;
  EXPECT_TRUE(JSONWriter::Write(Value::List().Append(1), &json));
  EXPECT_EQ(json, "[1]");
}

TEST(JSONWriterTest, ReadThenWriteGivesTheSameCompactText) {
  const char* const kTexts[] = {
      "{\"a\":[1,2.5,\"x\",null,true,{\"b\":false}],\"c\":\"\\u003C\"}",
      "[]",
      "{}",
      "[[[[]]],{}]",
      "{\"\":\"\",\"A\":-1,\"a\":1e+100}",
      "\"\\u0000\\n\\\\\\\"\"",
      "[2147483647,-2147483648,2147483648.0,-0.5]",
  };
  for (const char* text : kTexts) {
    SCOPED_TRACE(text);
    std::optional<Value> value = JSONReader::Read(text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(WriteJson(*value), text);
  }
}

}  // namespace
}  // namespace base
