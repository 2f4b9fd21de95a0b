// Copyright The Vorn Authors.

#ifndef COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_INPUT_H_
#define COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_INPUT_H_

#include <string>

#include "third_party/metrics_proto/omnibox_input_type.pb.h"

class AutocompleteSchemeClassifier;
class GURL;

namespace url {
struct Parsed;
}

class AutocompleteInput {
 public:
  // Decides what |text| is. A typed scheme other than http and https is
  // first put to |scheme_classifier|, whose answer stands unless it is
  // EMPTY. |parts| and |scheme| (may be null) receive the segmentation,
  // |canonicalized_url| (may be null) the URL the text stands for.
  static metrics::OmniboxInputType Parse(
      const std::u16string& text,
      const std::string& desired_tld,
      const AutocompleteSchemeClassifier& scheme_classifier,
      url::Parsed* parts,
      std::u16string* scheme,
      GURL* canonicalized_url);
};

#endif  // COMPONENTS_OMNIBOX_BROWSER_AUTOCOMPLETE_INPUT_H_
