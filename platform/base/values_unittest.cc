/*
 * Exercises the value classes through their public interface: type checks, getters, equality,
 * cloning and moving, then dictionaries, dotted paths and lists. The broad type tests loop over a
 * shared table with one factory per stored type, so each combination of type and accessor is
 * checked rather than a few samples. Each test builds its own values and shares no state with the
 * others, so they can run in any order. The death tests expect the process to stop and match part
 * of the message it prints, which ties them to the exact wording of those messages.
 */
#include "base/values.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace base {
namespace {

// One value of every type, built fresh for each use (values are move-only).
struct TypedCase {
  // Used just for SCOPED_TRACE, so that a failure inside a loop tells which row it came from.
  const char* name;
  // A factory, not a Value: the braced list below is copied into the vector, and a struct holding
  // a move-only Value could not be copied.
  std::function<Value()> make;
  Value::Type type;
};

// The loops below cover only the types listed here, so a new Value::Type needs a row of its own.
// The contents are non-empty samples; the table tests look at types and not at these contents.
std::vector<TypedCase> OneOfEachType() {
  return {
      {"none", [] { return Value(); }, Value::Type::NONE},
      {"bool", [] { return Value(true); }, Value::Type::BOOLEAN},
      {"int", [] { return Value(42); }, Value::Type::INTEGER},
      {"double", [] { return Value(2.5); }, Value::Type::DOUBLE},
      {"string", [] { return Value("text"); }, Value::Type::STRING},
      {"blob", [] { return Value(Value::BlobStorage{1, 2, 3}); }, Value::Type::BINARY},
      {"dict", [] { return Value(Value::Dict().Set("k", 1)); }, Value::Type::DICT},
      {"list", [] { return Value(Value::List().Append(1)); }, Value::Type::LIST},
  };
}

// Each row runs all eight predicates, so a value must answer true to its own and false to the
// other seven.
TEST(ValuesTest, TypePredicatesMatchTheStoredType) {
  for (const TypedCase& c : OneOfEachType()) {
    SCOPED_TRACE(c.name);
    Value value = c.make();
    EXPECT_EQ(value.type(), c.type);
    EXPECT_EQ(value.is_none(), c.type == Value::Type::NONE);
    EXPECT_EQ(value.is_bool(), c.type == Value::Type::BOOLEAN);
    EXPECT_EQ(value.is_int(), c.type == Value::Type::INTEGER);
    EXPECT_EQ(value.is_double(), c.type == Value::Type::DOUBLE);
    EXPECT_EQ(value.is_string(), c.type == Value::Type::STRING);
    EXPECT_EQ(value.is_blob(), c.type == Value::Type::BINARY);
    EXPECT_EQ(value.is_dict(), c.type == Value::Type::DICT);
    EXPECT_EQ(value.is_list(), c.type == Value::Type::LIST);
    // Value(Type) gives an empty value of that type.
    EXPECT_EQ(Value(c.type).type(), c.type);
  }
}

TEST(ValuesTest, GetIfReturnsOnlyForItsOwnType) {
  for (const TypedCase& c : OneOfEachType()) {
    SCOPED_TRACE(c.name);
    Value value = c.make();
    EXPECT_EQ(value.GetIfBool().has_value(), value.is_bool());
    EXPECT_EQ(value.GetIfInt().has_value(), value.is_int());
    // Integers also read as doubles, as the platform allows.
    EXPECT_EQ(value.GetIfDouble().has_value(), value.is_double() || value.is_int());
    // Strings, blobs and containers come back as pointers into the value, so a mismatch is null;
    // the scalars above use an empty optional instead.
    EXPECT_EQ(value.GetIfString() != nullptr, value.is_string());
    EXPECT_EQ(value.GetIfBlob() != nullptr, value.is_blob());
    EXPECT_EQ(value.GetIfDict() != nullptr, value.is_dict());
    EXPECT_EQ(value.GetIfList() != nullptr, value.is_list());
  }
}

TEST(ValuesTest, ScalarConstructorsKeepTheirContent) {
  EXPECT_FALSE(Value(false).GetBool());
  EXPECT_TRUE(Value(true).GetBool());
  EXPECT_EQ(Value(-7).GetInt(), -7);
  EXPECT_EQ(Value(-7).GetDouble(), -7.0);
  EXPECT_EQ(*Value(-7).GetIfDouble(), -7.0);
  EXPECT_EQ(Value(0.25).GetDouble(), 0.25);
  EXPECT_EQ(Value("a").GetString(), "a");
  EXPECT_EQ(Value(std::string_view("bc")).GetString(), "bc");
  EXPECT_EQ(Value(std::string("de")).GetString(), "de");
  std::string lvalue = "fg";
  // A named string cannot bind to the std::string&& constructor, so this picks the string_view one
  // and copies. The check after it would fail if the argument had been moved from.
  EXPECT_EQ(Value(lvalue).GetString(), "fg");
  EXPECT_EQ(lvalue, "fg");
  // An embedded NUL is kept.
  EXPECT_EQ(Value(std::string_view("a\0b", 3)).GetString().size(), 3u);
}

TEST(ValuesTest, Utf16StringsAreStoredAsUtf8) {
  // A literal takes the const char16_t* constructor. U+00E9 is above 0x7F, so it needs two bytes,
  // C3 A9.
  EXPECT_EQ(Value(u"h\u00e9llo").GetString(), "h\xC3\xA9llo");
  // Goes through the u16string_view constructor. U+1D11E is two UTF-16 units, D834 DD1E, which
  // must be joined into one code point and written as four bytes; encoding each half alone would
  // give two replacement characters.
  EXPECT_EQ(Value(std::u16string(u"\U0001D11E")).GetString(), "\xF0\x9D\x84\x9E");
  // Unpaired surrogates cannot be UTF-8: they become U+FFFD.
  const char16_t lone_high[] = {u'a', 0xD800, u'b', 0};
  // The expected literal is split before "b" because b is a hex digit: written together, the
  // escape would be read as \xBDb.
  EXPECT_EQ(Value(lone_high).GetString(), "a\xEF\xBF\xBD" "b");
  // The closing 0 is required, since the pointer constructor has no length and finds the end by
  // the terminator.
  const char16_t lone_low[] = {0xDC00, 0};
  EXPECT_EQ(Value(lone_low).GetString(), "\xEF\xBF\xBD");
}

TEST(ValuesTest, TypeNames) {
  const std::pair<Value::Type, const char*> kNames[] = {
      {Value::Type::NONE, "null"},       {Value::Type::BOOLEAN, "boolean"},
      {Value::Type::INTEGER, "integer"}, {Value::Type::DOUBLE, "double"},
      {Value::Type::STRING, "string"},   {Value::Type::BINARY, "binary"},
      {Value::Type::DICT, "dictionary"}, {Value::Type::LIST, "list"},
  };
  // EXPECT_STREQ compares the characters; EXPECT_EQ on two const char* would compare addresses.
  for (const auto& [type, name] : kNames)
    EXPECT_STREQ(Value::GetTypeName(type), name);
}

// Reading a value as another type is a programming error: the process stops.
TEST(ValuesDeathTest, GettersStopOnTheWrongType) {
  // Keyed by the names GetTypeName() returns, because the loop uses them both to skip legal reads
  // and to build the expected message. The lambdas take a const Value&, so the const overloads are
  // the ones called.
  const std::pair<const char*, std::function<void(const Value&)>> kGetters[] = {
      {"boolean", [](const Value& v) { (void)v.GetBool(); }},
      {"integer", [](const Value& v) { (void)v.GetInt(); }},
      {"double", [](const Value& v) { (void)v.GetDouble(); }},
      {"string", [](const Value& v) { (void)v.GetString(); }},
      {"binary", [](const Value& v) { (void)v.GetBlob(); }},
      {"dictionary", [](const Value& v) { (void)v.GetDict(); }},
      {"list", [](const Value& v) { (void)v.GetList(); }},
  };
  for (const TypedCase& c : OneOfEachType()) {
    Value value = c.make();
    // Eight values times seven getters make 56 pairs. Seven are a type read as itself and one is
    // an integer read as a double, which leaves 48 expected deaths.
    for (const auto& [wanted, getter] : kGetters) {
      // A std::string, so that == compares text and + builds the message; `wanted` is wrapped
      // below for the same reason.
      const std::string have = Value::GetTypeName(c.type);
      if (have == wanted || (have == "integer" && std::string(wanted) == "double"))
        continue;
      SCOPED_TRACE(have + " read as " + wanted);
      // The getter runs in a child process, so `value` survives in the parent for the next getter.
      // The second argument is a regular expression searched for in the child's error output.
      EXPECT_DEATH(getter(value), "Value of type " + have + " read as " + wanted);
    }
  }
}

TEST(ValuesTest, EqualityComparesTypeAndContent) {
  EXPECT_EQ(Value(1), Value(1));
  // The header declares only operator==, so != here and in EXPECT_NE relies on C++20 deriving it.
  EXPECT_NE(Value(1), Value(2));
  EXPECT_NE(Value(1), Value(1.0));  // Different types, as on the platform.
  EXPECT_NE(Value(true), Value(1));
  EXPECT_EQ(Value(), Value());
  EXPECT_NE(Value(), Value(false));
  EXPECT_EQ(Value("a"), Value(std::string("a")));
  EXPECT_NE(Value("a"), Value("b"));

  // A plain right-hand side selects the mixed overloads, which are as strict about type as Value
  // against Value: 3.0 does not equal the integer 3.
  EXPECT_TRUE(Value(3) == 3);
  EXPECT_FALSE(Value(3.0) == 3);
  EXPECT_TRUE(Value(3.0) == 3.0);
  EXPECT_TRUE(Value(true) == true);
  EXPECT_TRUE(Value("x") == "x");
  EXPECT_TRUE(Value("x") == std::string("x"));
  EXPECT_FALSE(Value("x") == "y");

  // The same members are set in opposite orders; the dictionaries must still be equal because
  // storage is sorted by key.
  Value::Dict a = Value::Dict().Set("k", 1).Set("l", Value::List().Append("x"));
  Value::Dict b = Value::Dict().Set("l", Value::List().Append("x")).Set("k", 1);
  EXPECT_EQ(a, b);
  // Value takes a dictionary by move and `a` is compared again below, so a clone is handed over.
  EXPECT_TRUE(Value(a.Clone()) == b);
  b.Set("k", 2);
  EXPECT_NE(a, b);
  // Restores "k" so that the extra member is the sole difference. A null member still counts: {k,
  // l, m: null} is not {k, l}.
  b.Set("k", 1);
  b.Set("m", Value());
  EXPECT_NE(a, b);

  EXPECT_EQ(Value::List().Append(1).Append("a"), Value::List().Append(1).Append("a"));
  // Lists compare position by position, so the same elements in another order differ; in the next
  // check one list is merely a prefix of the other.
  EXPECT_NE(Value::List().Append(1).Append("a"), Value::List().Append("a").Append(1));
  EXPECT_NE(Value::List().Append(1), Value::List().Append(1).Append(1));
}

TEST(ValuesTest, CloneIsDeepAndIndependent) {
  Value original(Value::Dict()
                     .Set("list", Value::List().Append(1).Append(Value::Dict().Set("x", "y")))
                     .Set("blob", Value::BlobStorage{9})
                     .Set("d", 0.5));
  Value copy = original.Clone();
  EXPECT_EQ(copy, original);
  // Edits go to two depths, an element of the list and a dictionary inside that list. A clone that
  // shared any of these nested containers would show the change in `original`.
  copy.GetDict().FindList("list")->front() = Value(2);
  (*copy.GetDict().FindList("list"))[1].GetDict().Set("x", "z");
  EXPECT_EQ(original.GetDict().FindList("list")->front(), Value(1));
  EXPECT_EQ(*original.GetDict().FindList("list")->back().GetDict().FindString("x"), "y");
  EXPECT_NE(copy, original);
}

TEST(ValuesTest, MovedValuesKeepTheirContent) {
  // The tests after each move read just the destination; nothing is assumed about what the
  // moved-from value holds.
  Value a(Value::List().Append("x"));
  Value b = std::move(a);
  ASSERT_TRUE(b.is_list());
  EXPECT_EQ(b.GetList()[0], Value("x"));
  Value c;
  c = std::move(b);
  EXPECT_EQ(c.GetList().size(), 1u);
  // TakeList() is callable only on an rvalue, so a named value needs std::move, while the
  // temporaries below call their Take methods directly.
  EXPECT_EQ(std::move(c).TakeList().size(), 1u);
  EXPECT_EQ(Value("take").TakeString(), "take");
  EXPECT_EQ(Value(Value::Dict().Set("a", 1)).TakeDict().size(), 1u);
}

TEST(ValuesDictTest, FindIsStrictAboutTypes) {
  Value::Dict dict;
  dict.Set("bool", true);
  dict.Set("int", 5);
  dict.Set("double", 1.5);
  dict.Set("string", "s");
  dict.Set("dict", Value::Dict());
  dict.Set("list", Value::List());
  dict.Set("null", Value());

  // Comparing an optional with a plain value passes only if it is set and equal, so a missing
  // member cannot pass for false or 0.
  EXPECT_EQ(dict.FindBool("bool"), true);
  EXPECT_EQ(dict.FindBool("int"), std::nullopt);
  EXPECT_EQ(dict.FindInt("int"), 5);
  EXPECT_EQ(dict.FindInt("double"), std::nullopt);  // Only integers.
  EXPECT_EQ(dict.FindInt("bool"), std::nullopt);
  EXPECT_EQ(dict.FindDouble("double"), 1.5);
  EXPECT_EQ(dict.FindDouble("int"), 5.0);  // Integers read as doubles.
  EXPECT_EQ(dict.FindDouble("string"), std::nullopt);
  ASSERT_NE(dict.FindString("string"), nullptr);
  EXPECT_EQ(*dict.FindString("string"), "s");
  EXPECT_EQ(dict.FindString("int"), nullptr);
  EXPECT_NE(dict.FindDict("dict"), nullptr);
  EXPECT_EQ(dict.FindDict("list"), nullptr);
  EXPECT_NE(dict.FindList("list"), nullptr);
  EXPECT_EQ(dict.FindList("dict"), nullptr);
  // A stored null is not a missing key: Find() returns a pointer to a value of type NONE here, and
  // a null pointer for "missing".
  ASSERT_NE(dict.Find("null"), nullptr);
  EXPECT_TRUE(dict.Find("null")->is_none());
  EXPECT_EQ(dict.Find("missing"), nullptr);
  EXPECT_EQ(dict.FindBool("missing"), std::nullopt);
  EXPECT_EQ(dict.FindString("missing"), nullptr);
}

TEST(ValuesDictTest, SetReplacesAndReturnsTheStoredValue) {
  Value::Dict dict;
  Value* stored = dict.Set("k", "first");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(*stored, Value("first"));
  // Compares addresses: Set() must return the member inside the dictionary, not a copy.
  EXPECT_EQ(dict.Find("k"), stored);
  dict.Set("k", 3);
  EXPECT_EQ(dict.size(), 1u);
  EXPECT_EQ(dict.FindInt("k"), 3);
  EXPECT_EQ(dict.FindString("k"), nullptr);
  // A dot in Set() is part of the key, not a path.
  dict.Set("a.b", 1);
  // FindInt() takes the key literally too, so it finds "a.b", and the null result for "a" shows
  // that no nested dictionary was made.
  EXPECT_EQ(dict.FindInt("a.b"), 1);
  EXPECT_EQ(dict.FindDict("a"), nullptr);
  // The string setters keep the text.
  std::string text = "lvalue";
  // Each of these reaches a different overload: a named string becomes a string_view, the
  // temporary binds to std::string&&, and the u"" literal is converted to UTF-8.
  dict.Set("s1", text);
  dict.Set("s2", std::string("rvalue"));
  dict.Set("s3", std::string_view("view"));
  dict.Set("s4", u"w\u00e9");
  EXPECT_EQ(*dict.FindString("s1"), "lvalue");
  EXPECT_EQ(*dict.FindString("s2"), "rvalue");
  EXPECT_EQ(*dict.FindString("s3"), "view");
  EXPECT_EQ(*dict.FindString("s4"), "w\xC3\xA9");
}

// std::move only makes a reference, so the argument still points into the tree when Set() starts.
// The setter has to take the content out before destroying the old member, or it would read freed
// memory.
TEST(ValuesDictTest, SetAcceptsAValueThatLivesInsideTheReplacedMember) {
  Value::Dict dict;
  dict.Set("a", Value::Dict().Set("b", "inner"));
  // The new value of "a" is moved out of "a" itself.
  dict.Set("a", std::move(*dict.FindDict("a")->Find("b")));
  EXPECT_EQ(*dict.FindString("a"), "inner");

  dict.Set("x", Value::Dict().Set("y", Value::List().Append(7)));
  // The same overlap through the path setter. "x" has no dot, so the replaced member is again the
  // owner of the value being passed.
  dict.SetByDottedPath("x", std::move(*dict.FindByDottedPath("x.y")));
  ASSERT_NE(dict.FindList("x"), nullptr);
  EXPECT_EQ((*dict.FindList("x"))[0], Value(7));
}

TEST(ValuesDictTest, ChainedSettersOnATemporary) {
  // Each rvalue Set() returns a reference to the same temporary, which lives until the end of this
  // statement. Binding the chain to a reference instead of a Dict would leave it dangling.
  Value::Dict dict = Value::Dict().Set("b", 2).Set("a", "x").Set("c", Value::List().Append(true));
  EXPECT_EQ(dict.size(), 3u);
  EXPECT_EQ(dict.FindInt("b"), 2);
  EXPECT_EQ(*dict.FindString("a"), "x");
  EXPECT_EQ((*dict.FindList("c"))[0], Value(true));
}

TEST(ValuesDictTest, IterationIsInAscendingByteOrderOfKeys) {
  Value::Dict dict;
  // Upper case sorts before lower case, and UTF-8 lead bytes after ASCII.
  for (const char* key : {"b", "\xC3\xA9", "a", "B", "ab", "", "z"})
    dict.Set(key, 0);
  std::vector<std::string> keys;
  // Iterators yield a pair of references by value, so `const auto` copies the pair and not the
  // members; push_back then copies the key.
  for (const auto [key, value] : dict)
    keys.push_back(key);
  // Bytes compare as unsigned: "B" is 0x42, "a" 0x61, "z" 0x7A and the last key starts with 0xC3.
  // A shorter key precedes its extensions, so "" is first and "a" comes before "ab".
  EXPECT_EQ(keys, (std::vector<std::string>{"", "B", "a", "ab", "b", "z", "\xC3\xA9"}));

  // Iteration gives mutable access to the values.
  for (auto [key, value] : dict)
    value = Value(static_cast<int>(key.size()));
  EXPECT_EQ(dict.FindInt("ab"), 2);
  const Value::Dict& const_dict = dict;
  int total = 0;
  for (const auto& [key, value] : const_dict)
    total += value.GetInt();
  // Key lengths in iteration order, 8 in total; the last key is one character but two bytes.
  EXPECT_EQ(total, 0 + 1 + 1 + 2 + 1 + 1 + 2);
  // operator-> has no stored pair to point at, so it returns a small object holding one; this
  // checks that `->first` works through it.
  EXPECT_EQ(const_dict.begin()->first, "");
  EXPECT_EQ(std::next(const_dict.begin())->second, Value(1));
}

TEST(ValuesDictTest, RemoveExtractEraseAndClear) {
  Value::Dict dict = Value::Dict().Set("a", 1).Set("b", "two").Set("c", 3.0);
  EXPECT_TRUE(dict.contains("a"));
  EXPECT_TRUE(dict.Remove("a"));
  EXPECT_FALSE(dict.Remove("a"));
  EXPECT_FALSE(dict.contains("a"));

  std::optional<Value> extracted = dict.Extract("b");
  ASSERT_TRUE(extracted.has_value());
  EXPECT_EQ(*extracted, Value("two"));
  EXPECT_FALSE(dict.Extract("b").has_value());

  dict.Set("d", 4);
  // "a" and "b" are gone by now and "d" was added, so begin() is "c" and the returned iterator is
  // at "d".
  auto next = dict.erase(dict.begin());  // "c"
  EXPECT_EQ(next->first, "d");
  EXPECT_EQ(dict.size(), 1u);
  EXPECT_FALSE(dict.empty());
  dict.clear();
  EXPECT_TRUE(dict.empty());
  EXPECT_EQ(dict.begin(), dict.end());
}

TEST(ValuesDictTest, EnsureDictReplacesOtherTypes) {
  Value::Dict dict = Value::Dict().Set("x", 1).Set("d", Value::Dict().Set("k", 1));
  // "d" already is a dictionary, so it must be kept: with "k" still there, adding "l" gives size
  // 2. The integer at "x" is discarded instead.
  dict.EnsureDict("d")->Set("l", 2);
  EXPECT_EQ(dict.FindDict("d")->size(), 2u);
  dict.EnsureDict("x")->Set("k", 3);
  EXPECT_EQ(dict.FindByDottedPath("x.k")->GetInt(), 3);
  dict.EnsureList("new")->Append(1);
  EXPECT_EQ(dict.FindList("new")->size(), 1u);
}

TEST(ValuesDictTest, MergeIsRecursiveForDictionaries) {
  Value::Dict base = Value::Dict()
                         .Set("keep", 1)
                         .Set("replace", "old")
                         .Set("nested", Value::Dict().Set("a", 1).Set("b", 2));
  base.Merge(Value::Dict()
                 .Set("replace", Value::List())
                 .Set("nested", Value::Dict().Set("b", 3).Set("c", 4))
                 .Set("added", true));
  EXPECT_EQ(base.FindInt("keep"), 1);
  EXPECT_NE(base.FindList("replace"), nullptr);
  // "nested" ends as {a: 1, b: 3, c: 4}. Replacing it whole would have lost "a", and keeping the
  // old side on a conflict would have left "b" at 2.
  EXPECT_EQ(base.FindIntByDottedPath("nested.a"), 1);
  EXPECT_EQ(base.FindIntByDottedPath("nested.b"), 3);
  EXPECT_EQ(base.FindIntByDottedPath("nested.c"), 4);
  EXPECT_EQ(base.FindBool("added"), true);
}

// Dotted preference names are stored as nested objects.
TEST(ValuesDictTest, DottedPathsWalkNestedDictionaries) {
  Value::Dict dict;
  dict.SetByDottedPath("vorn.sidebar.open_mode", "split");
  dict.SetByDottedPath("vorn.sidebar.pinned", true);
  dict.SetByDottedPath("vorn.limit", 5);
  dict.SetByDottedPath("top", 1.5);

  ASSERT_NE(dict.FindDict("vorn"), nullptr);
  ASSERT_NE(dict.FindDict("vorn")->FindDict("sidebar"), nullptr);
  EXPECT_EQ(*dict.FindDict("vorn")->FindDict("sidebar")->FindString("open_mode"), "split");
  EXPECT_EQ(*dict.FindStringByDottedPath("vorn.sidebar.open_mode"), "split");
  EXPECT_EQ(dict.FindBoolByDottedPath("vorn.sidebar.pinned"), true);
  EXPECT_EQ(dict.FindIntByDottedPath("vorn.limit"), 5);
  EXPECT_EQ(dict.FindDoubleByDottedPath("vorn.limit"), 5.0);
  EXPECT_EQ(dict.FindDoubleByDottedPath("top"), 1.5);
  EXPECT_NE(dict.FindDictByDottedPath("vorn.sidebar"), nullptr);
  EXPECT_EQ(dict.FindListByDottedPath("vorn.sidebar"), nullptr);
  // Reading never creates the missing step; it returns null as soon as the walk cannot go on.
  EXPECT_EQ(dict.FindByDottedPath("vorn.missing.x"), nullptr);
  EXPECT_EQ(dict.FindByDottedPath("vorn.limit.x"), nullptr);  // Not a dict.
  EXPECT_EQ(dict.FindIntByDottedPath("vorn.sidebar.open_mode"), std::nullopt);

  // Setting an existing path replaces only that member.
  dict.SetByDottedPath("vorn.sidebar.open_mode", "panel");
  EXPECT_EQ(*dict.FindStringByDottedPath("vorn.sidebar.open_mode"), "panel");
  EXPECT_EQ(dict.FindBoolByDottedPath("vorn.sidebar.pinned"), true);
  // size() counts direct members only, here "vorn" and "top", however much is nested below them.
  EXPECT_EQ(dict.size(), 2u);

  // An intermediate member of another type is replaced by a dictionary.
  Value* set = dict.SetByDottedPath("vorn.limit.inner", Value::List());
  ASSERT_NE(set, nullptr);
  EXPECT_TRUE(set->is_list());
  // "vorn.limit" held 5 and is now a dictionary with "inner". Equal addresses show that the setter
  // returned the stored list itself.
  EXPECT_EQ(dict.FindListByDottedPath("vorn.limit.inner"), &set->GetList());
}

TEST(ValuesDictTest, RemoveByDottedPathDropsParentsLeftEmpty) {
  Value::Dict dict;
  dict.SetByDottedPath("a.b.c", 1);
  dict.SetByDottedPath("a.x", 2);
  // Failed removals must leave the tree alone; the successful removal of "a.b.c" afterwards
  // depends on it.
  EXPECT_FALSE(dict.RemoveByDottedPath("a.b.missing"));
  EXPECT_FALSE(dict.RemoveByDottedPath("a.x.y"));  // "a.x" is no dict.
  EXPECT_TRUE(dict.RemoveByDottedPath("a.b.c"));
  // "a.b" became empty and went with it; "a" still holds "x".
  EXPECT_EQ(dict.FindByDottedPath("a.b"), nullptr);
  EXPECT_EQ(dict.FindIntByDottedPath("a.x"), 2);
  std::optional<Value> extracted = dict.ExtractByDottedPath("a.x");
  ASSERT_TRUE(extracted.has_value());
  EXPECT_EQ(*extracted, Value(2));
  // "x" was the last member of "a", so extracting it drops "a" as well, and the top level ends
  // empty.
  EXPECT_TRUE(dict.empty());
  // Only parents emptied by the removal go; an empty sibling stays.
  dict.SetByDottedPath("p.empty", Value::Dict());
  dict.SetByDottedPath("p.q", 1);
  EXPECT_TRUE(dict.RemoveByDottedPath("p.q"));
  // "p" stays because it still holds "empty", even though that member is itself an empty
  // dictionary.
  EXPECT_NE(dict.FindDictByDottedPath("p.empty"), nullptr);
}

TEST(ValuesDeathTest, SetByDottedPathNeedsAPath) {
  Value::Dict dict;
  EXPECT_DEATH(dict.SetByDottedPath("", 1), "SetByDottedPath needs a path");
}

TEST(ValuesListTest, AppendIndexInsertErase) {
  Value::List list;
  EXPECT_TRUE(list.empty());
  list.Append(true);
  list.Append(2);
  list.Append(3.5);
  list.Append("four");
  list.Append(std::string("five"));
  list.Append(u"six");
  list.Append(Value::Dict().Set("k", 7));
  list.Append(Value::List().Append(8));
  list.Append(Value());
  // ASSERT rather than EXPECT, because the indexing below would stop the whole process if the list
  // were short.
  ASSERT_EQ(list.size(), 9u);
  EXPECT_EQ(list[0], Value(true));
  EXPECT_EQ(list[1], Value(2));
  EXPECT_EQ(list[2], Value(3.5));
  EXPECT_EQ(list[3], Value("four"));
  EXPECT_EQ(list[4], Value("five"));
  EXPECT_EQ(list[5], Value("six"));
  EXPECT_EQ(list[6].GetDict().FindInt("k"), 7);
  EXPECT_EQ(list[7].GetList()[0], Value(8));
  EXPECT_TRUE(list.back().is_none());

  // Insertion goes before `pos`, so the new element takes index 1 and 2 moves to index 2.
  // Iterators obtained earlier must not be reused, which is why `it` is assigned afresh after each
  // change.
  auto it = list.Insert(list.begin() + 1, Value("inserted"));
  EXPECT_EQ(*it, Value("inserted"));
  EXPECT_EQ(list[1], Value("inserted"));
  EXPECT_EQ(list[2], Value(2));
  it = list.erase(list.begin());
  EXPECT_EQ(*it, Value("inserted"));
  // The list went from 9 to 10 with the insertion and back to 9 with the erase; this range drops
  // everything but index 0.
  list.erase(list.begin() + 1, list.end());
  EXPECT_EQ(list.size(), 1u);
  EXPECT_EQ(list.front(), Value("inserted"));
  list.clear();
  EXPECT_TRUE(list.empty());
}

TEST(ValuesListTest, EraseValueAndClone) {
  Value::List list = Value::List().Append(1).Append("x").Append(1).Append(1.0);
  Value::List copy = list.Clone();
  EXPECT_EQ(list.EraseValue(Value(1)), 2u);  // 1.0 is not 1.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1], Value(1.0));
  EXPECT_EQ(copy.size(), 4u);
  int count = 0;
  // is_int() adds 1 or 0. The clone still holds both integers after the erase on `list`, and 1.0
  // is not counted.
  for (const Value& value : copy)
    count += value.is_int();
  EXPECT_EQ(count, 2);
}

TEST(ValuesDeathTest, ListIndexOutOfRangeStops) {
  Value::List list = Value::List().Append(1);
  // With one element, index 1 is the first invalid one.
  EXPECT_DEATH((void)list[1], "list index out of range");
  Value::List empty;
  // The pattern is a regular expression, so the parentheses are escaped to match literally instead
  // of forming a group.
  EXPECT_DEATH((void)empty.front(), "front\\(\\) of an empty list");
}

TEST(ValuesTest, DebugStringIsPrettyJson) {
  Value value(Value::Dict().Set("a", Value::List().Append(1)).Set("b", "x"));
  // Pins the exact layout: three spaces of indentation, a short list kept on one line, and a final
  // newline.
  EXPECT_EQ(value.DebugString(), "{\n   \"a\": [ 1 ],\n   \"b\": \"x\"\n}\n");
  EXPECT_EQ(value.GetDict().DebugString(), value.DebugString());
  EXPECT_EQ(Value::List().Append(2).DebugString(), "[ 2 ]\n");
}

}  // namespace
}  // namespace base
