// Copyright The Vorn Authors.

#ifndef COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_
#define COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_

#include <memory>
#include <vector>

#include "components/search_engines/template_url.h"

// A profile's search engines and which one is the default.
class TemplateURLService {
 public:
  // The built-in "@" engine of the AI mode.
  static constexpr int kAiModeStarterPackId = 7;

  // Starts with the prepopulated engines, the first of them the default.
  TemplateURLService();
  TemplateURLService(const TemplateURLService&) = delete;
  TemplateURLService& operator=(const TemplateURLService&) = delete;
  ~TemplateURLService();

  // Takes ownership; returns the added engine.
  TemplateURL* Add(std::unique_ptr<TemplateURL> template_url);
  std::vector<TemplateURL*> GetTemplateURLs() const;

  // The default search engine; null while policy switches default search
  // off.
  const TemplateURL* GetDefaultSearchProvider() const;
  // |url| must be one of this service's engines.
  void SetUserSelectedDefaultSearchProvider(TemplateURL* url);
  // The DefaultSearchProviderEnabled policy: false leaves no default.
  void SetDefaultSearchProviderEnabledByPolicy(bool enabled);

  const TemplateURL* FindStarterPackTemplateURL(int starter_pack_id) const;

 private:
  std::vector<std::unique_ptr<TemplateURL>> template_urls_;
  TemplateURL* default_search_provider_ = nullptr;
  bool enabled_by_policy_ = true;
};

#endif  // COMPONENTS_SEARCH_ENGINES_TEMPLATE_URL_SERVICE_H_
