// Copyright The Vorn Authors.
// Splitting URL text into components, without canonicalising them.

#ifndef URL_THIRD_PARTY_MOZILLA_URL_PARSE_H_
#define URL_THIRD_PARTY_MOZILLA_URL_PARSE_H_

#include <ostream>

namespace url {

// A range of a URL spec. |len| -1 means the component is absent; 0 means it
// is present but empty (as the query of "http://a/?").
struct Component {
  constexpr Component() : begin(0), len(-1) {}
  constexpr Component(int b, int l) : begin(b), len(l) {}

  int end() const { return begin + len; }
  bool is_valid() const { return len >= 0; }
  bool is_nonempty() const { return len > 0; }
  bool is_empty() const { return len <= 0; }
  void reset() {
    begin = 0;
    len = -1;
  }
  bool operator==(const Component& other) const {
    return begin == other.begin && len == other.len;
  }

  int begin;
  int len;
};

inline Component MakeRange(int begin, int end) {
  return Component(begin, end - begin);
}

std::ostream& operator<<(std::ostream& os, const Component& component);

// How a standard scheme's authority is made up.
enum SchemeType {
  // "user:password@host:port", as for http.
  SCHEME_WITH_HOST_PORT_AND_USER_INFORMATION,
  // "host:port" without user information.
  SCHEME_WITH_HOST_AND_PORT,
  // A host only, as for "chrome" and "file": user information and a port
  // are dropped.
  SCHEME_WITH_HOST,
  // No authority at all.
  SCHEME_WITHOUT_AUTHORITY,
};

// Port values from ParsePort.
enum SpecialPort { PORT_UNSPECIFIED = -1, PORT_INVALID = -2 };

// The components of a URL spec.
struct Parsed {
  enum ComponentType {
    SCHEME,
    USERNAME,
    PASSWORD,
    HOST,
    PORT,
    PATH,
    QUERY,
    REF,
  };

  Parsed();
  Parsed(const Parsed&);
  Parsed& operator=(const Parsed&);
  ~Parsed();

  // Length of the spec these components describe (up to the end of the last
  // valid one).
  int Length() const;

  // Number of characters before the component |type| (or where it would
  // be). For PORT, QUERY and REF |include_delimiter| counts the ':', '?' or
  // '#' in front of it as "before".
  int CountCharactersBefore(ComponentType type, bool include_delimiter) const;

  // Everything after the scheme's colon; absent when that is empty.
  Component GetContent() const;

  Component scheme;
  Component username;
  Component password;
  Component host;
  Component port;
  Component path;
  Component query;
  Component ref;

  // Set when the URL held a newline and a '<', which some markup attacks
  // rely on; carried along, not acted on here.
  bool potentially_dangling_markup = false;
};

// Characters trimmed from both ends of URL input: controls and space.
inline bool ShouldTrimFromURL(char ch) {
  return static_cast<unsigned char>(ch) <= ' ';
}

inline bool IsURLSlash(char ch) {
  return ch == '/' || ch == '\\';
}

// The characters that end the authority of a standard URL.
inline bool IsAuthorityTerminator(char ch) {
  return IsURLSlash(ch) || ch == '?' || ch == '#';
}

// Moves |*begin| and |*len| inward past trimmable characters; the end is
// only trimmed when |trim_path_end|.
void TrimURL(const char* spec, int* begin, int* len, bool trim_path_end = true);

int CountConsecutiveSlashes(const char* str, int begin_offset, int str_len);

// Finds the scheme: everything before the first colon, after leading
// trimmable characters. False when there is no colon.
bool ExtractScheme(const char* url, int url_len, Component* scheme);

void ParseStandardURL(const char* url, int url_len, Parsed* parsed);
void ParsePathURL(const char* url,
                  int url_len,
                  bool trim_path_end,
                  Parsed* parsed);
void ParseFileURL(const char* url, int url_len, Parsed* parsed);

void ParseAuthority(const char* spec,
                    const Component& auth,
                    Component* username,
                    Component* password,
                    Component* hostname,
                    Component* port_num);

// Splits "path?query#ref" (|path| covers all three).
void ParsePathInternal(const char* spec,
                       const Component& path,
                       Component* filepath,
                       Component* query,
                       Component* ref);

// The port's value, PORT_UNSPECIFIED when absent or empty, PORT_INVALID
// when it is not a number up to 65535.
int ParsePort(const char* url, const Component& port);

}  // namespace url

#endif  // URL_THIRD_PARTY_MOZILLA_URL_PARSE_H_
