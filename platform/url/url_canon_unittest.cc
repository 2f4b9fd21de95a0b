// Copyright The Vorn Authors.

#include <string>

#include <gtest/gtest.h>

#include "url/gurl.h"
#include "url/url_util.h"

namespace url {
namespace {

// Registers the schemes an internal-page test needs, as the content layer
// does at process start, for the duration of one test.
class CanonTest : public testing::Test {
 protected:
  void SetUp() override {
    AddStandardScheme("chrome", SCHEME_WITH_HOST);
    AddStandardScheme("vorn", SCHEME_WITH_HOST);
  }
  ScopedSchemeRegistryForTests registry_;
};

struct CanonCase {
  const char* input;
  const char* spec;  // possibly_invalid_spec()
  bool valid;
};

TEST_F(CanonTest, Table) {
  const CanonCase kCases[] = {
      // Scheme and host are lower-cased; an empty path becomes "/".
      {"HTTP://Example.COM", "http://example.com/", true},
      {"  http://a.b/  ", "http://a.b/", true},
      {"ht\ttp://a\n.b/c\r", "http://a.b/c", true},
      {"http:example.com/x", "http://example.com/x", true},
      {"http:\\\\example.com\\a\\b", "http://example.com/a/b", true},
      // Ports: the default one is dropped, others kept without leading 0s.
      {"http://a.com:80/", "http://a.com/", true},
      {"https://a.com:443/", "https://a.com/", true},
      {"https://a.com:80/", "https://a.com:80/", true},
      {"http://a.com:0080/", "http://a.com/", true},
      {"http://a.com:8080/", "http://a.com:8080/", true},
      {"http://a.com:/", "http://a.com/", true},
      {"http://a.com:65536/", "http://a.com:65536/", false},
      {"http://a.com:8x/", "http://a.com:8x/", false},
      // User information.
      {"http://user:pass@a.com/", "http://user:pass@a.com/", true},
      {"http://user@a.com/", "http://user@a.com/", true},
      {"http://:@a.com/", "http://a.com/", true},
      {"http://us er@a.com/", "http://us%20er@a.com/", true},
      // Dot segments, plain and escaped.
      {"http://a.com/b/./c", "http://a.com/b/c", true},
      {"http://a.com/b/../c", "http://a.com/c", true},
      {"http://a.com/b/c/..", "http://a.com/b/", true},
      {"http://a.com/b/c/.", "http://a.com/b/c/", true},
      {"http://a.com/../../x", "http://a.com/x", true},
      {"http://a.com/b/%2e%2E/c", "http://a.com/c", true},
      {"http://a.com/b/.%2e", "http://a.com/", true},
      {"http://a.com//b//", "http://a.com//b//", true},
      {"http://a.com/b..c/", "http://a.com/b..c/", true},
      // Escaping in path, query and fragment.
      {"http://a.com/a b\"<>`{}", "http://a.com/a%20b%22%3C%3E%60%7B%7D", true},
      {"http://a.com/%41%7e%2F", "http://a.com/A~%2F", true},
      {"http://a.com/caf\xC3\xA9", "http://a.com/caf%C3%A9", true},
      // Ill-formed UTF-8 is written as U+FFFD and makes the URL invalid.
      {"http://a.com/\xFF", "http://a.com/%EF%BF%BD", false},
      {"http://a.com/?q=a b\"<>'", "http://a.com/?q=a%20b%22%3C%3E'", true},
      {"http://a.com/?", "http://a.com/?", true},
      {"http://a.com/#a b<`", "http://a.com/#a%20b%3C%60", true},
      {"http://a.com/#f?x#y", "http://a.com/#f?x#y", true},
      {"http://a.com?q#r", "http://a.com/?q#r", true},
      // Hosts.
      {"http://a%2Ecom/", "http://a.com/", true},
      {"http://a b.com/", "http://a%20b.com/", false},
      {"http://a<b/", "http://a%3Cb/", false},
      {"http:///x", "http://x/", true},
      {"http://", "http:", false},
      {"http://b\xC3\xBC" "cher.de/", "http://b%C3%BCcher.de/", false},
      // IPv4 in its forms, and what only looks like it.
      {"http://192.168.0.1/", "http://192.168.0.1/", true},
      {"http://0x7f.1/", "http://127.0.0.1/", true},
      {"http://127.1/", "http://127.0.0.1/", true},
      {"http://0177.0.0.1/", "http://127.0.0.1/", true},
      {"http://4294967295/", "http://255.255.255.255/", true},
      {"http://4294967296/", "http://4294967296/", false},
      {"http://1.2.3.256/", "http://1.2.3.256/", false},
      {"http://1.2.3.4.5/", "http://1.2.3.4.5/", false},
      {"http://foo.09/", "http://foo.09/", false},
      {"http://1.2.3.4./", "http://1.2.3.4/", true},
      {"http://a1.b2/", "http://a1.b2/", true},
      // IPv6.
      {"http://[::1]/", "http://[::1]/", true},
      {"http://[0:0:0:0:0:0:0:1]:8080/", "http://[::1]:8080/", true},
      {"http://[2001:DB8:0:0:1:0:0:1]/", "http://[2001:db8::1:0:0:1]/", true},
      {"http://[::ffff:192.168.0.1]/", "http://[::ffff:c0a8:1]/", true},
      {"http://[1:2:3:4:5:6:7::]/", "http://[1:2:3:4:5:6:7:0]/", true},
      {"http://[::1/", "http://[::1/", false},
      {"http://[1::2::3]/", "http://[1::2::3]/", false},
      // Internal-page schemes: a host, no port, no user information.
      {"chrome://Settings", "chrome://settings/", true},
      {"CHROME://settings/passwords?search=x#y",
       "chrome://settings/passwords?search=x#y", true},
      {"chrome://settings:99/", "chrome://settings/", true},
      {"chrome://u:p@settings/", "chrome://settings/", true},
      {"chrome://", "chrome:", false},
      {"chrome:", "chrome:", false},
      {"vorn://settings", "vorn://settings/", true},
      // Schemes that only begin like a registered one are path URLs.
      {"vornx://settings", "vornx://settings", true},
      {"chrome-untrusted://x", "chrome-untrusted://x", true},
      // Path URLs.
      {"about:blank", "about:blank", true},
      {"ABOUT:Blank", "about:Blank", true},
      {"about:blank?q#f", "about:blank?q#f", true},
      {"javascript:alert(1) ", "javascript:alert(1)", true},
      {"javascript:a b", "javascript:a b", true},
      {"data:text/plain,a\x01" "b", "data:text/plain,a%01b", true},
      {"view-source:chrome://settings", "view-source:chrome://settings", true},
      {"mailto:x@y.z", "mailto:x@y.z", true},
      // File URLs.
      {"file:///tmp/a b", "file:///tmp/a%20b", true},
      {"FILE:/tmp/x", "file:///tmp/x", true},
      {"file:tmp", "file:///tmp", true},
      {"file://Host/x/../y", "file://host/y", true},
      {"file://", "file:///", true},
      // No scheme or a bad one.
      {"example.com", "example.com", false},
      {"1http://a/", "%31http://a/", false},
      {"://a", "://a", false},
      {"", "", false},
  };
  for (const CanonCase& c : kCases) {
    SCOPED_TRACE(c.input);
    const GURL url(c.input);
    EXPECT_EQ(c.spec, url.possibly_invalid_spec());
    EXPECT_EQ(c.valid, url.is_valid());
  }
}

TEST_F(CanonTest, ComponentsOfAStandardURL) {
  const GURL url("https://user:pw@Host.example:8443/a/b.html?q=1#frag");
  ASSERT_TRUE(url.is_valid());
  EXPECT_EQ("https", url.scheme());
  EXPECT_EQ("user", url.username());
  EXPECT_EQ("pw", url.password());
  EXPECT_EQ("host.example", url.host());
  EXPECT_EQ("8443", url.port());
  EXPECT_EQ(8443, url.IntPort());
  EXPECT_EQ("/a/b.html", url.path());
  EXPECT_EQ("q=1", url.query());
  EXPECT_EQ("frag", url.ref());
  EXPECT_EQ("b.html", url.ExtractFileName());
  EXPECT_EQ("/a/b.html?q=1", url.PathForRequest());
  const Parsed& parsed = url.parsed_for_possibly_invalid_spec();
  EXPECT_EQ(8, parsed.CountCharactersBefore(Parsed::USERNAME, true));
  EXPECT_EQ(28, parsed.CountCharactersBefore(Parsed::PORT, true));
  EXPECT_EQ(29, parsed.CountCharactersBefore(Parsed::PORT, false));
  EXPECT_EQ(static_cast<int>(url.spec().size()), parsed.Length());
}

TEST_F(CanonTest, ComponentsOfAChromeURL) {
  const GURL url("chrome://settings/passwords?search=x#y");
  EXPECT_EQ("settings", url.host());
  EXPECT_EQ("/passwords", url.path());
  EXPECT_EQ("search=x", url.query());
  EXPECT_EQ("y", url.ref());
  EXPECT_FALSE(url.has_port());
  EXPECT_EQ(PORT_UNSPECIFIED, url.EffectiveIntPort());
  EXPECT_TRUE(url.IsStandard());
}

}  // namespace
}  // namespace url
