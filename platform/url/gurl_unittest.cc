// Copyright The Vorn Authors.

#include "url/gurl.h"

#include <gtest/gtest.h>

#include "url/url_constants.h"
#include "url/url_util.h"

namespace {

// Checks URL canonicalisation through the public class: the tests build URLs from text, derive
// others by replacing components or resolving references, and compare specs, validity and
// component text with literals or with a freshly parsed URL. Tests on the fixture run with
// "chrome" and "vorn" registered as host-only standard schemes, while the registry tests further
// down do their own registering. Registration has to come before the URLs are built, because it
// decides whether text is read as an authority or as a plain path.
class GURLTest : public testing::Test {
 protected:
  void SetUp() override {
    url::AddStandardScheme("chrome", url::SCHEME_WITH_HOST);
    url::AddStandardScheme("vorn", url::SCHEME_WITH_HOST);
  }
  // A member, so it is constructed before SetUp() adds schemes and destroyed after the test body
  // has run.
  url::ScopedSchemeRegistryForTests registry_;
};

TEST_F(GURLTest, SchemeIsComparesTheWholeCanonicalScheme) {
  const GURL url("VORN://Settings");
  EXPECT_TRUE(url.SchemeIs("vorn"));
  // The argument is not folded to lower case, so an upper-case name fails even though the URL was
  // written that way.
  EXPECT_FALSE(url.SchemeIs("VORN"));
  // Mismatches in both directions: "vor" is shorter than the scheme, while "vornx" and
  // "chrome-extension" merely start with the name asked for.
  EXPECT_FALSE(url.SchemeIs("vor"));
  EXPECT_FALSE(GURL("vornx://a").SchemeIs("vorn"));
  EXPECT_FALSE(GURL("chrome-extension://abc/").SchemeIs("chrome"));
  EXPECT_TRUE(GURL("http://a/").SchemeIsHTTPOrHTTPS());
  EXPECT_TRUE(GURL("https://a/").SchemeIsHTTPOrHTTPS());
  EXPECT_FALSE(GURL("ftp://a/").SchemeIsHTTPOrHTTPS());
  EXPECT_TRUE(GURL("file:///a").SchemeIsFile());
  EXPECT_TRUE(GURL("https://a/").SchemeIsCryptographic());
}

TEST_F(GURLTest, ReplaceSchemeReReadsTheURL) {
  const GURL chrome("chrome://settings/passwords?search=x#y");
  GURL::Replacements replacements;
  replacements.SetScheme("vorn", url::Component(0, 4));
  const GURL vorn = chrome.ReplaceComponents(replacements);
  ASSERT_TRUE(vorn.is_valid());
  EXPECT_EQ("vorn://settings/passwords?search=x#y", vorn.spec());
  EXPECT_EQ("settings", vorn.host());

  GURL::Replacements back;
  back.SetSchemeStr("chrome");
  // Equality compares spec text, so the round trip has to give back every character.
  EXPECT_EQ(chrome, vorn.ReplaceComponents(back));

  // To a scheme that is not standard, the URL becomes a path URL.
  GURL::Replacements other;
  other.SetSchemeStr("vornx");
  EXPECT_EQ("vornx://settings/passwords?search=x#y",
            chrome.ReplaceComponents(other).spec());

  // An invalid URL has no replacement.
  EXPECT_FALSE(GURL("chrome://").ReplaceComponents(replacements).is_valid());
  EXPECT_TRUE(GURL("chrome://").ReplaceComponents(replacements).is_empty());
}

// Replacing only the scheme gives what parsing the new text gives.
TEST_F(GURLTest, SchemeReplacementEqualsParsingTheNewText) {
  // Several pairs change what survives: 443 is an explicit port for http but the default of https,
  // so it disappears; user information and the port are dropped for host-only "chrome"; "about"
  // keeps what follows the colon as a plain path.
  struct {
    const char* url;
    const char* scheme;
  } kCases[] = {
      {"chrome://settings/a/b?q=1#r", "vorn"},
      {"vorn://settings/", "CHROME"},
      {"http://u:p@a.com:443/x", "https"},
      {"https://a.com:80/x", "http"},
      {"http://a.com:8080/", "ws"},
      {"http://u:p@a.com:81/", "chrome"},
      {"chrome://settings/", "http"},
      {"chrome://settings/", "file"},
      {"file:///tmp/x", "chrome"},
      {"chrome://settings/", "about"},
      {"about:blank", "chrome"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.url) + " -> " + c.scheme);
    const GURL url(c.url);
    GURL::Replacements replacements;
    replacements.SetSchemeStr(c.scheme);
    const GURL replaced = url.ReplaceComponents(replacements);
    const std::string& spec = url.spec();
    const GURL parsed(std::string(c.scheme) + spec.substr(spec.find(':')));
    // spec() is empty for an invalid URL and would make two different failures look equal.
    EXPECT_EQ(parsed.possibly_invalid_spec(), replaced.possibly_invalid_spec());
    EXPECT_EQ(parsed.is_valid(), replaced.is_valid());
    // Equal text could still carry wrong component ranges, which these comparisons would show.
    EXPECT_EQ(parsed.host(), replaced.host());
    EXPECT_EQ(parsed.path(), replaced.path());
    EXPECT_EQ(parsed.ref(), replaced.ref());
  }
}

TEST_F(GURLTest, ReplaceOtherComponents) {
  const GURL url("http://a.com/x?q#r");
  struct {
    const char* name;
    void (*apply)(GURL::Replacements*);
    const char* spec;
    bool valid;
  } kCases[] = {
      {"host", [](GURL::Replacements* r) { r->SetHostStr("B.com"); },
       "http://b.com/x?q#r", true},
      {"host with a slash stays a host",
       [](GURL::Replacements* r) { r->SetHostStr("b/c"); },
       "http://b%2Fc/x?q#r", false},
      {"path without slash", [](GURL::Replacements* r) { r->SetPathStr("y z"); },
       "http://a.com/y%20z?q#r", true},
      {"clear query and ref",
       [](GURL::Replacements* r) {
         // Clearing removes the '?' and '#' too, unlike a present but empty component.
         r->ClearQuery();
         r->ClearRef();
       },
       "http://a.com/x", true},
      {"port", [](GURL::Replacements* r) { r->SetPortStr("81"); },
       "http://a.com:81/x?q#r", true},
      {"default port", [](GURL::Replacements* r) { r->SetPortStr("80"); },
       "http://a.com/x?q#r", true},
      {"user", [](GURL::Replacements* r) { r->SetUsernameStr("me"); },
       "http://me@a.com/x?q#r", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    GURL::Replacements replacements;
    c.apply(&replacements);
    const GURL result = url.ReplaceComponents(replacements);
    // Compares the best-effort text because the "b/c" row is invalid: its slash is escaped to
    // "%2F" instead of starting a path, and spec() would be empty.
    EXPECT_EQ(c.spec, result.possibly_invalid_spec());
    EXPECT_EQ(c.valid, result.is_valid());
  }
  EXPECT_EQ("http://a.com/x?q", url.GetWithoutRef().spec());
  EXPECT_EQ("http://a.com/", url.GetWithEmptyPath().spec());
  EXPECT_EQ("http://a.com/",
            GURL("http://u:p@a.com:80/x?y#z").DeprecatedGetOriginAsURL().spec());
}

TEST_F(GURLTest, Resolve) {
  // The last segment "d" is dropped before a relative path is joined, so "g" takes its place and
  // "../g" lands one level up.
  const GURL base("http://a.com/b/c/d?q#f");
  struct {
    const char* relative;
    const char* resolved;
  } kCases[] = {
      {"g", "http://a.com/b/c/g"},
      {"./g", "http://a.com/b/c/g"},
      {"../g", "http://a.com/b/g"},
      {"/g", "http://a.com/g"},
      {"//other.com/x", "http://other.com/x"},
      {"?y", "http://a.com/b/c/d?y"},
      {"#s", "http://a.com/b/c/d?q#s"},
      {"", "http://a.com/b/c/d?q"},
      {"http:g", "http://a.com/b/c/g"},
      {"https://x.com", "https://x.com/"},
      {"  g  ", "http://a.com/b/c/g"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.resolved, base.Resolve(c.relative).spec()) << c.relative;
  }
  EXPECT_EQ("about:blank#x", GURL("about:blank").Resolve("#x").spec());
  // A path URL has no hierarchy to resolve "x" in, whereas a fragment can simply be attached to
  // it.
  EXPECT_FALSE(GURL("about:blank").Resolve("x").is_valid());
  EXPECT_EQ("file:///tmp/y", GURL("file:///tmp/x").Resolve("y").spec());
  EXPECT_FALSE(GURL().Resolve("x").is_valid());
}

TEST_F(GURLTest, ContentAndAboutURLs) {
  EXPECT_EQ("chrome://settings/#x",
            GURL("view-source:chrome://settings/#x").GetContent());
  EXPECT_EQ("", GURL("view-source:").GetContent());
  EXPECT_TRUE(GURL("about:blank").IsAboutBlank());
  EXPECT_TRUE(GURL("about:blank?x").IsAboutBlank());
  // A query is tolerated after "blank", but a longer path no longer matches.
  EXPECT_FALSE(GURL("about:blank/x").IsAboutBlank());
  EXPECT_TRUE(GURL("about:srcdoc").IsAboutSrcdoc());
  EXPECT_FALSE(GURL("chrome://blank/").IsAboutBlank());
}

TEST_F(GURLTest, HostsAndPorts) {
  EXPECT_TRUE(GURL("http://www.example.com/").DomainIs("example.com"));
  EXPECT_TRUE(GURL("http://example.com./").DomainIs("example.com"));
  // The match has to begin at a dot or at the start of the host, so a shared ending is not enough.
  EXPECT_FALSE(GURL("http://badexample.com/").DomainIs("example.com"));
  EXPECT_TRUE(GURL("http://[::1]/").HostIsIPAddress());
  EXPECT_EQ("::1", GURL("http://[::1]/").HostNoBrackets());
  EXPECT_TRUE(GURL("http://10.0.0.1/").HostIsIPAddress());
  EXPECT_FALSE(GURL("http://a.b/").HostIsIPAddress());
  EXPECT_EQ(80, GURL("http://a/").EffectiveIntPort());
  EXPECT_EQ(443, GURL("https://a/").EffectiveIntPort());
  EXPECT_EQ(url::PORT_UNSPECIFIED, GURL("http://a/").IntPort());
}

TEST_F(GURLTest, ComparisonAndSpec) {
  EXPECT_EQ(GURL("HTTP://A/"), GURL("http://a"));
  EXPECT_TRUE(GURL("http://a/") < GURL("http://b/"));
  EXPECT_TRUE(GURL("http://a/") == "http://a/");
  // A space is not allowed in a host: it is escaped in the kept text and the URL becomes invalid.
  const GURL invalid("http://a b/");
  EXPECT_FALSE(invalid.is_valid());
  EXPECT_EQ("", invalid.spec());
  EXPECT_EQ("http://a%20b/", invalid.possibly_invalid_spec());
  EXPECT_TRUE(GURL().is_empty());
  EXPECT_EQ(GURL("http://a/b"), GURL(u"http://a/b"));
  GURL moved_from("http://a/");
  GURL moved(std::move(moved_from));
  EXPECT_TRUE(moved.is_valid());
  EXPECT_TRUE(GURL::EmptyGURL().is_empty());
}

TEST(SchemeRegistryTest, StandardSchemeRegistration) {
  url::ScopedSchemeRegistryForTests registry;
  EXPECT_FALSE(url::IsStandardScheme("vorn"));
  // Not yet standard: a path URL that keeps its text.
  EXPECT_EQ("vorn://Settings", GURL("vorn://Settings").spec());
  url::AddStandardScheme("vorn", url::SCHEME_WITH_HOST);
  url::AddStandardScheme("VORN", url::SCHEME_WITH_HOST);  // Once only.
  EXPECT_TRUE(url::IsStandardScheme("VoRn"));
  EXPECT_EQ("vorn://settings/", GURL("vorn://Settings").spec());
  int count = 0;
  for (const url::SchemeWithType& s : url::GetStandardSchemes())
    count += std::string_view(s.scheme) == "vorn";
  EXPECT_EQ(1, count);
  EXPECT_TRUE(url::IsStandardScheme("http"));
  EXPECT_FALSE(url::IsStandardScheme(""));
  EXPECT_EQ(80, url::DefaultPortForScheme("http"));
  // Registering a scheme this way gives it no default port.
  EXPECT_EQ(url::PORT_UNSPECIFIED, url::DefaultPortForScheme("vorn"));
}

TEST(SchemeRegistryDeathTest, AddingAfterLockEndsTheProcess) {
  url::ScopedSchemeRegistryForTests registry;
  url::LockSchemeRegistries();
  // EXPECT_DEATH runs the statement in a child process and matches "locked" against its stderr, so
  // this process survives.
  EXPECT_DEATH(url::AddStandardScheme("late", url::SCHEME_WITH_HOST),
               "locked");
}

}  // namespace
