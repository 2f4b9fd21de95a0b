// Copyright The Vorn Authors.
// Canonicalisation of parsed URL components, and component replacement.

#ifndef URL_URL_CANON_H_
#define URL_URL_CANON_H_

#include <string>
#include <string_view>

#include "url/third_party/mozilla/url_parse.h"

namespace url {

// Each Canonicalize* function appends the canonical form of its input to
// |output|, fills the components it wrote (offsets into |output|) and returns
// whether the result is valid. Invalid input still produces best-effort text.

// Lower-cases the scheme and appends it with its ':'.
bool CanonicalizeScheme(const char* spec,
                        const Component& scheme,
                        std::string* output,
                        Component* out_scheme);

// Lower-cases ASCII, unescapes, checks for forbidden characters and writes
// IPv4 and IPv6 addresses in their canonical forms. An absent host writes
// nothing; an empty one writes nothing and yields an empty component.
bool CanonicalizeHost(const char* spec,
                      const Component& host,
                      std::string* output,
                      Component* out_host);

// Drops the port when it is |default_port_for_scheme|; fails for anything
// that is not a number up to 65535.
bool CanonicalizePort(const char* spec,
                      const Component& port,
                      int default_port_for_scheme,
                      std::string* output,
                      Component* out_port);

// A hierarchical path: leading '/', '\' as '/', "." and ".." segments
// resolved (escaped forms too), unreserved escapes decoded and the rest of
// what may not stand in a path escaped.
bool CanonicalizePath(const char* spec,
                      const Component& path,
                      std::string* output,
                      Component* out_path);

void CanonicalizeQuery(const char* spec,
                       const Component& query,
                       std::string* output,
                       Component* out_query);
void CanonicalizeRef(const char* spec,
                     const Component& ref,
                     std::string* output,
                     Component* out_ref);

bool CanonicalizeStandardURL(const char* spec,
                             const Parsed& parsed,
                             SchemeType scheme_type,
                             std::string* output,
                             Parsed* new_parsed);
bool CanonicalizeFileURL(const char* spec,
                         const Parsed& parsed,
                         std::string* output,
                         Parsed* new_parsed);
// "scheme:anything": only controls and non-ASCII in the path are escaped.
bool CanonicalizePathURL(const char* spec,
                         const Parsed& parsed,
                         std::string* output,
                         Parsed* new_parsed);

// Where each replaced component's text comes from; a null pointer means
// "keep the original".
template <typename CHAR>
struct URLComponentSource {
  const CHAR* scheme = nullptr;
  const CHAR* username = nullptr;
  const CHAR* password = nullptr;
  const CHAR* host = nullptr;
  const CHAR* port = nullptr;
  const CHAR* path = nullptr;
  const CHAR* query = nullptr;
  const CHAR* ref = nullptr;
};

// A set of component replacements for ReplaceComponents. The Set* forms
// keep pointers: the text must outlive the call that uses them. Clear*
// removes a component.
template <typename CHAR>
class Replacements {
 public:
  using StringViewType = std::basic_string_view<CHAR>;

  void SetScheme(const CHAR* s, const Component& comp) {
    sources_.scheme = s;
    components_.scheme = comp;
  }
  void SetSchemeStr(StringViewType str) { SetScheme(str.data(), Whole(str)); }
  bool IsSchemeOverridden() const { return sources_.scheme != nullptr; }

  void SetUsername(const CHAR* s, const Component& comp) {
    sources_.username = s;
    components_.username = comp;
  }
  void SetUsernameStr(StringViewType str) {
    SetUsername(str.data(), Whole(str));
  }
  void ClearUsername() { SetUsername(Placeholder(), Component()); }

  void SetPassword(const CHAR* s, const Component& comp) {
    sources_.password = s;
    components_.password = comp;
  }
  void SetPasswordStr(StringViewType str) {
    SetPassword(str.data(), Whole(str));
  }
  void ClearPassword() { SetPassword(Placeholder(), Component()); }

  void SetHost(const CHAR* s, const Component& comp) {
    sources_.host = s;
    components_.host = comp;
  }
  void SetHostStr(StringViewType str) { SetHost(str.data(), Whole(str)); }
  void ClearHost() { SetHost(Placeholder(), Component()); }

  void SetPort(const CHAR* s, const Component& comp) {
    sources_.port = s;
    components_.port = comp;
  }
  void SetPortStr(StringViewType str) { SetPort(str.data(), Whole(str)); }
  void ClearPort() { SetPort(Placeholder(), Component()); }

  void SetPath(const CHAR* s, const Component& comp) {
    sources_.path = s;
    components_.path = comp;
  }
  void SetPathStr(StringViewType str) { SetPath(str.data(), Whole(str)); }
  void ClearPath() { SetPath(Placeholder(), Component()); }

  void SetQuery(const CHAR* s, const Component& comp) {
    sources_.query = s;
    components_.query = comp;
  }
  void SetQueryStr(StringViewType str) { SetQuery(str.data(), Whole(str)); }
  void ClearQuery() { SetQuery(Placeholder(), Component()); }

  void SetRef(const CHAR* s, const Component& comp) {
    sources_.ref = s;
    components_.ref = comp;
  }
  void SetRefStr(StringViewType str) { SetRef(str.data(), Whole(str)); }
  void ClearRef() { SetRef(Placeholder(), Component()); }

  const URLComponentSource<CHAR>& sources() const { return sources_; }
  const Parsed& components() const { return components_; }

 private:
  static Component Whole(StringViewType str) {
    return Component(0, static_cast<int>(str.size()));
  }
  // A non-null source with an absent component means "remove".
  static const CHAR* Placeholder() {
    static const CHAR kEmpty = 0;
    return &kEmpty;
  }

  URLComponentSource<CHAR> sources_;
  Parsed components_;
};

}  // namespace url

#endif  // URL_URL_CANON_H_
