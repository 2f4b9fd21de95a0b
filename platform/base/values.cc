/*
 * Implements a JSON-like value tree: a Value holds one variant alternative, and its Dict and List
 * forms hold further Values. Copying is explicit through Clone(), while the setters and Append
 * overloads take ownership by move or build a Value from a plain argument. Reads come in two
 * kinds: the GetIf and Find families report a missing or mistyped value as null or nullopt, while
 * the Get family CHECKs the type. Dict keeps its members behind unique_ptr and adds dotted-path
 * access on top of the single-key operations; List stores its elements directly.
 */
#include "base/values.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include "base/check.h"
#include "base/strings/utf_string_conversions.h"
#include "base/json/json_writer.h"

namespace base {

namespace {

// Takes a view so that Value, Dict and List can share one printing path.
std::string DebugStringOf(ValueView value) {
  std::string json;
  // A value the writer refuses (a NaN, say) still shows what was written
  // before the failure, which is what a log line needs.
  JSONWriter::WriteWithOptions(value, JSONWriter::OPTIONS_PRETTY_PRINT, &json);
  return json;
}

}  // namespace

// ----------------------------------------------------------------------------
// Value

Value::Value() noexcept = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

// Builds the empty or zero value of the given type. The switch has no default, so a number outside
// the enum, such as one from a bad cast, falls through to the CHECK.
Value::Value(Type type) {
  switch (type) {
    case Type::NONE:
      // The default-constructed variant already stands for NONE.
      return;
    case Type::BOOLEAN:
      data_.emplace<bool>(false);
      return;
    case Type::INTEGER:
      data_.emplace<int>(0);
      return;
    case Type::DOUBLE:
      data_.emplace<double>(0.0);
      return;
    case Type::STRING:
      data_.emplace<std::string>();
      return;
    case Type::BINARY:
      data_.emplace<BlobStorage>();
      return;
    case Type::DICT:
      data_.emplace<Dict>();
      return;
    case Type::LIST:
      data_.emplace<List>();
      return;
  }
  CHECK(false) << "Unknown value type " << static_cast<int>(type);
}

Value::Value(bool value) : data_(std::in_place_type<bool>, value) {}
Value::Value(int value) : data_(std::in_place_type<int>, value) {}
Value::Value(double value) : data_(std::in_place_type<double>, value) {}
Value::Value(std::string_view value) : data_(std::in_place_type<std::string>, value) {}
// This overload matters: without it a string literal would prefer the built-in pointer-to-bool
// conversion and become a boolean. The pointer must be non-null and null-terminated, since the
// length is found by scanning.
Value::Value(const char* value) : Value(std::string_view(value)) {}
Value::Value(std::string&& value) noexcept
    : data_(std::in_place_type<std::string>, std::move(value)) {}
// Strings are kept as UTF-8 only, so UTF-16 input is converted here and reads back through the
// same GetString() as other text.
Value::Value(std::u16string_view value)
    : data_(std::in_place_type<std::string>, UTF16ToUTF8(value)) {}
Value::Value(const char16_t* value) : Value(std::u16string_view(value)) {}
Value::Value(BlobStorage&& value) noexcept
    : data_(std::in_place_type<BlobStorage>, std::move(value)) {}
Value::Value(Dict&& value) noexcept : data_(std::in_place_type<Dict>, std::move(value)) {}
Value::Value(List&& value) noexcept : data_(std::in_place_type<List>, std::move(value)) {}

// Deep copy: dictionaries and lists clone their children in turn, so the result shares no storage
// with the source. The recursion goes as deep as the nesting of the tree.
Value Value::Clone() const {
  switch (type()) {
    case Type::NONE:
      return Value();
    case Type::BOOLEAN:
      return Value(GetBool());
    case Type::INTEGER:
      return Value(GetInt());
    case Type::DOUBLE:
      // Reads the alternative directly because the switch has already settled the type;
      // GetDouble() would also accept an integer.
      return Value(std::get<double>(data_));
    case Type::STRING:
      return Value(GetString());
    case Type::BINARY:
      // Copies the bytes into a temporary first, since the blob constructor takes only an rvalue.
      return Value(BlobStorage(GetBlob()));
    case Type::DICT:
      return Value(GetDict().Clone());
    case Type::LIST:
      return Value(GetList().Clone());
  }
  return Value();
}

Value::Type Value::type() const {
  // The variant's alternatives are declared in Type's order.
  return static_cast<Type>(data_.index());
}

// static
const char* Value::GetTypeName(Type type) {
  // The names end up in CHECK messages and stream output. A value outside the enum gives "unknown"
  // rather than failing, so an error message can still be produced.
  switch (type) {
    case Type::NONE:
      return "null";
    case Type::BOOLEAN:
      return "boolean";
    case Type::INTEGER:
      return "integer";
    case Type::DOUBLE:
      return "double";
    case Type::STRING:
      return "string";
    case Type::BINARY:
      return "binary";
    case Type::DICT:
      return "dictionary";
    case Type::LIST:
      return "list";
  }
  return "unknown";
}

// Strict about type: an integer 1 is not read as true but gives nullopt.
std::optional<bool> Value::GetIfBool() const {
  if (const bool* value = std::get_if<bool>(&data_))
    return *value;
  return std::nullopt;
}

std::optional<int> Value::GetIfInt() const {
  if (const int* value = std::get_if<int>(&data_))
    return *value;
  return std::nullopt;
}

std::optional<double> Value::GetIfDouble() const {
  if (const double* value = std::get_if<double>(&data_))
    return *value;
  // Integers widen to double, so a stored 3 is returned as 3.0. The reverse does not hold:
  // GetIfInt() gives nullopt for a stored 3.0.
  if (const int* value = std::get_if<int>(&data_))
    return *value;
  return std::nullopt;
}

// The pointer refers to storage inside this Value. It is null for another type, and it must not be
// used after the Value is destroyed or given a different type.
const std::string* Value::GetIfString() const {
  return std::get_if<std::string>(&data_);
}
std::string* Value::GetIfString() {
  return std::get_if<std::string>(&data_);
}
const Value::BlobStorage* Value::GetIfBlob() const {
  return std::get_if<BlobStorage>(&data_);
}
const Value::Dict* Value::GetIfDict() const {
  return std::get_if<Dict>(&data_);
}
Value::Dict* Value::GetIfDict() {
  return std::get_if<Dict>(&data_);
}
const Value::List* Value::GetIfList() const {
  return std::get_if<List>(&data_);
}
Value::List* Value::GetIfList() {
  return std::get_if<List>(&data_);
}

// The wanted type must be a string literal because it is joined to the literal before it. The
// macro calls type() unqualified, so it works only inside Value's own members, and it is undefined
// again after the last of them.
#define CHECK_VALUE_TYPE(condition, wanted) \
  CHECK(condition) << "Value of type " << GetTypeName(type()) << " read as " wanted

bool Value::GetBool() const {
  CHECK_VALUE_TYPE(is_bool(), "boolean");
  return std::get<bool>(data_);
}

int Value::GetInt() const {
  CHECK_VALUE_TYPE(is_int(), "integer");
  return std::get<int>(data_);
}

double Value::GetDouble() const {
  // Accepts an integer before the type check, matching GetIfDouble(). Any other type that is not a
  // double fails the CHECK.
  if (is_int())
    return std::get<int>(data_);
  CHECK_VALUE_TYPE(is_double(), "double");
  return std::get<double>(data_);
}

const std::string& Value::GetString() const {
  CHECK_VALUE_TYPE(is_string(), "string");
  return std::get<std::string>(data_);
}

std::string& Value::GetString() {
  CHECK_VALUE_TYPE(is_string(), "string");
  return std::get<std::string>(data_);
}

const Value::BlobStorage& Value::GetBlob() const {
  CHECK_VALUE_TYPE(is_blob(), "binary");
  return std::get<BlobStorage>(data_);
}

const Value::Dict& Value::GetDict() const {
  CHECK_VALUE_TYPE(is_dict(), "dictionary");
  return std::get<Dict>(data_);
}

Value::Dict& Value::GetDict() {
  CHECK_VALUE_TYPE(is_dict(), "dictionary");
  return std::get<Dict>(data_);
}

const Value::List& Value::GetList() const {
  CHECK_VALUE_TYPE(is_list(), "list");
  return std::get<List>(data_);
}

Value::List& Value::GetList() {
  CHECK_VALUE_TYPE(is_list(), "list");
  return std::get<List>(data_);
}

// Callable only on an rvalue, as in std::move(value).TakeString(). Inside, *this is an lvalue, so
// the mutable GetString() is chosen and its type CHECK still applies. The source remains a string
// Value, but its contents have been moved from.
std::string Value::TakeString() && {
  return std::move(GetString());
}

Value::Dict Value::TakeDict() && {
  return std::move(GetDict());
}

Value::List Value::TakeList() && {
  return std::move(GetList());
}

#undef CHECK_VALUE_TYPE

// The variant compares the alternative first and the contents second, so values of different types
// are unequal: Value(1) does not equal Value(1.0). A NaN is unequal even to itself, and so is a
// tree that contains one.
bool operator==(const Value& lhs, const Value& rhs) {
  return lhs.data_ == rhs.data_;
}

bool operator==(const Value& lhs, bool rhs) {
  return lhs.is_bool() && lhs.GetBool() == rhs;
}

bool operator==(const Value& lhs, int rhs) {
  return lhs.is_int() && lhs.GetInt() == rhs;
}

// Tests is_double() first because GetDouble() would widen an integer. Value(3) == 3.0 is therefore
// false, in line with comparing two Values.
bool operator==(const Value& lhs, double rhs) {
  return lhs.is_double() && lhs.GetDouble() == rhs;
}

bool operator==(const Value& lhs, std::string_view rhs) {
  return lhs.is_string() && lhs.GetString() == rhs;
}

// Keeps a string literal from converting to bool and reaching the boolean overload. The pointer
// must not be null.
bool operator==(const Value& lhs, const char* rhs) {
  return lhs == std::string_view(rhs);
}

bool operator==(const Value& lhs, const Value::Dict& rhs) {
  return lhs.is_dict() && lhs.GetDict() == rhs;
}

bool operator==(const Value& lhs, const Value::List& rhs) {
  return lhs.is_list() && lhs.GetList() == rhs;
}

std::string Value::DebugString() const {
  return DebugStringOf(*this);
}

// ----------------------------------------------------------------------------
// Value::Dict

Value::Dict::Dict() = default;
Value::Dict::Dict(Dict&&) noexcept = default;
Value::Dict& Value::Dict::operator=(Dict&&) noexcept = default;
Value::Dict::~Dict() = default;

Value::Dict Value::Dict::Clone() const {
  Dict copy;
  // Walks the members in storage order, so each new key belongs at the end of the copy; the hint
  // spares a search per insertion. The unique_ptrs cannot be copied, hence a new Value for each
  // member.
  for (const auto& [key, value] : storage_)
    copy.storage_.emplace_hint(copy.storage_.end(), key, std::make_unique<Value>(value->Clone()));
  return copy;
}

bool Value::Dict::empty() const {
  return storage_.empty();
}
size_t Value::Dict::size() const {
  return storage_.size();
}
// Wraps the storage iterator in Dict's own type, whose it_ member erase() unwraps again.
Value::Dict::iterator Value::Dict::begin() {
  return iterator(storage_.begin());
}
Value::Dict::const_iterator Value::Dict::begin() const {
  return const_iterator(storage_.begin());
}
Value::Dict::const_iterator Value::Dict::cbegin() const {
  return begin();
}
Value::Dict::iterator Value::Dict::end() {
  return iterator(storage_.end());
}
Value::Dict::const_iterator Value::Dict::end() const {
  return const_iterator(storage_.end());
}
Value::Dict::const_iterator Value::Dict::cend() const {
  return end();
}

// True also for a member whose value is NONE, because only the key is looked at.
bool Value::Dict::contains(std::string_view key) const {
  return storage_.find(key) != storage_.end();
}

void Value::Dict::clear() {
  storage_.clear();
}

// Returns the position after the removed member, so a loop that erases must continue from the
// result and not advance the old iterator.
Value::Dict::iterator Value::Dict::erase(iterator pos) {
  return iterator(storage_.erase(pos.it_));
}

Value::Dict::iterator Value::Dict::erase(const_iterator pos) {
  return iterator(storage_.erase(pos.it_));
}

// Takes the other dictionary by value, so its members can be moved out instead of cloned.
// Dictionaries on both sides merge recursively; in other cases the incoming value wins. For
// example {"a": {"x": 1, "y": 2}} merged with {"a": {"y": 3}} gives {"a": {"x": 1, "y": 3}}. Lists
// are replaced, not joined.
void Value::Dict::Merge(Dict dictionary) {
  for (auto& [key, value] : dictionary.storage_) {
    if (value->is_dict()) {
      // If the existing member is missing or not a dictionary, this is null and control drops to
      // Set(), which adds or replaces the member as a whole.
      if (Dict* existing = FindDict(key)) {
        existing->Merge(std::move(*value).TakeDict());
        continue;
      }
    }
    Set(key, std::move(*value));
  }
}

// Null means the key is absent. A member that is present but holds NONE gives a non-null pointer,
// so the two can be told apart here, unlike with the typed finders below. The Dict keeps ownership
// of the result.
const Value* Value::Dict::Find(std::string_view key) const {
  auto it = storage_.find(key);
  return it == storage_.end() ? nullptr : it->second.get();
}

Value* Value::Dict::Find(std::string_view key) {
  auto it = storage_.find(key);
  return it == storage_.end() ? nullptr : it->second.get();
}

// An absent key and a value of another type both give nullopt; use Find() where the difference
// matters.
std::optional<bool> Value::Dict::FindBool(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfBool() : std::nullopt;
}

std::optional<int> Value::Dict::FindInt(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfInt() : std::nullopt;
}

// Follows GetIfDouble(), so an integer member is found too: {"x": 2} gives 2.0 for "x".
std::optional<double> Value::Dict::FindDouble(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfDouble() : std::nullopt;
}

const std::string* Value::Dict::FindString(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfString() : nullptr;
}

std::string* Value::Dict::FindString(std::string_view key) {
  Value* value = Find(key);
  return value ? value->GetIfString() : nullptr;
}

const Value::BlobStorage* Value::Dict::FindBlob(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfBlob() : nullptr;
}

const Value::Dict* Value::Dict::FindDict(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfDict() : nullptr;
}

// The mutable form lets Merge() and the dotted-path code edit a nested dictionary in place.
Value::Dict* Value::Dict::FindDict(std::string_view key) {
  Value* value = Find(key);
  return value ? value->GetIfDict() : nullptr;
}

const Value::List* Value::Dict::FindList(std::string_view key) const {
  const Value* value = Find(key);
  return value ? value->GetIfList() : nullptr;
}

Value::List* Value::Dict::FindList(std::string_view key) {
  Value* value = Find(key);
  return value ? value->GetIfList() : nullptr;
}

// Adds the member or replaces the one under the same key, and returns the stored Value. The other
// lvalue overloads wrap their argument and end up here.
Value* Value::Dict::Set(std::string_view key, Value&& value) & {
  // Move the new value out first: it may live inside the member it replaces.
  auto owned = std::make_unique<Value>(std::move(value));
  // Taken before the unique_ptr is moved into the map. The Value itself stays where it is on the
  // heap, so the pointer remains valid until the member is replaced or removed.
  Value* stored = owned.get();
  auto it = storage_.find(key);
  if (it != storage_.end())
    it->second = std::move(owned);
  else
    storage_.emplace(std::string(key), std::move(owned));
  return stored;
}

// The typed overloads build a Value explicitly, which picks the constructor for exactly that type
// and leads to the Value&& overload rather than back to this one.
Value* Value::Dict::Set(std::string_view key, bool value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, int value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, double value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, std::string_view value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, std::u16string_view value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, const char* value) & {
  return Set(key, Value(value));
}
Value* Value::Dict::Set(std::string_view key, const char16_t* value) & {
  return Set(key, Value(value));
}
// Moves the string's buffer into the new Value; the string_view overload has to copy the
// characters.
Value* Value::Dict::Set(std::string_view key, std::string&& value) & {
  return Set(key, Value(std::move(value)));
}
Value* Value::Dict::Set(std::string_view key, BlobStorage&& value) & {
  return Set(key, Value(std::move(value)));
}
Value* Value::Dict::Set(std::string_view key, Dict&& value) & {
  return Set(key, Value(std::move(value)));
}
Value* Value::Dict::Set(std::string_view key, List&& value) & {
  return Set(key, Value(std::move(value)));
}

// The rvalue overloads allow chaining on a temporary, as in Dict().Set("a", 1).Set("b", 2).
// Inside, *this is an lvalue, so the call goes to the & overload and does not recurse. The result
// refers to the same object, so it has to be moved into a Dict before the temporary's full
// expression ends.
Value::Dict&& Value::Dict::Set(std::string_view key, Value&& value) && {
  Set(key, std::move(value));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, bool value) && {
  Set(key, Value(value));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, int value) && {
  Set(key, Value(value));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, double value) && {
  Set(key, Value(value));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, std::string_view value) && {
  Set(key, Value(value));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, std::u16string_view value) && {
  Set(key, Value(value));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, const char* value) && {
  Set(key, Value(value));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, const char16_t* value) && {
  Set(key, Value(value));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, std::string&& value) && {
  Set(key, Value(std::move(value)));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, BlobStorage&& value) && {
  Set(key, Value(std::move(value)));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, Dict&& value) && {
  Set(key, Value(std::move(value)));
  return std::move(*this);
}
Value::Dict&& Value::Dict::Set(std::string_view key, List&& value) && {
  Set(key, Value(std::move(value)));
  return std::move(*this);
}

// Never returns null. A member of another type is overwritten with an empty dictionary and its old
// value is lost, so use FindDict() where that value must survive.
Value::Dict* Value::Dict::EnsureDict(std::string_view key) {
  if (Dict* existing = FindDict(key))
    return existing;
  return &Set(key, Dict())->GetDict();
}

// As with EnsureDict(), a member that is not a list is replaced by an empty one.
Value::List* Value::Dict::EnsureList(std::string_view key) {
  if (List* existing = FindList(key))
    return existing;
  return &Set(key, List())->GetList();
}

bool Value::Dict::Remove(std::string_view key) {
  auto it = storage_.find(key);
  if (it == storage_.end())
    return false;
  storage_.erase(it);
  return true;
}

std::optional<Value> Value::Dict::Extract(std::string_view key) {
  auto it = storage_.find(key);
  if (it == storage_.end())
    return std::nullopt;
  // The contents must be moved out before the erase, which destroys the Value that the iterator
  // points to.
  Value extracted = std::move(*it->second);
  storage_.erase(it);
  return extracted;
}

// Walks one dictionary per dot. For "a.b.c" the loop enters "a", then "b", and leaves "c" for the
// final Find(). A missing or non-dictionary step gives null. Keys that themselves contain a dot
// cannot be reached this way, and lists are not entered.
const Value* Value::Dict::FindByDottedPath(std::string_view path) const {
  const Dict* current = this;
  for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
    current = current->FindDict(path.substr(0, dot));
    if (!current)
      return nullptr;
    path.remove_prefix(dot + 1);
  }
  // With no dot in the path the loop is skipped and this is a plain lookup. A trailing dot, as in
  // "a.", looks for the empty key inside "a".
  return current->Find(path);
}

Value* Value::Dict::FindByDottedPath(std::string_view path) {
  // Reuses the const walk. The cast only takes off the const that as_const added, since this
  // overload runs on a mutable Dict.
  return const_cast<Value*>(std::as_const(*this).FindByDottedPath(path));
}

// As with the single-key finders, a broken path and a value of the wrong type look the same to the
// caller.
std::optional<bool> Value::Dict::FindBoolByDottedPath(std::string_view path) const {
  const Value* value = FindByDottedPath(path);
  return value ? value->GetIfBool() : std::nullopt;
}

std::optional<int> Value::Dict::FindIntByDottedPath(std::string_view path) const {
  const Value* value = FindByDottedPath(path);
  return value ? value->GetIfInt() : std::nullopt;
}

std::optional<double> Value::Dict::FindDoubleByDottedPath(std::string_view path) const {
  const Value* value = FindByDottedPath(path);
  return value ? value->GetIfDouble() : std::nullopt;
}

const std::string* Value::Dict::FindStringByDottedPath(std::string_view path) const {
  const Value* value = FindByDottedPath(path);
  return value ? value->GetIfString() : nullptr;
}

std::string* Value::Dict::FindStringByDottedPath(std::string_view path) {
  Value* value = FindByDottedPath(path);
  return value ? value->GetIfString() : nullptr;
}

const Value::Dict* Value::Dict::FindDictByDottedPath(std::string_view path) const {
  const Value* value = FindByDottedPath(path);
  return value ? value->GetIfDict() : nullptr;
}

Value::Dict* Value::Dict::FindDictByDottedPath(std::string_view path) {
  Value* value = FindByDottedPath(path);
  return value ? value->GetIfDict() : nullptr;
}

const Value::List* Value::Dict::FindListByDottedPath(std::string_view path) const {
  const Value* value = FindByDottedPath(path);
  return value ? value->GetIfList() : nullptr;
}

Value::List* Value::Dict::FindListByDottedPath(std::string_view path) {
  Value* value = FindByDottedPath(path);
  return value ? value->GetIfList() : nullptr;
}

// Creates the dictionaries missing along the path, then stores the value under the last key.
// Setting "a.b" to 1 in an empty Dict gives {"a": {"b": 1}}.
Value* Value::Dict::SetByDottedPath(std::string_view path, Value&& value) & {
  CHECK(!path.empty()) << "SetByDottedPath needs a path";
  // Take the value before walking: it may live under a member that the walk
  // replaces.
  Value owned = std::move(value);
  Dict* current = this;
  for (size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
    // A step that holds something other than a dictionary is overwritten: setting "a.b" on {"a":
    // 5} drops the 5.
    current = current->EnsureDict(path.substr(0, dot));
    path.remove_prefix(dot + 1);
  }
  return current->Set(path, std::move(owned));
}

// The typed overloads wrap their argument in a Value and share the walk above, including its CHECK
// on an empty path.
Value* Value::Dict::SetByDottedPath(std::string_view path, bool value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, int value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, double value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, std::string_view value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, const char* value) & {
  return SetByDottedPath(path, Value(value));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, std::string&& value) & {
  return SetByDottedPath(path, Value(std::move(value)));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, Dict&& value) & {
  return SetByDottedPath(path, Value(std::move(value)));
}
Value* Value::Dict::SetByDottedPath(std::string_view path, List&& value) & {
  return SetByDottedPath(path, Value(std::move(value)));
}

// Goes through extraction, so dictionaries that the removal leaves empty are pruned here as well.
bool Value::Dict::RemoveByDottedPath(std::string_view path) {
  return ExtractByDottedPath(path).has_value();
}

// Recurses one key at a time so that the parents can be cleaned up on the way back. Extracting
// "a.b" from {"a": {"b": 1}} returns 1 and leaves {}, while from {"a": {"b": 1, "c": 2}} it leaves
// {"a": {"c": 2}}.
std::optional<Value> Value::Dict::ExtractByDottedPath(std::string_view path) {
  size_t dot = path.find('.');
  if (dot == std::string_view::npos)
    return Extract(path);
  std::string_view key = path.substr(0, dot);
  Dict* child = FindDict(key);
  if (!child)
    return std::nullopt;
  std::optional<Value> extracted = child->ExtractByDottedPath(path.substr(dot + 1));
  // Prunes only after a successful extraction, so a failed lookup changes nothing and a dictionary
  // that was already empty stays. Remove() destroys child, which must not be used afterwards.
  if (extracted && child->empty())
    Remove(key);
  return extracted;
}

std::string Value::Dict::DebugString() const {
  return DebugStringOf(*this);
}

bool operator==(const Value::Dict& lhs, const Value::Dict& rhs) {
  // Passing both end iterators makes dictionaries of different sizes unequal without reading past
  // the shorter one. The members are dereferenced because comparing the unique_ptrs would test
  // identity, not content.
  return std::equal(lhs.storage_.begin(), lhs.storage_.end(), rhs.storage_.begin(),
                    rhs.storage_.end(), [](const auto& a, const auto& b) {
                      return a.first == b.first && *a.second == *b.second;
                    });
}

// ----------------------------------------------------------------------------
// Value::List

// static
Value::List Value::List::with_capacity(size_t capacity) {
  // Reserves room only; the list is still empty, so elements have to be appended rather than
  // assigned by index.
  List list;
  list.reserve(capacity);
  return list;
}

Value::List::List() = default;
Value::List::List(List&&) noexcept = default;
Value::List& Value::List::operator=(List&&) noexcept = default;
Value::List::~List() = default;

Value::List Value::List::Clone() const {
  // The final size is known, so one reservation covers the loop below.
  List copy = with_capacity(storage_.size());
  for (const Value& value : storage_)
    copy.storage_.push_back(value.Clone());
  return copy;
}

bool Value::List::empty() const {
  return storage_.empty();
}
size_t Value::List::size() const {
  return storage_.size();
}
// List hands out the storage's own iterators, whereas Dict wraps its iterators in a class.
Value::List::iterator Value::List::begin() {
  return storage_.begin();
}
Value::List::const_iterator Value::List::begin() const {
  return storage_.begin();
}
Value::List::const_iterator Value::List::cbegin() const {
  return storage_.cbegin();
}
Value::List::iterator Value::List::end() {
  return storage_.end();
}
Value::List::const_iterator Value::List::end() const {
  return storage_.end();
}
Value::List::const_iterator Value::List::cend() const {
  return storage_.cend();
}
Value::List::reverse_iterator Value::List::rbegin() {
  return storage_.rbegin();
}
Value::List::const_reverse_iterator Value::List::rbegin() const {
  return storage_.rbegin();
}
Value::List::reverse_iterator Value::List::rend() {
  return storage_.rend();
}
Value::List::const_reverse_iterator Value::List::rend() const {
  return storage_.rend();
}

// The CHECK turns access to an empty list into a defined crash; the underlying container would
// give undefined behavior.
const Value& Value::List::front() const {
  CHECK(!storage_.empty()) << "front() of an empty list";
  return storage_.front();
}
Value& Value::List::front() {
  CHECK(!storage_.empty()) << "front() of an empty list";
  return storage_.front();
}
const Value& Value::List::back() const {
  CHECK(!storage_.empty()) << "back() of an empty list";
  return storage_.back();
}
Value& Value::List::back() {
  CHECK(!storage_.empty()) << "back() of an empty list";
  return storage_.back();
}

const Value& Value::List::operator[](size_t index) const {
  // The index is unsigned, so a negative number converted to size_t becomes huge and fails here
  // too. An index equal to size() is out of range.
  CHECK_LT(index, storage_.size()) << "list index out of range";
  return storage_[index];
}

Value& Value::List::operator[](size_t index) {
  CHECK_LT(index, storage_.size()) << "list index out of range";
  return storage_[index];
}

void Value::List::reserve(size_t capacity) {
  storage_.reserve(capacity);
}

void Value::List::resize(size_t new_size) {
  // Growing fills the new places with default Values, which are NONE; shrinking destroys the
  // elements at the tail.
  storage_.resize(new_size);
}

void Value::List::clear() {
  storage_.clear();
}

// Returns the element after the removed one, or end(). A loop that erases while iterating should
// carry on from this result.
Value::List::iterator Value::List::erase(iterator pos) {
  return storage_.erase(pos);
}
Value::List::iterator Value::List::erase(const_iterator pos) {
  return storage_.erase(pos);
}
Value::List::iterator Value::List::erase(iterator first, iterator last) {
  return storage_.erase(first, last);
}
Value::List::iterator Value::List::erase(const_iterator first, const_iterator last) {
  return storage_.erase(first, last);
}

// Elements live directly in the storage, so growth may relocate them. Pointers and references to
// elements should not be kept across an append, unlike the Value pointers that Dict returns.
void Value::List::Append(Value&& value) & {
  storage_.push_back(std::move(value));
}
// The typed overloads construct the Value in place, with the argument's type selecting the
// constructor and so the stored type.
void Value::List::Append(bool value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(int value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(double value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(std::string_view value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(std::u16string_view value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(const char* value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(const char16_t* value) & {
  storage_.emplace_back(value);
}
void Value::List::Append(std::string&& value) & {
  storage_.emplace_back(std::move(value));
}
void Value::List::Append(BlobStorage&& value) & {
  storage_.emplace_back(std::move(value));
}
void Value::List::Append(Dict&& value) & {
  storage_.emplace_back(std::move(value));
}
// Adds the given list as one nested element and does not join its contents: appending [2, 3] to
// [1] gives [1, [2, 3]].
void Value::List::Append(List&& value) & {
  storage_.emplace_back(std::move(value));
}

// These rvalue overloads serve chains such as List().Append(1).Append("x"). *this is an lvalue in
// the body, so the inner call picks the & overload, and the returned reference is to this same
// list.
Value::List&& Value::List::Append(Value&& value) && {
  Append(std::move(value));
  return std::move(*this);
}
Value::List&& Value::List::Append(bool value) && {
  Append(value);
  return std::move(*this);
}
Value::List&& Value::List::Append(int value) && {
  Append(value);
  return std::move(*this);
}
Value::List&& Value::List::Append(double value) && {
  Append(value);
  return std::move(*this);
}
Value::List&& Value::List::Append(std::string_view value) && {
  Append(value);
  return std::move(*this);
}
Value::List&& Value::List::Append(std::u16string_view value) && {
  Append(value);
  return std::move(*this);
}
Value::List&& Value::List::Append(const char* value) && {
  Append(value);
  return std::move(*this);
}
Value::List&& Value::List::Append(const char16_t* value) && {
  Append(value);
  return std::move(*this);
}
Value::List&& Value::List::Append(std::string&& value) && {
  Append(std::move(value));
  return std::move(*this);
}
Value::List&& Value::List::Append(BlobStorage&& value) && {
  Append(std::move(value));
  return std::move(*this);
}
Value::List&& Value::List::Append(Dict&& value) && {
  Append(std::move(value));
  return std::move(*this);
}
Value::List&& Value::List::Append(List&& value) && {
  Append(std::move(value));
  return std::move(*this);
}

// Places the value before pos and returns its position. Passing end() appends. Iterators obtained
// earlier should be replaced by the result.
Value::List::iterator Value::List::Insert(const_iterator pos, Value&& value) {
  return storage_.insert(pos, std::move(value));
}

// Removes all equal elements and returns how many there were, 0 if none matched. Equality is
// strict about type, so erasing Value(1) from [1, 1.0, 1] returns 2 and leaves [1.0].
size_t Value::List::EraseValue(const Value& value) {
  return std::erase(storage_, value);
}

std::string Value::List::DebugString() const {
  return DebugStringOf(*this);
}

// Compares size, order and contents: [1, 2] and [2, 1] differ.
bool operator==(const Value::List& lhs, const Value::List& rhs) {
  return lhs.storage_ == rhs.storage_;
}

// ----------------------------------------------------------------------------

std::ostream& operator<<(std::ostream& out, const Value& value) {
  // Prints the same pretty-printed JSON as DebugString(), which may span several lines in a log.
  return out << value.DebugString();
}

std::ostream& operator<<(std::ostream& out, const Value::Dict& dict) {
  return out << dict.DebugString();
}

std::ostream& operator<<(std::ostream& out, const Value::List& list) {
  return out << list.DebugString();
}

// Writes the type's name instead of its number, which keeps failed comparisons of types readable.
std::ostream& operator<<(std::ostream& out, Value::Type type) {
  return out << Value::GetTypeName(type);
}

}  // namespace base
