// Copyright The Vorn Authors.

#include "components/url_formatter/url_fixer.h"

#include <stdlib.h>

#include <string>

#include <gtest/gtest.h>

#include "url/gurl.h"
#include "url/third_party/mozilla/url_parse.h"
#include "url/url_util.h"

namespace url_formatter {
namespace {

class URLFixerTest : public testing::Test {
 protected:
  void SetUp() override {
    // Content registers its internal-page schemes at process start.
    for (const char* scheme : {"devtools", "chrome", "chrome-untrusted"})
      url::AddStandardScheme(scheme, url::SCHEME_WITH_HOST);
  }
  url::ScopedSchemeRegistryForTests registry_;
};

TEST_F(URLFixerTest, FixupURL) {
  struct {
    const char* text;
    const char* desired_tld;
    const char* fixed;
  } kCases[] = {
      {"", "", ""},
      {"  \t ", "", ""},
      {"example.com", "", "http://example.com/"},
      {"  Example.COM/a b  ", "", "http://example.com/a%20b"},
      {"\xE3\x80\x80" "example.com" "\xE3\x80\x80", "", "http://example.com/"},
      {"ftp.example.com", "", "ftp://ftp.example.com/"},
      {"https://example.com", "", "https://example.com/"},
      {"http:/example.com", "", "http://example.com/"},
      {"http;//example.com", "", "http://example.com/"},
      {"..example.com...", "", "http://example.com./"},
      {"localhost:8080", "", "http://localhost:8080/"},
      {"www.example.com:/", "", "http://www.example.com/"},
      {"http://user:pass@Example.com", "", "http://user:pass@example.com/"},
      // "user" reads as a scheme here; the omnibox tells such input apart.
      {"user:pass@example.com", "", "user:pass@example.com"},
      {"example.com?q=1#f", "", "http://example.com/?q=1#f"},
      {"google", "com", "http://www.google.com/"},
      {"google.", "com", "http://www.google.com./"},
      {"www.google", "com", "http://www.google.com/"},
      {"google.com", "org", "http://google.com/"},
      // Internal pages: about: becomes chrome:, a missing host is "version".
      {"about:version", "", "chrome://version/"},
      {"about:", "", "chrome://version/"},
      {"ABOUT:Settings", "", "chrome://settings/"},
      {"about:blank", "", "about:blank"},
      {"About:Blank", "", "about:blank"},
      {"about:srcdoc", "", "about:srcdoc"},
      {"chrome:settings", "", "chrome://settings/"},
      {"chrome;settings", "", "chrome://settings/"},
      {"chrome:", "", "chrome://version/"},
      {"chrome://settings/a?b#c", "", "chrome://settings/a?b#c"},
      {"chrome-untrusted://x", "", "chrome-untrusted://x/"},
      {"devtools:bundled", "", "devtools://bundled/"},
      // view-source: fixes up what it wraps.
      {"view-source:example.com", "", "view-source:http://example.com/"},
      {"view-source:about:version", "", "view-source:chrome://version/"},
      {"view-source:view-source:x", "", "view-source:view-source:x"},
      // Other schemes are taken as typed.
      {"javascript:alert(1)", "", "javascript:alert(1)"},
      {"mailto:a@b.c", "", "mailto:a@b.c"},
      {"unknown:thing", "", "unknown:thing"},
      // Local paths.
      {"/tmp/a b#c", "", "file:///tmp/a%20b%23c"},
      {"file:///tmp/x", "", "file:///tmp/x"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.fixed,
              FixupURL(c.text, c.desired_tld).possibly_invalid_spec());
  }
}

TEST_F(URLFixerTest, HomeFolder) {
  const char* home = getenv("HOME");
  if (!home || home[0] != '/' || std::string(home).find(' ') != std::string::npos)
    GTEST_SKIP() << "HOME is not a plain absolute path";
  EXPECT_EQ(std::string("file://") + home + "/notes.txt",
            FixupURL("~/notes.txt", "").spec());
}

// view-source: nests by one level per prefix; past 16 levels the innermost
// part is given up.
TEST_F(URLFixerTest, NestingLimit) {
  const auto nested = [](int levels) {
    std::string text;
    for (int i = 0; i < levels; ++i)
      text += "view-source: ";
    return text + "example.com";
  };
  const std::string within = FixupURL(nested(16), "").possibly_invalid_spec();
  EXPECT_NE(std::string::npos, within.find("http://example.com/"));
  EXPECT_EQ(0u, within.find("view-source:view-source:"));
  const std::string beyond = FixupURL(nested(17), "").possibly_invalid_spec();
  EXPECT_EQ(std::string::npos, beyond.find("example.com"));
  EXPECT_EQ(0u, beyond.find("view-source:"));
}

TEST_F(URLFixerTest, SegmentURL) {
  url::Parsed parts;
  EXPECT_EQ("http", SegmentURL("example.com:81/p?q#r", &parts));
  EXPECT_FALSE(parts.scheme.is_valid());
  EXPECT_EQ(url::Component(0, 11), parts.host);
  EXPECT_EQ(url::Component(12, 2), parts.port);
  EXPECT_EQ(url::Component(14, 2), parts.path);
  EXPECT_EQ(url::Component(17, 1), parts.query);
  EXPECT_EQ(url::Component(19, 1), parts.ref);

  EXPECT_EQ("chrome", SegmentURL("chrome;settings", &parts));
  EXPECT_EQ(url::Component(0, 6), parts.scheme);
  EXPECT_EQ(url::Component(7, 8), parts.host);

  // A ';' that would give an unknown scheme stays a ';'.
  EXPECT_EQ("http", SegmentURL("foo;bar", &parts));
  EXPECT_FALSE(parts.scheme.is_valid());

  EXPECT_EQ("javascript", SegmentURL("javascript:x", &parts));
  EXPECT_FALSE(parts.host.is_valid());
  EXPECT_EQ("file", SegmentURL("/etc/hosts", &parts));
  EXPECT_EQ("", SegmentURL("   ", &parts));
}

}  // namespace
}  // namespace url_formatter
