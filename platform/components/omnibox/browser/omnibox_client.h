// Copyright The Vorn Authors.

#ifndef COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CLIENT_H_
#define COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CLIENT_H_

#include <optional>
#include <string>

class AimEligibilityService;
class TemplateURLService;

// What the omnibox needs from the browser it sits in.
class OmniboxClient {
 public:
  virtual ~OmniboxClient() = default;

  virtual TemplateURLService* GetTemplateURLService() = 0;
  virtual AimEligibilityService* GetAimEligibilityService() { return nullptr; }
  // A placeholder of the client's own (a searchbox embedded in a page sets
  // one); nullopt when the omnibox's usual text applies.
  virtual std::optional<std::u16string> GetClientPlaceholderText() const {
    return std::nullopt;
  }
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_OMNIBOX_CLIENT_H_
