// Copyright The Vorn Authors.
// The process-wide scheme registries and whole-URL operations on specs.

#ifndef URL_URL_UTIL_H_
#define URL_URL_UTIL_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "url/third_party/mozilla/url_parse.h"
#include "url/url_canon.h"

namespace url {

struct SchemeWithType {
  const char* scheme;
  SchemeType type;
};

// Scheme registries. They start with the built-in schemes (standard:
// "https", "http", "file" (host only), "ftp", "wss", "ws"), are filled at
// process start-up, and are locked before other threads may read them;
// adding to a locked registry is a programming error that ends the process.
// Schemes are compared in lower case; adding one twice adds it once.
void AddStandardScheme(const char* new_scheme, SchemeType scheme_type);
void AddReferrerScheme(const char* new_scheme, SchemeType scheme_type);
void AddSecureScheme(const char* new_scheme);
const std::vector<std::string>& GetSecureSchemes();
void AddLocalScheme(const char* new_scheme);
const std::vector<std::string>& GetLocalSchemes();
void AddNoAccessScheme(const char* new_scheme);
const std::vector<std::string>& GetNoAccessSchemes();
void AddCorsEnabledScheme(const char* new_scheme);
const std::vector<std::string>& GetCorsEnabledSchemes();
void AddWebStorageScheme(const char* new_scheme);
const std::vector<std::string>& GetWebStorageSchemes();
void AddCSPBypassingScheme(const char* new_scheme);
const std::vector<std::string>& GetCSPBypassingSchemes();
void AddEmptyDocumentScheme(const char* new_scheme);
const std::vector<std::string>& GetEmptyDocumentSchemes();
// The standard schemes in registration order.
std::vector<SchemeWithType> GetStandardSchemes();

void LockSchemeRegistries();
bool SchemeRegistriesLocked();

// Saves the registries and unlocks them; restores them when destroyed.
class ScopedSchemeRegistryForTests {
 public:
  ScopedSchemeRegistryForTests();
  ScopedSchemeRegistryForTests(const ScopedSchemeRegistryForTests&) = delete;
  ScopedSchemeRegistryForTests& operator=(const ScopedSchemeRegistryForTests&) =
      delete;
  ~ScopedSchemeRegistryForTests();

 private:
  struct Saved;
  std::unique_ptr<Saved> saved_;
};

// Whether the scheme (any case) is a registered standard scheme.
bool IsStandard(const char* spec, const Component& scheme);
bool IsStandardScheme(std::string_view scheme);
bool GetStandardSchemeType(const char* spec,
                           const Component& scheme,
                           SchemeType* type);
bool IsReferrerScheme(const char* spec, const Component& scheme);

// 80 for "http" and "ws", 443 for "https" and "wss", 21 for "ftp",
// PORT_UNSPECIFIED for any other scheme.
int DefaultPortForScheme(std::string_view scheme);

// Finds the scheme of |str| and compares it, ignoring ASCII case, with the
// lower-case |compare|.
bool FindAndCompareScheme(const char* str,
                          int str_len,
                          const char* compare,
                          Component* found_scheme);
bool FindAndCompareScheme(std::string_view str,
                          const char* compare,
                          Component* found_scheme);

// Canonicalises a whole URL: tabs and newlines are removed, leading and
// trailing control characters and spaces trimmed (the end only when
// |trim_path_end|), then the scheme picks the rules (file, a standard scheme,
// or a path URL such as about:, data:, javascript:, view-source:).
bool Canonicalize(const char* spec,
                  int spec_len,
                  bool trim_path_end,
                  std::string* output,
                  Parsed* output_parsed);

// Resolves |relative| against the canonical base URL.
bool ResolveRelative(const char* base_spec,
                     int base_spec_len,
                     const Parsed& base_parsed,
                     const char* relative,
                     int relative_length,
                     std::string* output,
                     Parsed* output_parsed);

// Replaces components of a canonical URL and canonicalises the result. A new
// scheme re-reads the whole URL by the new scheme's rules first.
bool ReplaceComponents(const char* spec,
                       int spec_len,
                       const Parsed& parsed,
                       const Replacements<char>& replacements,
                       std::string* output,
                       Parsed* out_parsed);

// Whether the canonical host equals the domain or ends with "." + domain
// (a trailing dot on either is ignored).
bool DomainIs(std::string_view canonical_host,
              std::string_view canonical_domain);

bool HostIsIPAddress(std::string_view host);

}  // namespace url

#endif  // URL_URL_UTIL_H_
