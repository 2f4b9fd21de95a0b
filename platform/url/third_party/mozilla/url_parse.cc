// Copyright The Vorn Authors.

#include "url/third_party/mozilla/url_parse.h"

namespace url {

// Splits URL text into component ranges without changing or copying the text. The three URL
// parsers reset their result, trim the ends, take the scheme up to the first colon and hand the
// rest to shared helpers: standard URLs go through the authority and then the path, path URLs go
// straight to the path, and file URLs choose by the number of slashes. Ranges are offsets into the
// caller's buffer, so a scheme found in a trimmed substring has to be shifted back. The Parsed
// methods turn such ranges back into positions and lengths by walking the components in spec
// order.
std::ostream& operator<<(std::ostream& os, const Component& component) {
  return os << '{' << component.begin << ", " << component.len << '}';
}

Parsed::Parsed() = default;
Parsed::Parsed(const Parsed&) = default;
Parsed& Parsed::operator=(const Parsed&) = default;
Parsed::~Parsed() = default;

int Parsed::Length() const {
  // The ref comes last, so its end closes the spec; otherwise the place where a ref would start is
  // the length.
  if (ref.is_valid())
    return ref.end();
  return CountCharactersBefore(REF, false);
}

int Parsed::CountCharactersBefore(ComponentType type,
                                  bool include_delimiter) const {
  if (type == SCHEME)
    return scheme.begin;

  // What stands between the components ("://", ":", "@") varies, so walk
  // forward through the ones that are present.
  int cur = 0;
  if (scheme.is_valid())
    cur = scheme.end() + 1;  // The ':'.

  if (username.is_valid()) {
    if (type <= USERNAME)
      return username.begin;
    cur = username.end() + 1;  // The ':' or '@'.
  }
  if (password.is_valid()) {
    if (type <= PASSWORD)
      return password.begin;
    cur = password.end() + 1;  // The '@'.
  }
  if (host.is_valid()) {
    if (type <= HOST)
      return host.begin;
    cur = host.end();
  }
  if (port.is_valid()) {
    if (type < PORT || (type == PORT && include_delimiter))
      return port.begin - 1;
    if (type == PORT)
      return port.begin;
    cur = port.end();
  }
  if (path.is_valid()) {
    if (type <= PATH)
      return path.begin;
    cur = path.end();
  }
  if (query.is_valid()) {
    if (type < QUERY || (type == QUERY && include_delimiter))
      return query.begin - 1;
    if (type == QUERY)
      return query.begin;
    cur = query.end();
  }
  if (ref.is_valid()) {
    if (type == REF && !include_delimiter)
      return ref.begin;
    // Reached for REF with its delimiter and for earlier absent components, which both stop at the
    // '#'.
    return ref.begin - 1;
  }
  return cur;
}

// With "view-source:" both the start and the length come to 12, so the content is absent, not
// empty.
Component Parsed::GetContent() const {
  const int begin = CountCharactersBefore(USERNAME, false);
  const int len = Length() - begin;
  return len > 0 ? Component(begin, len) : Component();
}

// |*len| is an end offset, not a count from |*begin|: for "  a " the pair 0, 4 becomes 2, 3. Text
// made up of trimmable characters leaves both equal.
void TrimURL(const char* spec, int* begin, int* len, bool trim_path_end) {
  while (*begin < *len && ShouldTrimFromURL(spec[*begin]))
    ++*begin;
  if (trim_path_end) {
    while (*len > *begin && ShouldTrimFromURL(spec[*len - 1]))
      --*len;
  }
}

int CountConsecutiveSlashes(const char* str, int begin_offset, int str_len) {
  int count = 0;
  while (begin_offset + count < str_len &&
         IsURLSlash(str[begin_offset + count])) {
    ++count;
  }
  return count;
}

// The range is relative to |url| and its characters are not checked, so ":a" yields a present but
// empty scheme. |*scheme| is left untouched on failure.
bool ExtractScheme(const char* url, int url_len, Component* scheme) {
  int begin = 0;
  while (begin < url_len && ShouldTrimFromURL(url[begin]))
    ++begin;
  if (begin == url_len)
    return false;
  for (int i = begin; i < url_len; ++i) {
    if (url[i] == ':') {
      *scheme = MakeRange(begin, i);
      return true;
    }
  }
  return false;
}

namespace {

// The first colon splits, so "u:p:q" has the password "p:q". "u:" has an empty password, while "u"
// has none.
void ParseUserInfo(const char* spec,
                   const Component& user,
                   Component* username,
                   Component* password) {
  int colon = user.begin;
  while (colon < user.end() && spec[colon] != ':')
    ++colon;
  if (colon < user.end()) {
    *username = Component(user.begin, colon - user.begin);
    *password = MakeRange(colon + 1, user.end());
  } else {
    *username = user;
    password->reset();
  }
}

void ParseServerInfo(const char* spec,
                     const Component& serverinfo,
                     Component* hostname,
                     Component* port_num) {
  // Happens for "u@"; it has to return before the first character is read below.
  if (serverinfo.len == 0) {
    hostname->reset();
    port_num->reset();
    return;
  }
  // A colon inside an IPv6 literal is not a port separator: only a colon
  // after the last ']' counts.
  int ipv6_terminator = spec[serverinfo.begin] == '[' ? serverinfo.end() : -1;
  int colon = -1;
  for (int i = serverinfo.begin; i < serverinfo.end(); ++i) {
    if (spec[i] == ']')
      ipv6_terminator = i;
    else if (spec[i] == ':')
      colon = i;
  }
  // "[::1]:80" has its last colon after the ']' and so a port; "[::1]" does not. An unclosed '['
  // puts the terminator at the end, so no colon counts.
  if (colon > ipv6_terminator) {
    *hostname = MakeRange(serverinfo.begin, colon);
    if (hostname->len == 0)
      hostname->reset();
    *port_num = MakeRange(colon + 1, serverinfo.end());
  } else {
    *hostname = serverinfo;
    port_num->reset();
  }
}

}  // namespace

void ParseAuthority(const char* spec,
                    const Component& auth,
                    Component* username,
                    Component* password,
                    Component* hostname,
                    Component* port_num) {
  if (auth.len <= 0) {
    username->reset();
    password->reset();
    hostname->reset();
    port_num->reset();
    return;
  }
  // The last '@' separates the user information from the host.
  int i = auth.end() - 1;
  while (i > auth.begin && spec[i] != '@')
    --i;
  // The loop stops at the first character without testing it, which this does: "@h" gives an empty
  // username and the host "h".
  if (spec[i] == '@') {
    ParseUserInfo(spec, Component(auth.begin, i - auth.begin), username,
                  password);
    ParseServerInfo(spec, MakeRange(i + 1, auth.end()), hostname, port_num);
  } else {
    username->reset();
    password->reset();
    ParseServerInfo(spec, auth, hostname, port_num);
  }
}

void ParsePathInternal(const char* spec,
                       const Component& path,
                       Component* filepath,
                       Component* query,
                       Component* ref) {
  if (!path.is_valid()) {
    filepath->reset();
    query->reset();
    ref->reset();
    return;
  }
  const int path_end = path.end();
  int query_separator = -1;
  int ref_separator = -1;
  for (int i = path.begin; i < path_end; ++i) {
    // Only the first '?' splits, and a '#' ends the scan: "a?b?c#d?e" gives path "a", query "b?c"
    // and ref "d?e".
    if (spec[i] == '?' && query_separator < 0) {
      query_separator = i;
    } else if (spec[i] == '#') {
      ref_separator = i;
      break;
    }
  }
  int file_end = path_end;
  int query_end = path_end;
  if (ref_separator >= 0) {
    file_end = query_end = ref_separator;
    *ref = MakeRange(ref_separator + 1, path_end);
  } else {
    ref->reset();
  }
  if (query_separator >= 0) {
    file_end = query_separator;
    *query = MakeRange(query_separator + 1, query_end);
  } else {
    query->reset();
  }
  // An empty path becomes absent, whereas an empty query or ref stays present so that its
  // delimiter is kept.
  if (file_end != path.begin)
    *filepath = MakeRange(path.begin, file_end);
  else
    filepath->reset();
}

namespace {

void ParseAfterScheme(const char* spec,
                      int spec_len,
                      int after_scheme,
                      Parsed* parsed) {
  // Any number of slashes (either kind) leads to the authority.
  const int num_slashes = CountConsecutiveSlashes(spec, after_scheme, spec_len);
  const int after_slashes = after_scheme + num_slashes;
  int end_auth = after_slashes;
  while (end_auth < spec_len && !IsAuthorityTerminator(spec[end_auth]))
    ++end_auth;
  const Component authority(after_slashes, end_auth - after_slashes);
  const Component full_path = end_auth == spec_len
                                  ? Component()
                                  : Component(end_auth, spec_len - end_auth);
  ParseAuthority(spec, authority, &parsed->username, &parsed->password,
                 &parsed->host, &parsed->port);
  ParsePathInternal(spec, full_path, &parsed->path, &parsed->query,
                    &parsed->ref);
}

}  // namespace

void ParseStandardURL(const char* url, int url_len, Parsed* parsed) {
  *parsed = Parsed();
  int begin = 0;
  TrimURL(url, &begin, &url_len);
  int after_scheme;
  if (ExtractScheme(url + begin, url_len - begin, &parsed->scheme)) {
    // The scheme was found relative to the trimmed start; shift it back to an offset in |url|.
    parsed->scheme.begin += begin;
    after_scheme = parsed->scheme.end() + 1;
  } else {
    parsed->scheme.reset();
    // Without a scheme the whole trimmed text is read as if it followed one.
    after_scheme = begin;
  }
  ParseAfterScheme(url, url_len, after_scheme, parsed);
}

void ParsePathURL(const char* url,
                  int url_len,
                  bool trim_path_end,
                  Parsed* parsed) {
  *parsed = Parsed();
  int begin = 0;
  TrimURL(url, &begin, &url_len, trim_path_end);
  if (begin == url_len)
    return;
  int path_begin;
  if (ExtractScheme(url + begin, url_len - begin, &parsed->scheme)) {
    parsed->scheme.begin += begin;
    path_begin = parsed->scheme.end() + 1;
  } else {
    parsed->scheme.reset();
    path_begin = begin;
  }
  if (path_begin == url_len)
    return;
  ParsePathInternal(url, MakeRange(path_begin, url_len), &parsed->path,
                    &parsed->query, &parsed->ref);
}

void ParseFileURL(const char* url, int url_len, Parsed* parsed) {
  *parsed = Parsed();
  int begin = 0;
  TrimURL(url, &begin, &url_len);
  int after_scheme = begin;
  if (ExtractScheme(url + begin, url_len - begin, &parsed->scheme)) {
    parsed->scheme.begin += begin;
    after_scheme = parsed->scheme.end() + 1;
  }
  const int num_slashes = CountConsecutiveSlashes(url, after_scheme, url_len);
  if (num_slashes < 2) {
    // No authority: everything is the path ("file:/tmp", "file:tmp").
    ParsePathInternal(url, MakeRange(after_scheme, url_len), &parsed->path,
                      &parsed->query, &parsed->ref);
    return;
  }
  // "file://host/path"; with three or more slashes the host is empty and
  // the path keeps the slashes after the first two.
  const int after_slashes = after_scheme + 2;
  int host_end = after_slashes;
  if (num_slashes == 2) {
    while (host_end < url_len && !IsAuthorityTerminator(url[host_end]))
      ++host_end;
  }
  parsed->host = MakeRange(after_slashes, host_end);
  if (host_end < url_len) {
    ParsePathInternal(url, MakeRange(host_end, url_len), &parsed->path,
                      &parsed->query, &parsed->ref);
  }
}

int ParsePort(const char* url, const Component& port) {
  if (port.len <= 0)
    return PORT_UNSPECIFIED;
  int i = port.begin;
  // Leading zeros do not count toward the length limit.
  while (i < port.end() - 1 && url[i] == '0')
    ++i;
  // At most five remaining digits keep |value| below 100000, so the sum cannot overflow; 65536 to
  // 99999 are turned away at the end.
  if (port.end() - i > 5)
    return PORT_INVALID;
  int value = 0;
  for (; i < port.end(); ++i) {
    if (url[i] < '0' || url[i] > '9')
      return PORT_INVALID;
    value = value * 10 + (url[i] - '0');
  }
  return value > 65535 ? PORT_INVALID : value;
}

}  // namespace url
