#ifndef BASE_VALUES_H_
#define BASE_VALUES_H_

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace base {

// A JSON-like value: null, boolean, 32-bit integer, double, UTF-8 string,
// binary blob, dictionary or list. Move-only; copies are explicit (Clone()).
// Accessors for the wrong type (GetInt() on a string...) are programming
// errors and stop the process; the GetIf*/Find* forms are for data whose
// type is not known, such as parsed JSON.
class Value {
 public:
  using BlobStorage = std::vector<uint8_t>;

  enum class Type : unsigned char {
    NONE = 0,
    BOOLEAN,
    INTEGER,
    DOUBLE,
    STRING,
    BINARY,
    DICT,
    LIST,
  };

  class Dict;
  class List;

  // Dictionary: string keys kept in ascending byte order, so iteration and
  // the JSON writer see members sorted by key.
  class Dict {
   private:
    using Storage = std::map<std::string, std::unique_ptr<Value>, std::less<>>;

   public:
    // Iterators yield std::pair<const std::string&, Value&> by value, so both
    // `for (auto [key, value] : dict)` and `for (const auto& [key, value] :
    // dict)` work.
    class iterator;
    class const_iterator;

    class iterator {
     public:
      using reference = std::pair<const std::string&, Value&>;
      using value_type = reference;
      using difference_type = std::ptrdiff_t;
      using iterator_category = std::bidirectional_iterator_tag;
      struct pointer {
        reference ref;
        const reference* operator->() const { return &ref; }
      };

      iterator() = default;
      reference operator*() const { return {it_->first, *it_->second}; }
      pointer operator->() const { return pointer{**this}; }
      iterator& operator++() {
        ++it_;
        return *this;
      }
      iterator operator++(int) {
        iterator old = *this;
        ++it_;
        return old;
      }
      iterator& operator--() {
        --it_;
        return *this;
      }
      iterator operator--(int) {
        iterator old = *this;
        --it_;
        return old;
      }
      friend bool operator==(const iterator& a, const iterator& b) {
        return a.it_ == b.it_;
      }

     private:
      friend class Dict;
      friend class const_iterator;
      explicit iterator(Storage::iterator it) : it_(it) {}
      Storage::iterator it_;
    };

    class const_iterator {
     public:
      using reference = std::pair<const std::string&, const Value&>;
      using value_type = reference;
      using difference_type = std::ptrdiff_t;
      using iterator_category = std::bidirectional_iterator_tag;
      struct pointer {
        reference ref;
        const reference* operator->() const { return &ref; }
      };

      const_iterator() = default;
      // NOLINTNEXTLINE: implicit like the standard containers' iterators.
      const_iterator(iterator it) : it_(it.it_) {}
      reference operator*() const { return {it_->first, *it_->second}; }
      pointer operator->() const { return pointer{**this}; }
      const_iterator& operator++() {
        ++it_;
        return *this;
      }
      const_iterator operator++(int) {
        const_iterator old = *this;
        ++it_;
        return old;
      }
      const_iterator& operator--() {
        --it_;
        return *this;
      }
      const_iterator operator--(int) {
        const_iterator old = *this;
        --it_;
        return old;
      }
      friend bool operator==(const const_iterator& a, const const_iterator& b) {
        return a.it_ == b.it_;
      }

     private:
      friend class Dict;
      explicit const_iterator(Storage::const_iterator it) : it_(it) {}
      Storage::const_iterator it_;
    };

    Dict();
    Dict(Dict&&) noexcept;
    Dict& operator=(Dict&&) noexcept;
    Dict(const Dict&) = delete;
    Dict& operator=(const Dict&) = delete;
    ~Dict();

    Dict Clone() const;

    bool empty() const;
    size_t size() const;
    iterator begin();
    const_iterator begin() const;
    const_iterator cbegin() const;
    iterator end();
    const_iterator end() const;
    const_iterator cend() const;
    bool contains(std::string_view key) const;
    void clear();
    iterator erase(iterator pos);
    iterator erase(const_iterator pos);

    // Moves every member of `dictionary` into this one; members that are
    // dictionaries on both sides are merged recursively, others replaced.
    void Merge(Dict dictionary);

    // Lookups return null / nullopt when the key is missing or the member has
    // another type. FindInt() takes only integers; FindDouble() takes
    // integers as well (converted).
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    std::optional<bool> FindBool(std::string_view key) const;
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<double> FindDouble(std::string_view key) const;
    const std::string* FindString(std::string_view key) const;
    std::string* FindString(std::string_view key);
    const BlobStorage* FindBlob(std::string_view key) const;
    const Dict* FindDict(std::string_view key) const;
    Dict* FindDict(std::string_view key);
    const List* FindList(std::string_view key) const;
    List* FindList(std::string_view key);

    // Sets `key` (taken literally: a dot is no path separator here),
    // replacing any previous member. Returns the stored value. The rvalue
    // forms return the dictionary so that setters chain on a temporary.
    Value* Set(std::string_view key, Value&& value) &;
    Value* Set(std::string_view key, bool value) &;
    template <typename T>
    Value* Set(std::string_view, const T*) & = delete;
    Value* Set(std::string_view key, int value) &;
    Value* Set(std::string_view key, double value) &;
    Value* Set(std::string_view key, std::string_view value) &;
    Value* Set(std::string_view key, std::u16string_view value) &;
    Value* Set(std::string_view key, const char* value) &;
    Value* Set(std::string_view key, const char16_t* value) &;
    Value* Set(std::string_view key, std::string&& value) &;
    Value* Set(std::string_view key, BlobStorage&& value) &;
    Value* Set(std::string_view key, Dict&& value) &;
    Value* Set(std::string_view key, List&& value) &;

    Dict&& Set(std::string_view key, Value&& value) &&;
    Dict&& Set(std::string_view key, bool value) &&;
    template <typename T>
    Dict&& Set(std::string_view, const T*) && = delete;
    Dict&& Set(std::string_view key, int value) &&;
    Dict&& Set(std::string_view key, double value) &&;
    Dict&& Set(std::string_view key, std::string_view value) &&;
    Dict&& Set(std::string_view key, std::u16string_view value) &&;
    Dict&& Set(std::string_view key, const char* value) &&;
    Dict&& Set(std::string_view key, const char16_t* value) &&;
    Dict&& Set(std::string_view key, std::string&& value) &&;
    Dict&& Set(std::string_view key, BlobStorage&& value) &&;
    Dict&& Set(std::string_view key, Dict&& value) &&;
    Dict&& Set(std::string_view key, List&& value) &&;

    // Returns the dictionary at `key`, replacing a member of another type
    // with an empty dictionary (list), or adding one.
    Dict* EnsureDict(std::string_view key);
    List* EnsureList(std::string_view key);

    // Returns true when `key` was present.
    bool Remove(std::string_view key);
    std::optional<Value> Extract(std::string_view key);

    // Dotted paths: "a.b.c" walks nested dictionaries "a" then "b" and names
    // member "c". Used where dotted preference names are stored as nested
    // objects.
    const Value* FindByDottedPath(std::string_view path) const;
    Value* FindByDottedPath(std::string_view path);
    std::optional<bool> FindBoolByDottedPath(std::string_view path) const;
    std::optional<int> FindIntByDottedPath(std::string_view path) const;
    std::optional<double> FindDoubleByDottedPath(std::string_view path) const;
    const std::string* FindStringByDottedPath(std::string_view path) const;
    std::string* FindStringByDottedPath(std::string_view path);
    const Dict* FindDictByDottedPath(std::string_view path) const;
    Dict* FindDictByDottedPath(std::string_view path);
    const List* FindListByDottedPath(std::string_view path) const;
    List* FindListByDottedPath(std::string_view path);

    // Creates missing intermediate dictionaries; an intermediate member that
    // is not a dictionary is replaced by one. `path` must not be empty.
    Value* SetByDottedPath(std::string_view path, Value&& value) &;
    Value* SetByDottedPath(std::string_view path, bool value) &;
    template <typename T>
    Value* SetByDottedPath(std::string_view, const T*) & = delete;
    Value* SetByDottedPath(std::string_view path, int value) &;
    Value* SetByDottedPath(std::string_view path, double value) &;
    Value* SetByDottedPath(std::string_view path, std::string_view value) &;
    Value* SetByDottedPath(std::string_view path, const char* value) &;
    Value* SetByDottedPath(std::string_view path, std::string&& value) &;
    Value* SetByDottedPath(std::string_view path, Dict&& value) &;
    Value* SetByDottedPath(std::string_view path, List&& value) &;

    // Removes the member at `path`; intermediate dictionaries left empty by
    // the removal are removed too, so no empty objects linger in files.
    bool RemoveByDottedPath(std::string_view path);
    std::optional<Value> ExtractByDottedPath(std::string_view path);

    // Pretty-printed JSON, for logs and test failures.
    std::string DebugString() const;

    friend bool operator==(const Dict& lhs, const Dict& rhs);

   private:
    Storage storage_;
  };

  // List of values, in insertion order.
  class List {
   public:
    using iterator = std::vector<Value>::iterator;
    using const_iterator = std::vector<Value>::const_iterator;
    using reverse_iterator = std::vector<Value>::reverse_iterator;
    using const_reverse_iterator = std::vector<Value>::const_reverse_iterator;
    using value_type = Value;

    static List with_capacity(size_t capacity);

    List();
    List(List&&) noexcept;
    List& operator=(List&&) noexcept;
    List(const List&) = delete;
    List& operator=(const List&) = delete;
    ~List();

    List Clone() const;

    bool empty() const;
    size_t size() const;
    iterator begin();
    const_iterator begin() const;
    const_iterator cbegin() const;
    iterator end();
    const_iterator end() const;
    const_iterator cend() const;
    reverse_iterator rbegin();
    const_reverse_iterator rbegin() const;
    reverse_iterator rend();
    const_reverse_iterator rend() const;
    // front()/back()/operator[] stop the process when out of range.
    const Value& front() const;
    Value& front();
    const Value& back() const;
    Value& back();
    const Value& operator[](size_t index) const;
    Value& operator[](size_t index);
    void reserve(size_t capacity);
    void resize(size_t new_size);
    void clear();
    iterator erase(iterator pos);
    iterator erase(const_iterator pos);
    iterator erase(iterator first, iterator last);
    iterator erase(const_iterator first, const_iterator last);

    void Append(Value&& value) &;
    void Append(bool value) &;
    template <typename T>
    void Append(const T*) & = delete;
    void Append(int value) &;
    void Append(double value) &;
    void Append(std::string_view value) &;
    void Append(std::u16string_view value) &;
    void Append(const char* value) &;
    void Append(const char16_t* value) &;
    void Append(std::string&& value) &;
    void Append(BlobStorage&& value) &;
    void Append(Dict&& value) &;
    void Append(List&& value) &;

    List&& Append(Value&& value) &&;
    List&& Append(bool value) &&;
    template <typename T>
    List&& Append(const T*) && = delete;
    List&& Append(int value) &&;
    List&& Append(double value) &&;
    List&& Append(std::string_view value) &&;
    List&& Append(std::u16string_view value) &&;
    List&& Append(const char* value) &&;
    List&& Append(const char16_t* value) &&;
    List&& Append(std::string&& value) &&;
    List&& Append(BlobStorage&& value) &&;
    List&& Append(Dict&& value) &&;
    List&& Append(List&& value) &&;

    iterator Insert(const_iterator pos, Value&& value);

    // Removes every element equal to `value`; returns how many.
    size_t EraseValue(const Value& value);

    std::string DebugString() const;

    friend bool operator==(const List& lhs, const List& rhs);

   private:
    std::vector<Value> storage_;
  };

  Value() noexcept;
  Value(Value&&) noexcept;
  Value& operator=(Value&&) noexcept;
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
  ~Value();

  // A value of `type` holding false, 0, 0.0, "" or an empty container.
  explicit Value(Type type);
  explicit Value(bool value);
  // Keeps pointers from turning into booleans.
  template <typename T>
  explicit Value(const T*) = delete;
  explicit Value(int value);
  // Doubles are stored as given; the JSON writer refuses NaN and infinities.
  explicit Value(double value);
  explicit Value(std::string_view value);
  explicit Value(const char* value);
  explicit Value(std::string&& value) noexcept;
  // Stored as UTF-8; unpaired surrogates become U+FFFD.
  explicit Value(std::u16string_view value);
  explicit Value(const char16_t* value);
  explicit Value(BlobStorage&& value) noexcept;
  explicit Value(Dict&& value) noexcept;
  explicit Value(List&& value) noexcept;

  Value Clone() const;

  Type type() const;
  // "null", "boolean", "integer", "double", "string", "binary",
  // "dictionary", "list".
  static const char* GetTypeName(Type type);

  bool is_none() const { return type() == Type::NONE; }
  bool is_bool() const { return type() == Type::BOOLEAN; }
  bool is_int() const { return type() == Type::INTEGER; }
  bool is_double() const { return type() == Type::DOUBLE; }
  bool is_string() const { return type() == Type::STRING; }
  bool is_blob() const { return type() == Type::BINARY; }
  bool is_dict() const { return type() == Type::DICT; }
  bool is_list() const { return type() == Type::LIST; }

  std::optional<bool> GetIfBool() const;
  std::optional<int> GetIfInt() const;
  // Takes integers too, converted to double.
  std::optional<double> GetIfDouble() const;
  const std::string* GetIfString() const;
  std::string* GetIfString();
  const BlobStorage* GetIfBlob() const;
  const Dict* GetIfDict() const;
  Dict* GetIfDict();
  const List* GetIfList() const;
  List* GetIfList();

  // Stop the process when the value has another type. GetDouble() takes
  // integers too.
  bool GetBool() const;
  int GetInt() const;
  double GetDouble() const;
  const std::string& GetString() const;
  std::string& GetString();
  const BlobStorage& GetBlob() const;
  const Dict& GetDict() const;
  Dict& GetDict();
  const List& GetList() const;
  List& GetList();

  std::string TakeString() &&;
  Dict TakeDict() &&;
  List TakeList() &&;

  // Equal when type and content are equal: Value(1) != Value(1.0).
  friend bool operator==(const Value& lhs, const Value& rhs);
  friend bool operator==(const Value& lhs, bool rhs);
  friend bool operator==(const Value& lhs, int rhs);
  friend bool operator==(const Value& lhs, double rhs);
  friend bool operator==(const Value& lhs, std::string_view rhs);
  friend bool operator==(const Value& lhs, const char* rhs);
  friend bool operator==(const Value& lhs, const Dict& rhs);
  friend bool operator==(const Value& lhs, const List& rhs);
  template <typename T>
  friend bool operator==(const Value& lhs, const T* rhs) = delete;

  // Pretty-printed JSON, for logs and test failures.
  std::string DebugString() const;

 private:
  std::variant<std::monostate, bool, int, double, std::string, BlobStorage, Dict, List>
      data_;
};

// A borrowed view of a Value, Dict or List, so that the JSON writer takes
// any of the three without a copy.
class ValueView {
 public:
  // NOLINTNEXTLINE: implicit on purpose, like the platform's.
  ValueView(const Value& value) : data_(&value) {}
  // NOLINTNEXTLINE
  ValueView(const Value::Dict& value) : data_(&value) {}
  // NOLINTNEXTLINE
  ValueView(const Value::List& value) : data_(&value) {}

  // Calls `visitor` with the viewed `const Value&`, `const Value::Dict&` or
  // `const Value::List&`.
  template <typename Visitor>
  decltype(auto) Visit(Visitor&& visitor) const {
    return std::visit([&](auto* pointer) -> decltype(auto) { return visitor(*pointer); },
                      data_);
  }

 private:
  std::variant<const Value*, const Value::Dict*, const Value::List*> data_;
};

std::ostream& operator<<(std::ostream& out, const Value& value);
std::ostream& operator<<(std::ostream& out, const Value::Dict& dict);
std::ostream& operator<<(std::ostream& out, const Value::List& list);
std::ostream& operator<<(std::ostream& out, Value::Type type);

}  // namespace base

#endif  // BASE_VALUES_H_
