// Copyright The Vorn Authors.

#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_

#include <string>

#include "third_party/metrics_proto/omnibox_input_type.pb.h"

// Tells the omnibox what a typed scheme makes of the input: a URL, a query,
// or EMPTY when it has no opinion.
class AutocompleteSchemeClassifier {
 public:
  virtual ~AutocompleteSchemeClassifier() = default;

  // |scheme| is as typed (any letter case, possibly not ASCII).
  virtual metrics::OmniboxInputType GetInputTypeForScheme(
      const std::string& scheme) const = 0;
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_SCHEME_CLASSIFIER_H_
