// Copyright The Vorn Authors.

#include "content/browser/browser_url_handler_impl.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/common/url_schemes.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/common/content_client.h"
#include "url/gurl.h"
#include "url/url_util.h"

namespace content {
namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

bool RecordA(GURL* url, BrowserContext*) {
  Calls().push_back("a:" + url->possibly_invalid_spec());
  return false;
}
// Claims example.com URLs after moving them to example.org.
bool ClaimExample(GURL* url, BrowserContext*) {
  Calls().push_back("claim:" + url->possibly_invalid_spec());
  if (url->host_piece() != "example.com")
    return false;
  *url = GURL("https://example.org" + url->path());
  return true;
}
bool ReverseExample(GURL* url, BrowserContext*) {
  *url = GURL("https://example.com" + url->path());
  return true;
}
bool RecordAfter(GURL* url, BrowserContext*) {
  Calls().push_back("after:" + url->possibly_invalid_spec());
  return false;
}

class TestBrowserClient : public ContentBrowserClient {
 public:
  void BrowserURLHandlerCreated(BrowserURLHandler* handler) override {
    handler->AddHandlerPair(&RecordA, BrowserURLHandler::null_handler());
    handler->AddHandlerPair(&ClaimExample, &ReverseExample);
    handler->AddHandlerPair(&RecordAfter, BrowserURLHandler::null_handler());
  }
  void GetAdditionalViewSourceSchemes(
      std::vector<std::string>* additional_schemes) override {
    additional_schemes->push_back("extra");
  }
};

class BrowserURLHandlerImplTest : public testing::Test {
 protected:
  void SetUp() override {
    SetContentClient(&content_client_);
    SetBrowserClientForTesting(&browser_client_);
    RegisterContentSchemes(/*should_lock_registry=*/false);
    url::AddStandardScheme("extra", url::SCHEME_WITH_HOST);
    handler_ = BrowserURLHandlerImpl::CreateForTesting();
    Calls().clear();
  }
  void TearDown() override {
    SetBrowserClientForTesting(nullptr);
    SetContentClient(nullptr);
  }

  GURL Rewrite(const std::string& spec, bool* reverse_on_redirect) {
    GURL url(spec);
    handler_->RewriteURLIfNecessary(&url, nullptr, reverse_on_redirect);
    return url;
  }

  url::ScopedSchemeRegistryForTests registry_;
  ContentClient content_client_;
  TestBrowserClient browser_client_;
  std::unique_ptr<BrowserURLHandlerImpl> handler_;
};

TEST_F(BrowserURLHandlerImplTest, ContentPairsComeFirst) {
  ASSERT_EQ(5u, handler_->handlers().size());
  EXPECT_EQ(nullptr, handler_->handlers()[0].second);
  EXPECT_NE(nullptr, handler_->handlers()[1].second);
  EXPECT_EQ(&RecordA, handler_->handlers()[2].first);
}

TEST_F(BrowserURLHandlerImplTest, FirstClaimEndsTheWalk) {
  bool reverse_on_redirect = false;
  EXPECT_EQ("https://example.org/x",
            Rewrite("https://example.com/x", &reverse_on_redirect).spec());
  EXPECT_TRUE(reverse_on_redirect);
  EXPECT_EQ(std::vector<std::string>(
                {"a:https://example.com/x", "claim:https://example.com/x"}),
            Calls());

  Calls().clear();
  EXPECT_EQ("https://other.com/",
            Rewrite("https://other.com/", &reverse_on_redirect).spec());
  EXPECT_FALSE(reverse_on_redirect);
  EXPECT_EQ(3u, Calls().size());
}

TEST_F(BrowserURLHandlerImplTest, InvalidURLsMeetNoHandler) {
  bool reverse_on_redirect = true;
  const GURL url = Rewrite("https://", &reverse_on_redirect);
  EXPECT_FALSE(url.is_valid());
  EXPECT_FALSE(reverse_on_redirect);
  EXPECT_TRUE(Calls().empty());
}

TEST_F(BrowserURLHandlerImplTest, DebugURLsAreLeftToTheRenderer) {
  bool reverse_on_redirect = true;
  EXPECT_EQ("chrome://kill/", Rewrite("chrome://kill", &reverse_on_redirect).spec());
  EXPECT_FALSE(reverse_on_redirect);
  EXPECT_EQ("javascript:x()", Rewrite("javascript:x()", &reverse_on_redirect).spec());
  EXPECT_TRUE(Calls().empty());
}

TEST_F(BrowserURLHandlerImplTest, ViewSource) {
  struct {
    const char* url;
    const char* loaded;
    bool reverse_on_redirect;
  } kCases[] = {
      {"view-source:https://a.com/", "https://a.com/", true},
      {"view-source:chrome://settings", "chrome://settings/", true},
      {"view-source:file:///tmp/x", "file:///tmp/x", true},
      {"view-source:extra://host", "extra://host/", true},
      {"view-source:javascript:alert(1)", "about:blank", false},
      {"view-source:data:text/html,x", "about:blank", false},
      {"view-source:devtools://devtools", "about:blank", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    bool reverse_on_redirect = !c.reverse_on_redirect;
    EXPECT_EQ(c.loaded, Rewrite(c.url, &reverse_on_redirect).spec());
    EXPECT_EQ(c.reverse_on_redirect, reverse_on_redirect);
  }
}

TEST_F(BrowserURLHandlerImplTest, ReverseRewrite) {
  GURL loaded("https://a.com/");
  EXPECT_TRUE(handler_->ReverseURLRewrite(
      &loaded, GURL("view-source:https://a.com/"), nullptr));
  EXPECT_EQ("view-source:https://a.com/", loaded.spec());

  GURL moved("https://example.org/p");
  EXPECT_TRUE(handler_->ReverseURLRewrite(
      &moved, GURL("https://example.com/p"), nullptr));
  EXPECT_EQ("https://example.com/p", moved.spec());

  GURL plain("https://other.com/");
  EXPECT_FALSE(
      handler_->ReverseURLRewrite(&plain, GURL("https://other.com/"), nullptr));
  EXPECT_EQ("https://other.com/", plain.spec());
}

}  // namespace
}  // namespace content
