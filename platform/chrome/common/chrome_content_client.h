// Copyright The Vorn Authors.

#ifndef CHROME_COMMON_CHROME_CONTENT_CLIENT_H_
#define CHROME_COMMON_CHROME_CONTENT_CLIENT_H_

#include "content/public/common/content_client.h"
#include "url/url_util.h"

class ChromeContentClient : public content::ContentClient {
 public:
  // The chrome layer's standard schemes, in the order they are registered.
  static const url::SchemeWithType kChromeStandardURLSchemes[5];

  ChromeContentClient();
  ~ChromeContentClient() override;

  // content::ContentClient:
  void AddAdditionalSchemes(Schemes* schemes) override;
};

#endif  // CHROME_COMMON_CHROME_CONTENT_CLIENT_H_
