/*
 * Checks the vorn scheme along the path a URL takes: registration, rewriting for navigation, typed
 * input and display. VornSchemeTest installs the chrome clients in content and registers the
 * schemes inside a scoped registry, since parsing of vorn URLs depends on it. VornRewriteTest adds
 * a recording part and a handler list of its own, so the order of the handlers can be observed.
 * The display tests cover the opposite direction, chrome URLs shown as vorn text, and the last
 * test types that text back.
 */
#include "chrome/browser/vorn/vorn_scheme.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/strings/utf_string_conversions.h"
#include "chrome/browser/autocomplete/chrome_autocomplete_scheme_classifier.h"
#include "chrome/browser/chrome_content_browser_client.h"
#include "chrome/browser/chrome_content_browser_client_parts.h"
#include "chrome/common/chrome_content_client.h"
#include "chrome/test/base/testing_profile.h"
#include "components/omnibox/browser/autocomplete_input.h"
#include "components/prefs/pref_service.h"
#include "components/url_formatter/url_fixer.h"
#include "components/url_formatter/url_formatter.h"
#include "content/browser/browser_url_handler_impl.h"
#include "content/common/url_schemes.h"
#include "content/public/browser/navigation_controller.h"
#include "content/public/browser/navigation_entry.h"
#include "url/gurl.h"
#include "url/url_util.h"

namespace vorn {
namespace {

using Adjustment = base::OffsetAdjuster::Adjustment;
using Adjustments = base::OffsetAdjuster::Adjustments;
constexpr size_t kNpos = std::u16string::npos;

// The process start-up of the browser: the chrome content client's schemes
// registered, and the chrome browser client answering content.
class VornSchemeTest : public testing::Test {
 protected:
  // The content client has to be in place before the schemes are registered, because registration
  // asks it for its list.
  void SetUp() override {
    content::SetContentClient(&content_client_);
    content::SetBrowserClientForTesting(&browser_client_);
    content::RegisterContentSchemes(/*should_lock_registry=*/false);
  }
  // Content holds plain pointers to the two client members, so they are cleared before the fixture
  // is destroyed.
  void TearDown() override {
    content::SetBrowserClientForTesting(nullptr);
    content::SetContentClient(nullptr);
  }

  // Comes first among the members so that it exists before SetUp registers schemes and is
  // destroyed after the clients, when it puts the earlier registry state back.
  url::ScopedSchemeRegistryForTests registry_;
  ChromeContentClient content_client_;
  ChromeContentBrowserClient browser_client_;
};

// Registration ---------------------------------------------------------------

TEST_F(VornSchemeTest, ContentClientListsVornSixthAndLastAndNowhereElse) {
  content::ContentClient::Schemes schemes;
  content_client_.AddAdditionalSchemes(&schemes);
  EXPECT_EQ(std::vector<std::string>({"chrome-extension", "isolated-app", "chrome-native",
                                      "chrome-search", "chrome-distiller", "vorn"}),
            schemes.standard_schemes);
  // Being a standard scheme affects parsing and grants no privileges; absence from these lists
  // means vorn is not registered as secure, local or open to service workers, for example.
  for (const std::vector<std::string>* list :
       {&schemes.referrer_schemes, &schemes.savable_schemes, &schemes.service_worker_schemes,
        &schemes.local_schemes, &schemes.no_access_schemes, &schemes.cors_enabled_schemes,
        &schemes.csp_bypassing_schemes, &schemes.secure_schemes, &schemes.empty_document_schemes}) {
    for (const std::string& scheme : *list)
      EXPECT_NE("vorn", scheme);
  }
}

TEST_F(VornSchemeTest, RegistrationOrderAndLists) {
  std::vector<std::string> registered;
  for (const url::SchemeWithType& scheme : url::GetStandardSchemes()) {
    registered.push_back(scheme.scheme);
    // Both schemes need the same type, because it decides which parts a URL keeps:
    // SCHEME_WITH_HOST has a host but drops port and user information.
    if (registered.back() == "vorn" || registered.back() == "chrome") {
      EXPECT_EQ(url::SCHEME_WITH_HOST, scheme.type);
    }
  }
  // Content's own four come first, then the content client's list.
  const std::vector<std::string> expected_tail = {
      "devtools",     "chrome",        "chrome-untrusted", "chrome-error",     "chrome-extension",
      "isolated-app", "chrome-native", "chrome-search",    "chrome-distiller", "vorn"};
  // Guards the iterator arithmetic below, which would start before the vector if fewer than ten
  // schemes were registered.
  ASSERT_GE(registered.size(), expected_tail.size());
  EXPECT_EQ(expected_tail,
            std::vector<std::string>(registered.end() - expected_tail.size(), registered.end()));
  for (const std::vector<std::string>* list :
       {&url::GetSecureSchemes(), &url::GetLocalSchemes(), &url::GetNoAccessSchemes(),
        &url::GetCorsEnabledSchemes(), &url::GetCSPBypassingSchemes(),
        &url::GetEmptyDocumentSchemes(), &content::GetSavableSchemes(),
        &content::GetServiceWorkerSchemes()}) {
    for (const std::string& scheme : *list)
      EXPECT_NE("vorn", scheme);
  }
}

TEST_F(VornSchemeTest, VornURLsParseLikeChromeURLs) {
  const GURL vorn_url("vorn://host/path?query#fragment");
  const GURL chrome_url("chrome://host/path?query#fragment");
  ASSERT_TRUE(vorn_url.is_valid());
  EXPECT_EQ(chrome_url.host(), vorn_url.host());
  EXPECT_EQ(chrome_url.path(), vorn_url.path());
  EXPECT_EQ(chrome_url.query(), vorn_url.query());
  EXPECT_EQ(chrome_url.ref(), vorn_url.ref());
  // A host, but no port and no user information, as for chrome.
  EXPECT_EQ("vorn://settings/", GURL("vorn://u:p@settings:99").spec());
  EXPECT_EQ("chrome://settings/", GURL("chrome://u:p@settings:99").spec());
}

// Runs without the fixture because it needs the default argument of RegisterContentSchemes, which
// locks the registries. The client is a local, so content's pointer to it is cleared before the
// test returns.
TEST(VornSchemeRegistrationTest, RegistriesAreLockedAfterStartUp) {
  url::ScopedSchemeRegistryForTests registry;
  ChromeContentClient client;
  content::SetContentClient(&client);
  content::RegisterContentSchemes();
  EXPECT_TRUE(url::SchemeRegistriesLocked());
  EXPECT_TRUE(url::IsStandardScheme("vorn"));
  content::SetContentClient(nullptr);
}

// Navigation rewrite --------------------------------------------------------

// A feature part of the browser client: records the URLs it is shown.
class RecordingPart : public ChromeContentBrowserClientParts {
 public:
  // The handler below is a lambda without captures, so it can't reach a member; the list is static
  // instead. It is shared by the tests of the process, which is why SetUp empties it.
  static std::vector<std::string>& seen() {
    static std::vector<std::string> urls;
    return urls;
  }
  void BrowserURLHandlerCreated(content::BrowserURLHandler* handler) override {
    // Returning false leaves the URL unclaimed and lets the next handler run, and the null reverse
    // handler keeps this pair out of reverse rewriting.
    handler->AddHandlerPair(
        [](GURL* url, content::BrowserContext*) {
          seen().push_back(url->possibly_invalid_spec());
          return false;
        },
        content::BrowserURLHandler::null_handler());
  }
};

class VornRewriteTest : public VornSchemeTest {
 protected:
  // The base set-up installs the browser client, and the part must join it before the handler is
  // created, because creation is when the client and its parts add their pairs. A part added later
  // would record nothing.
  void SetUp() override {
    VornSchemeTest::SetUp();
    browser_client_.AddExtraPart(std::make_unique<RecordingPart>());
    RecordingPart::seen().clear();
    handler_ = content::BrowserURLHandlerImpl::CreateForTesting();
  }

  GURL Rewrite(const std::string& spec, bool* reverse_on_redirect) {
    GURL url(spec);
    handler_->RewriteURLIfNecessary(&url, &profile_, reverse_on_redirect);
    return url;
  }

  TestingProfile profile_;
  std::unique_ptr<content::BrowserURLHandlerImpl> handler_;
};

TEST_F(VornRewriteTest, HandlerOrder) {
  // The positions matter: vorn has to come before WebUI, which recognizes the chrome URL it
  // produces. The missing reverse handler at index 6 means that this pair takes no part in reverse
  // rewriting.
  const auto& handlers = handler_->handlers();
  // Two content pairs, the override, one extra part, about, new-tab page,
  // vorn, WebUI.
  ASSERT_EQ(8u, handlers.size());
  EXPECT_EQ(&RewriteVornURL, handlers[6].first);
  EXPECT_EQ(nullptr, handlers[6].second);
  EXPECT_EQ(&ChromeContentBrowserClient::HandleWebUI, handlers[7].first);
  EXPECT_EQ(&ChromeContentBrowserClient::HandleWebUIReverse, handlers[7].second);
}

TEST_F(VornRewriteTest, Rewrites) {
  profile_.GetPrefs()->SetString("newtab_page_location_override", "https://ntp.example/");
  struct {
    const char* url;
    const char* loaded;
    bool reverse_on_redirect;
  } kCases[] = {
      {"vorn://settings/passwords?search=x#y", "chrome://settings/passwords?search=x#y", true},
      {"VORN://Settings", "chrome://settings/", true},
      {"vornx://settings", "vornx://settings", false},
      {"vorn-app://settings", "vorn-app://settings", false},
      // The chrome-only handlers do not see these as chrome URLs...
      {"vorn://newtab", "chrome://newtab/", true},
      {"vorn://about", "chrome://about/", true},
      {"vorn://crash", "chrome://crash/", true},
      // ...as they do for the chrome URLs themselves.
      {"chrome://newtab", "https://ntp.example/", false},
      {"chrome://about", "chrome://chrome-urls/", true},
      {"chrome://crash", "chrome://crash/", false},
      {"view-source:vorn://settings", "about:blank", false},
      {"view-source:chrome://settings", "chrome://settings/", true},
      {"javascript:void(0)", "javascript:void(0)", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    // Starts as the opposite of the expected value, so a call that doesn't write the flag fails.
    bool reverse_on_redirect = !c.reverse_on_redirect;
    EXPECT_EQ(c.loaded, Rewrite(c.url, &reverse_on_redirect).spec());
    EXPECT_EQ(c.reverse_on_redirect, reverse_on_redirect);
  }
}

TEST_F(VornRewriteTest, NewTabPageWithoutOverride) {
  bool reverse_on_redirect = false;
  EXPECT_EQ("chrome://new-tab-page/", Rewrite("chrome://newtab", &reverse_on_redirect).spec());
  EXPECT_TRUE(reverse_on_redirect);
  EXPECT_EQ("chrome://newtab/", Rewrite("vorn://newtab", &reverse_on_redirect).spec());
}

TEST_F(VornRewriteTest, EarlierHandlersSeeTheVornURL) {
  bool reverse_on_redirect;
  Rewrite("vorn://settings", &reverse_on_redirect);
  Rewrite("vorn://", &reverse_on_redirect);  // Invalid: no handler runs.
  // One entry proves two things: the part ran before the rewrite, as it saw the vorn scheme, and
  // it was not called for the invalid URL.
  EXPECT_EQ(std::vector<std::string>({"vorn://settings/"}), RecordingPart::seen());
  GURL invalid("vorn://");
  ASSERT_FALSE(invalid.is_valid());
  EXPECT_EQ(invalid, Rewrite("vorn://", &reverse_on_redirect));
  EXPECT_FALSE(reverse_on_redirect);
}

TEST_F(VornRewriteTest, RewriteVornURLItself) {
  GURL url("vorn://settings/a?b#c");
  EXPECT_FALSE(RewriteVornURL(&url, nullptr));
  EXPECT_EQ("chrome://settings/a?b#c", url.spec());
  // Never back, and nothing else.
  EXPECT_FALSE(RewriteVornURL(&url, nullptr));
  EXPECT_EQ("chrome://settings/a?b#c", url.spec());
  // The match is on the scheme, so vorn in the host name changes nothing.
  GURL other("https://vorn.example/");
  EXPECT_FALSE(RewriteVornURL(&other, nullptr));
  EXPECT_EQ("https://vorn.example/", other.spec());
}

TEST_F(VornRewriteTest, ReverseRewriteNeverMakesVornURLs) {
  // No pair with a reverse handler claims the vorn URL, so nothing maps the
  // loaded chrome URL back.
  GURL shown("chrome://settings/");
  EXPECT_FALSE(handler_->ReverseURLRewrite(&shown, GURL("vorn://settings/"), &profile_));
  EXPECT_EQ("chrome://settings/", shown.spec());
  EXPECT_TRUE(handler_->ReverseURLRewrite(&shown, GURL("chrome://settings/"), &profile_));
  EXPECT_EQ("chrome://settings/", shown.spec());
  GURL page("chrome://new-tab-page/");
  EXPECT_TRUE(handler_->ReverseURLRewrite(&page, GURL("chrome://newtab/"), &profile_));
  EXPECT_EQ("chrome://newtab/", page.spec());
}

TEST_F(VornSchemeTest, NavigationEntryKeepsTheVornURLAsVirtualURL) {
  TestingProfile profile;
  const std::unique_ptr<content::NavigationEntry> entry =
      content::NavigationController::CreateNavigationEntry(GURL("vorn://settings/"), &profile);
  // The rewritten URL is the one to load, while the virtual URL keeps what was asked for.
  EXPECT_EQ("chrome://settings/", entry->GetURL().spec());
  EXPECT_EQ("vorn://settings/", entry->GetVirtualURL().spec());

  const std::unique_ptr<content::NavigationEntry> chrome_entry =
      content::NavigationController::CreateNavigationEntry(GURL("chrome://settings/"), &profile);
  EXPECT_EQ(chrome_entry->GetURL(), chrome_entry->GetVirtualURL());
  chrome_entry->SetTitle(u"Settings");
  EXPECT_EQ(u"Settings", chrome_entry->GetTitle());
}

// Typed input ----------------------------------------------------------------

TEST_F(VornSchemeTest, FixupTable) {
  // Fixup goes straight to the chrome form, before navigation handlers are involved. The number of
  // slashes and the letter case don't matter, a semicolon counts as a colon, and an empty host
  // leads to the version page. In vorn:8080 the digits read as a port, so vorn is a host name
  // there and gets http.
  struct {
    const char* typed;
    const char* fixed;
  } kCases[] = {
      {"vorn:settings", "chrome://settings/"},
      {"vorn://settings", "chrome://settings/"},
      {"VORN:Settings", "chrome://settings/"},
      {"vorn:/settings", "chrome://settings/"},
      {"vorn:///settings", "chrome://settings/"},
      {"vorn:settings/passwords?search=x#y", "chrome://settings/passwords?search=x#y"},
      {"vorn:", "chrome://version/"},
      {"vorn://", "chrome://version/"},
      {"vorn;settings", "chrome://settings/"},
      {"vorn:8080", "http://vorn:8080/"},
      {"vorn:blank", "chrome://blank/"},
      {"view-source:vorn:settings", "view-source:chrome://settings/"},
      {"about:version", "chrome://version/"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    const GURL fixed = url_formatter::FixupURL(c.typed, std::string());
    EXPECT_EQ(c.fixed, fixed.possibly_invalid_spec());
    EXPECT_TRUE(fixed.is_valid());
  }
}

TEST_F(VornSchemeTest, ClassifierTakesVornAsAURLInAnyCase) {
  TestingProfile profile;
  ChromeAutocompleteSchemeClassifier classifier(&profile);
  // The scheme must match as a whole, ignoring case: vornx and vor are unknown and give EMPTY.
  // QUERY, as for vbscript, means the text is treated as a search instead of an address.
  struct {
    const char* scheme;
    metrics::OmniboxInputType type;
  } kCases[] = {
      {"vorn", metrics::OmniboxInputType::URL},
      {"VORN", metrics::OmniboxInputType::URL},
      {"VoRn", metrics::OmniboxInputType::URL},
      {"vornx", metrics::OmniboxInputType::EMPTY},
      {"vor", metrics::OmniboxInputType::EMPTY},
      {"chrome", metrics::OmniboxInputType::URL},
      {"view-source", metrics::OmniboxInputType::URL},
      {"mailto", metrics::OmniboxInputType::URL},
      {"vbscript", metrics::OmniboxInputType::QUERY},
      {"", metrics::OmniboxInputType::EMPTY},
      {"v\xC3\xB6rn", metrics::OmniboxInputType::EMPTY},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(c.type, classifier.GetInputTypeForScheme(c.scheme)) << c.scheme;
  }
}

TEST_F(VornSchemeTest, OmniboxInputParse) {
  TestingProfile profile;
  ChromeAutocompleteSchemeClassifier classifier(&profile);
  struct {
    const char16_t* text;
    metrics::OmniboxInputType type;
    const char* url;
  } kCases[] = {
      {u"vorn:settings", metrics::OmniboxInputType::URL, "chrome://settings/"},
      {u"VORN://Settings/", metrics::OmniboxInputType::URL, "chrome://settings/"},
      {u"vorn;settings", metrics::OmniboxInputType::URL, "chrome://settings/"},
      // An unknown scheme may be a search operator ("site:"): either way.
      {u"vornx:settings", metrics::OmniboxInputType::UNKNOWN, "vornx:settings"},
      {u"vorn:8080", metrics::OmniboxInputType::URL, "http://vorn:8080/"},
      {u"example.com", metrics::OmniboxInputType::URL, "http://example.com/"},
      {u"two words", metrics::OmniboxInputType::QUERY, ""},
      {u"vorn", metrics::OmniboxInputType::UNKNOWN, "http://vorn/"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(base::UTF16ToUTF8(c.text));
    GURL url;
    EXPECT_EQ(c.type,
              AutocompleteInput::Parse(c.text, std::string(), classifier, nullptr, nullptr, &url));
    // An empty expected URL means that the row makes no claim about the parsed URL, as for the
    // two-word query.
    if (c.url[0]) {
      EXPECT_EQ(c.url, url.possibly_invalid_spec());
    }
  }
}

// Display --------------------------------------------------------------------

std::u16string Format(const GURL& url,
                      url_formatter::FormatUrlTypes types,
                      Adjustments* adjustments = nullptr,
                      url::Parsed* parsed = nullptr,
                      size_t* prefix_end = nullptr) {
  Adjustments local;
  return url_formatter::FormatUrlWithAdjustments(url, types, base::UnescapeRule::SPACES, parsed,
                                                 prefix_end, adjustments ? adjustments : &local);
}

TEST_F(VornSchemeTest, ChromeURLsAreShownAsVornURLs) {
  using url_formatter::kFormatUrlOmitDefaults;
  using url_formatter::kFormatUrlOmitNothing;
  using url_formatter::kFormatUrlOmitTrailingSlashOnBareHostname;
  // The exchange applies to the chrome scheme alone, also behind view-source:, while names that
  // merely begin with chrome are left as they are. The %20 in the query appears as a space because
  // Format unescapes spaces.
  struct {
    const char* url;
    url_formatter::FormatUrlTypes types;
    const char16_t* display;
  } kCases[] = {
      {"chrome://settings/", kFormatUrlOmitNothing, u"vorn://settings/"},
      {"chrome://settings/", kFormatUrlOmitTrailingSlashOnBareHostname, u"vorn://settings"},
      {"chrome://settings/", kFormatUrlOmitDefaults, u"vorn://settings"},
      {"chrome://settings/passwords?search=a%20b#y", kFormatUrlOmitDefaults,
       u"vorn://settings/passwords?search=a b#y"},
      {"view-source:chrome://settings/", kFormatUrlOmitNothing, u"view-source:vorn://settings/"},
      {"chrome-extension://abcdef/page.html", kFormatUrlOmitDefaults,
       u"chrome-extension://abcdef/page.html"},
      {"chrome-untrusted://terminal/", kFormatUrlOmitNothing, u"chrome-untrusted://terminal/"},
      // Invalid chrome URLs have no valid vorn copy and keep "chrome".
      {"chrome://", kFormatUrlOmitNothing, u"chrome:"},
      {"chrome://a b/", kFormatUrlOmitNothing, u"chrome://a%20b/"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(c.display, Format(GURL(c.url), c.types));
  }
}

TEST_F(VornSchemeTest, EveryOptionFormatsTheVornCopy) {
  const GURL chrome_url("chrome://settings/x?q#r");
  const GURL vorn_url("vorn://settings/x?q#r");
  // Runs through the 512 combinations of nine option bits with three unescape rules, 1536
  // comparisons. The chrome URL must give the same text as its vorn twin, whichever parts an
  // option drops.
  for (url_formatter::FormatUrlTypes types = 0; types < (1u << 9); ++types) {
    for (base::UnescapeRule::Type rules : std::vector<base::UnescapeRule::Type>{
             base::UnescapeRule::NONE, base::UnescapeRule::NORMAL,
             base::UnescapeRule::SPACES |
                 base::UnescapeRule::URL_SPECIAL_CHARS_EXCEPT_PATH_SEPARATORS}) {
      Adjustments adjustments;
      EXPECT_EQ(url_formatter::FormatUrlWithAdjustments(vorn_url, types, rules, nullptr, nullptr,
                                                        &adjustments),
                url_formatter::FormatUrlWithAdjustments(chrome_url, types, rules, nullptr, nullptr,
                                                        &adjustments))
          << types;
    }
  }
}

TEST_F(VornSchemeTest, AdjustmentsMapSpecOffsetsToTheDisplay) {
  Adjustments adjustments;
  url::Parsed parsed;
  size_t prefix_end = 99;
  EXPECT_EQ(u"vorn://settings/",
            Format(GURL("chrome://settings/"), url_formatter::kFormatUrlOmitNothing, &adjustments,
                   &parsed, &prefix_end));
  // An adjustment is an offset in the spec, the length there and the length in the output: at 0,
  // the six letters of chrome become the four of vorn.
  EXPECT_EQ(Adjustments({Adjustment(0, 6, 4)}), adjustments);
  // The component table and prefix end describe the vorn text.
  EXPECT_EQ(url::Component(0, 4), parsed.scheme);
  EXPECT_EQ(url::Component(7, 8), parsed.host);
  EXPECT_EQ(url::Component(15, 1), parsed.path);
  EXPECT_EQ(7u, prefix_end);

  Format(GURL("chrome://settings/"), url_formatter::kFormatUrlOmitTrailingSlashOnBareHostname,
         &adjustments);
  // Offsets count in the original spec: 6 + 3 + 8 puts the trailing slash at 17, even though the
  // text before it shrank. Its output length of 0 means it was dropped.
  EXPECT_EQ(Adjustments({Adjustment(0, 6, 4), Adjustment(17, 1, 0)}), adjustments);

  // chrome://settings/: 9 is the first letter of the host.
  std::vector<size_t> offsets = {0, 1, 3, 5, 6, 9, 17, 18};
  url_formatter::FormatUrlWithOffsets(GURL("chrome://settings/"),
                                      url_formatter::kFormatUrlOmitNothing,
                                      base::UnescapeRule::SPACES, nullptr, nullptr, &offsets);
  // Positions 1, 3 and 5 lie inside the replaced scheme and have no counterpart. From its end at 6
  // onward two letters are gone, so 6 becomes 4, 9 becomes 7 and 18, the end of the text, becomes
  // 16.
  EXPECT_EQ(std::vector<size_t>({0, kNpos, kNpos, kNpos, 4, 7, 15, 16}), offsets);

  size_t offset = 9;
  url_formatter::FormatUrl(GURL("chrome://settings/"), url_formatter::kFormatUrlOmitDefaults,
                           base::UnescapeRule::SPACES, nullptr, nullptr, &offset);
  // This is 9 - 2 again: the slash that the defaults drop lies behind the host and doesn't move
  // it.
  EXPECT_EQ(7u, offset);

  // Inside view-source the record moves behind the prefix.
  Format(GURL("view-source:chrome://settings/"), url_formatter::kFormatUrlOmitNothing,
         &adjustments);
  EXPECT_EQ(Adjustments({Adjustment(12, 6, 4)}), adjustments);
}

TEST_F(VornSchemeTest, DisplayTextTypedBackIsTheChromeURL) {
  for (url_formatter::FormatUrlTypes types :
       {url_formatter::kFormatUrlOmitNothing, url_formatter::kFormatUrlOmitDefaults}) {
    for (const char* spec : {"chrome://settings/", "chrome://settings/passwords?search=x#y"}) {
      const std::u16string display = Format(GURL(spec), types);
      SCOPED_TRACE(base::UTF16ToUTF8(display));
      ASSERT_EQ(0u, display.find(u"vorn://"));
      EXPECT_EQ(spec, url_formatter::FixupURL(base::UTF16ToUTF8(display), std::string()).spec());
    }
  }
}

}  // namespace
}  // namespace vorn
