// Copyright The Vorn Authors.

#include "components/search_engines/template_url_service.h"

#include <utility>

TemplateURL::TemplateURL(TemplateURLData data) : data_(std::move(data)) {}
TemplateURL::~TemplateURL() = default;

// Adds the built-in engines through Add, the same path later callers use. The list must not be
// empty, because front() then picks the default.
TemplateURLService::TemplateURLService() {
  const TemplateURLData kPrepopulated[] = {
      {u"Google", u"google.com", "https://www.google.com/search?q={searchTerms}",
       0},
      {u"Bing", u"bing.com", "https://www.bing.com/search?q={searchTerms}", 0},
      {u"DuckDuckGo", u"duckduckgo.com", "https://duckduckgo.com/?q={searchTerms}",
       0},
  };
  for (const TemplateURLData& data : kPrepopulated)
    Add(std::make_unique<TemplateURL>(data));
  default_search_provider_ = template_urls_.front().get();
}

TemplateURLService::~TemplateURLService() = default;

// The vector holds owning pointers, so an engine keeps its address when the vector grows and the
// returned pointer stays valid while the service lives.
TemplateURL* TemplateURLService::Add(std::unique_ptr<TemplateURL> template_url) {
  template_urls_.push_back(std::move(template_url));
  return template_urls_.back().get();
}

std::vector<TemplateURL*> TemplateURLService::GetTemplateURLs() const {
  std::vector<TemplateURL*> result;
  for (const auto& url : template_urls_)
    result.push_back(url.get());
  return result;
}

// The policy only hides the chosen engine. The choice is kept and can still be changed meanwhile,
// and it shows again once the policy allows it.
const TemplateURL* TemplateURLService::GetDefaultSearchProvider() const {
  return enabled_by_policy_ ? default_search_provider_ : nullptr;
}

// Compares addresses, not contents: a copy of an engine, or null, matches nothing and leaves the
// default as it was.
void TemplateURLService::SetUserSelectedDefaultSearchProvider(TemplateURL* url) {
  for (const auto& owned : template_urls_) {
    if (owned.get() == url) {
      default_search_provider_ = url;
      return;
    }
  }
}

void TemplateURLService::SetDefaultSearchProviderEnabledByPolicy(bool enabled) {
  enabled_by_policy_ = enabled;
}

// Searches in the order of adding, so the first engine with the id wins; null means none has it.
const TemplateURL* TemplateURLService::FindStarterPackTemplateURL(
    int starter_pack_id) const {
  for (const auto& url : template_urls_) {
    if (url->starter_pack_id() == starter_pack_id)
      return url.get();
  }
  return nullptr;
}
