// Copyright The Vorn Authors.

#ifndef CHROME_BROWSER_AUTOCOMPLETE_CHROME_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_
#define CHROME_BROWSER_AUTOCOMPLETE_CHROME_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_

#include <string>

#include "components/omnibox/browser/autocomplete_scheme_classifier.h"

// Sorts a typed scheme into URL, query or undecided for the address bar, asking the browser's own
// schemes first and the profile's external-protocol state last.
class Profile;

class ChromeAutocompleteSchemeClassifier : public AutocompleteSchemeClassifier {
 public:
  explicit ChromeAutocompleteSchemeClassifier(Profile* profile);
  ChromeAutocompleteSchemeClassifier(
      const ChromeAutocompleteSchemeClassifier&) = delete;
  ChromeAutocompleteSchemeClassifier& operator=(
      const ChromeAutocompleteSchemeClassifier&) = delete;
  ~ChromeAutocompleteSchemeClassifier() override;

  // AutocompleteSchemeClassifier:
  metrics::OmniboxInputType GetInputTypeForScheme(
      const std::string& scheme) const override;

 private:
  // Not owned; the profile has to outlive the classifier, which passes it on at each lookup that
  // gets as far as external protocols.
  Profile* const profile_;
};

#endif  // CHROME_BROWSER_AUTOCOMPLETE_CHROME_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_
