// Copyright The Vorn Authors.

#include "components/url_formatter/url_formatter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "url/gurl.h"
#include "url/third_party/mozilla/url_parse.h"
#include "url/url_util.h"

namespace url_formatter {
namespace {

using Adjustment = base::OffsetAdjuster::Adjustment;
using Adjustments = base::OffsetAdjuster::Adjustments;
constexpr size_t kNpos = std::u16string::npos;

class URLFormatterTest : public testing::Test {
 protected:
  void SetUp() override {
    url::AddStandardScheme("chrome-untrusted", url::SCHEME_WITH_HOST);
  }
  url::ScopedSchemeRegistryForTests registry_;
};

TEST_F(URLFormatterTest, FormatUrl) {
  struct {
    const char* url;
    FormatUrlTypes types;
    base::UnescapeRule::Type rules;
    const char16_t* display;
  } kCases[] = {
      {"http://example.com/", kFormatUrlOmitNothing,
       base::UnescapeRule::NORMAL, u"http://example.com/"},
      {"http://example.com/", kFormatUrlOmitDefaults,
       base::UnescapeRule::NORMAL, u"example.com"},
      {"http://example.com/a", kFormatUrlOmitDefaults,
       base::UnescapeRule::NORMAL, u"example.com/a"},
      {"http://example.com/?q", kFormatUrlOmitTrailingSlashOnBareHostname,
       base::UnescapeRule::NORMAL, u"http://example.com/?q"},
      {"https://example.com/", kFormatUrlOmitDefaults,
       base::UnescapeRule::NORMAL, u"https://example.com"},
      {"https://example.com/", kFormatUrlOmitHTTPS, base::UnescapeRule::NORMAL,
       u"example.com/"},
      {"http://ftp.example.com/", kFormatUrlOmitDefaults,
       base::UnescapeRule::NORMAL, u"http://ftp.example.com"},
      {"http://user:pass@example.com/", kFormatUrlOmitNothing,
       base::UnescapeRule::NORMAL, u"http://user:pass@example.com/"},
      {"http://user:pass@example.com/", kFormatUrlOmitUsernamePassword,
       base::UnescapeRule::NORMAL, u"http://example.com/"},
      {"http://example.com/a%20b%C3%A9", kFormatUrlOmitNothing,
       base::UnescapeRule::NORMAL, u"http://example.com/a%20b\u00E9"},
      {"http://example.com/a%20b", kFormatUrlOmitNothing,
       base::UnescapeRule::SPACES, u"http://example.com/a b"},
      {"http://example.com/a%20b", kFormatUrlOmitNothing,
       base::UnescapeRule::NONE, u"http://example.com/a%20b"},
      {"http://www.example.com/", kFormatUrlOmitTrivialSubdomains,
       base::UnescapeRule::NORMAL, u"http://example.com/"},
      {"http://example.com:8080/x?y#z", kFormatUrlTrimAfterHost,
       base::UnescapeRule::NORMAL, u"http://example.com:8080"},
      {"file:///tmp/a", kFormatUrlOmitDefaults, base::UnescapeRule::NORMAL,
       u"file:///tmp/a"},
      {"file:///tmp/a", kFormatUrlOmitFileScheme, base::UnescapeRule::NORMAL,
       u"/tmp/a"},
      {"view-source:http://example.com/", kFormatUrlOmitDefaults,
       base::UnescapeRule::NORMAL, u"view-source:example.com"},
      {"chrome-untrusted://x/", kFormatUrlOmitDefaults,
       base::UnescapeRule::NORMAL, u"chrome-untrusted://x"},
      {"about:blank", kFormatUrlOmitDefaults, base::UnescapeRule::NORMAL,
       u"about:blank"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(c.display, FormatUrl(GURL(c.url), c.types, c.rules, nullptr,
                                   nullptr, nullptr));
  }
}

TEST_F(URLFormatterTest, ParsedAndPrefixEnd) {
  url::Parsed parsed;
  size_t prefix_end = 0;
  const std::u16string display =
      FormatUrl(GURL("http://u@example.com:81/p?q#r"), kFormatUrlOmitNothing,
                base::UnescapeRule::NORMAL, &parsed, &prefix_end, nullptr);
  EXPECT_EQ(u"http://u@example.com:81/p?q#r", display);
  EXPECT_EQ(9u, prefix_end);
  EXPECT_EQ(url::Component(0, 4), parsed.scheme);
  EXPECT_EQ(url::Component(7, 1), parsed.username);
  EXPECT_EQ(url::Component(9, 11), parsed.host);
  EXPECT_EQ(url::Component(21, 2), parsed.port);
  EXPECT_EQ(url::Component(23, 2), parsed.path);
  EXPECT_EQ(url::Component(26, 1), parsed.query);
  EXPECT_EQ(url::Component(28, 1), parsed.ref);

  FormatUrl(GURL("http://example.com/"), kFormatUrlOmitDefaults,
            base::UnescapeRule::NORMAL, &parsed, &prefix_end, nullptr);
  EXPECT_EQ(0u, prefix_end);
  EXPECT_FALSE(parsed.scheme.is_valid());
  EXPECT_EQ(url::Component(0, 11), parsed.host);
  EXPECT_FALSE(parsed.path.is_valid());

  FormatUrl(GURL("view-source:http://a.com/x"), kFormatUrlOmitNothing,
            base::UnescapeRule::NORMAL, &parsed, &prefix_end, nullptr);
  EXPECT_EQ(url::Component(0, 16), parsed.scheme);
  EXPECT_EQ(url::Component(19, 5), parsed.host);
  EXPECT_EQ(19u, prefix_end);
}

TEST_F(URLFormatterTest, Adjustments) {
  Adjustments adjustments;
  FormatUrlWithAdjustments(GURL("http://user:pass@example.com/a%C3%A9"),
                           kFormatUrlOmitDefaults, base::UnescapeRule::NORMAL,
                           nullptr, nullptr, &adjustments);
  EXPECT_EQ(Adjustments({Adjustment(0, 7, 0), Adjustment(7, 10, 0),
                         Adjustment(30, 6, 1)}),
            adjustments);

  struct {
    const char* url;
    FormatUrlTypes types;
    std::vector<size_t> offsets;
    std::vector<size_t> adjusted;
  } kCases[] = {
      // "http://" omitted: offsets inside it are lost.
      {"http://example.com/x", kFormatUrlOmitDefaults, {0, 3, 7, 19, 20},
       {0, kNpos, 0, 12, 13}},
      {"http://example.com/", kFormatUrlOmitDefaults, {17, 18, 19},
       {10, 11, 11}},
      {"view-source:http://a.com/", kFormatUrlOmitNothing, {12, 19, 25},
       {12, 19, 25}},
      {"http://a.com/%C3%A9x", kFormatUrlOmitNothing, {13, 16, 19, 20},
       {13, kNpos, 14, 15}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    std::vector<size_t> offsets = c.offsets;
    FormatUrlWithOffsets(GURL(c.url), c.types, base::UnescapeRule::NORMAL,
                         nullptr, nullptr, &offsets);
    EXPECT_EQ(c.adjusted, offsets);
  }
  size_t offset = 9;
  EXPECT_EQ(u"example.com", FormatUrl(GURL("http://example.com/"),
                                      kFormatUrlOmitDefaults,
                                      base::UnescapeRule::NORMAL, nullptr,
                                      nullptr, &offset));
  EXPECT_EQ(2u, offset);
}

TEST_F(URLFormatterTest, InvalidURLShowsItsText) {
  EXPECT_EQ(u"http://a%20b/", FormatUrl(GURL("http://a b/"),
                                        kFormatUrlOmitNothing,
                                        base::UnescapeRule::NORMAL, nullptr,
                                        nullptr, nullptr));
  EXPECT_EQ(u"", FormatUrl(GURL()));
}

// An invalid spec shorter than "scheme://" keeps its scheme, and the prefix
// end and every offset stay inside the display text.
TEST_F(URLFormatterTest, InvalidSpecShorterThanItsSchemeSeparator) {
  for (const char* text : {"http:", "http:/", "https:"}) {
    SCOPED_TRACE(text);
    const GURL url(text);
    ASSERT_FALSE(url.is_valid());
    url::Parsed parsed;
    size_t prefix_end = 0;
    std::vector<size_t> offsets;
    for (size_t i = 0; i <= url.possibly_invalid_spec().size(); ++i)
      offsets.push_back(i);
    const std::u16string display = FormatUrlWithOffsets(
        url, kFormatUrlOmitDefaults | kFormatUrlOmitHTTPS,
        base::UnescapeRule::NORMAL, &parsed, &prefix_end, &offsets);
    EXPECT_EQ(base::ASCIIToUTF16(url.possibly_invalid_spec()), display);
    EXPECT_LE(prefix_end, display.size());
    for (size_t offset : offsets)
      EXPECT_TRUE(offset == kNpos || offset <= display.size()) << offset;
  }
}

TEST_F(URLFormatterTest, CanStripTrailingSlash) {
  EXPECT_TRUE(CanStripTrailingSlash(GURL("http://a/")));
  EXPECT_FALSE(CanStripTrailingSlash(GURL("http://a/b")));
  EXPECT_FALSE(CanStripTrailingSlash(GURL("http://a/?")));
  EXPECT_FALSE(CanStripTrailingSlash(GURL("http://a/#")));
  EXPECT_FALSE(CanStripTrailingSlash(GURL("file:///")));
  EXPECT_FALSE(CanStripTrailingSlash(GURL("about:blank")));
}

}  // namespace
}  // namespace url_formatter
