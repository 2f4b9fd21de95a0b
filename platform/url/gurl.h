// Copyright The Vorn Authors.
// A canonical URL. Constructing one from text canonicalises it; an
// invalid URL keeps its best-effort text in possibly_invalid_spec().

#ifndef URL_GURL_H_
#define URL_GURL_H_

#include <stddef.h>

#include <iosfwd>
#include <string>
#include <string_view>

#include "url/third_party/mozilla/url_parse.h"
#include "url/url_canon.h"

class GURL {
 public:
  using Replacements = url::Replacements<char>;

  GURL();
  GURL(const GURL& other);
  GURL(GURL&& other) noexcept;
  GURL& operator=(const GURL& other);
  GURL& operator=(GURL&& other) noexcept;
  ~GURL();

  explicit GURL(std::string_view url_string);
  explicit GURL(std::u16string_view url_string);
  // Takes an already canonical spec with its components, unchecked.
  GURL(std::string canonical_spec, const url::Parsed& parsed, bool is_valid);

  static const GURL& EmptyGURL();

  bool is_valid() const { return is_valid_; }
  bool is_empty() const { return spec_.empty(); }

  // The canonical spec; empty for an invalid URL.
  const std::string& spec() const;
  const std::string& possibly_invalid_spec() const { return spec_; }
  const url::Parsed& parsed_for_possibly_invalid_spec() const {
    return parsed_;
  }

  // Resolves a relative reference against this URL; an invalid result when
  // this URL is invalid or the reference cannot be resolved.
  GURL Resolve(std::string_view relative) const;
  GURL Resolve(std::u16string_view relative) const;

  // A copy with the given components replaced and the result canonicalised
  // again. An invalid URL gives an empty, invalid result.
  GURL ReplaceComponents(const Replacements& replacements) const;

  GURL GetWithEmptyPath() const;
  GURL GetWithoutRef() const;
  // scheme://host:port/ for a standard URL; an empty URL otherwise.
  GURL DeprecatedGetOriginAsURL() const;

  bool IsStandard() const;
  bool IsAboutBlank() const;
  bool IsAboutSrcdoc() const;

  // Compares the canonical (lower-case) scheme with |lower_ascii_scheme|,
  // which must be lower case. The whole scheme must match.
  bool SchemeIs(std::string_view lower_ascii_scheme) const;
  bool SchemeIsHTTPOrHTTPS() const;
  bool SchemeIsWSOrWSS() const;
  bool SchemeIsFile() const;
  bool SchemeIsFileSystem() const;
  bool SchemeIsBlob() const;
  bool SchemeIsCryptographic() const;

  // Everything after "scheme:"; empty for an invalid URL.
  std::string GetContent() const;
  std::string_view GetContentPiece() const;

  bool has_scheme() const { return parsed_.scheme.is_nonempty(); }
  bool has_username() const { return parsed_.username.is_nonempty(); }
  bool has_password() const { return parsed_.password.is_nonempty(); }
  bool has_host() const { return parsed_.host.is_nonempty(); }
  bool has_port() const { return parsed_.port.is_nonempty(); }
  bool has_path() const { return parsed_.path.is_nonempty(); }
  // A query or fragment counts when present, even empty ("http://a/?").
  bool has_query() const { return parsed_.query.is_valid(); }
  bool has_ref() const { return parsed_.ref.is_valid(); }

  std::string scheme() const { return std::string(scheme_piece()); }
  std::string username() const { return std::string(username_piece()); }
  std::string password() const { return std::string(password_piece()); }
  std::string host() const { return std::string(host_piece()); }
  std::string port() const { return std::string(port_piece()); }
  std::string path() const { return std::string(path_piece()); }
  std::string query() const { return std::string(query_piece()); }
  std::string ref() const { return std::string(ref_piece()); }

  std::string_view scheme_piece() const { return ComponentView(parsed_.scheme); }
  std::string_view username_piece() const {
    return ComponentView(parsed_.username);
  }
  std::string_view password_piece() const {
    return ComponentView(parsed_.password);
  }
  std::string_view host_piece() const { return ComponentView(parsed_.host); }
  std::string_view port_piece() const { return ComponentView(parsed_.port); }
  std::string_view path_piece() const { return ComponentView(parsed_.path); }
  std::string_view query_piece() const { return ComponentView(parsed_.query); }
  std::string_view ref_piece() const { return ComponentView(parsed_.ref); }

  // The port, or the scheme's default when none is given; PORT_UNSPECIFIED
  // when neither exists.
  int EffectiveIntPort() const;
  // The explicit port, or PORT_UNSPECIFIED.
  int IntPort() const;

  bool HostIsIPAddress() const;
  // The host without the brackets of an IPv6 literal.
  std::string HostNoBrackets() const;
  std::string_view HostNoBracketsPiece() const;

  // Whether the host is |canonical_domain| or a subdomain of it.
  bool DomainIs(std::string_view canonical_domain) const;

  // Path and query, as sent in a request line.
  std::string PathForRequest() const;
  std::string_view PathForRequestPiece() const;

  // The last segment of the path.
  std::string ExtractFileName() const;

  bool EqualsIgnoringRef(const GURL& other) const;

  friend bool operator==(const GURL& x, const GURL& y) {
    return x.spec_ == y.spec_;
  }
  friend bool operator==(const GURL& x, std::string_view spec) {
    return x.spec_ == spec;
  }
  friend auto operator<=>(const GURL& x, const GURL& y) {
    return x.spec_ <=> y.spec_;
  }

 private:
  void InitCanonical(std::string_view input);
  std::string_view ComponentView(const url::Component& component) const;

  std::string spec_;
  bool is_valid_ = false;
  url::Parsed parsed_;
};

std::ostream& operator<<(std::ostream& out, const GURL& url);

#endif  // URL_GURL_H_
