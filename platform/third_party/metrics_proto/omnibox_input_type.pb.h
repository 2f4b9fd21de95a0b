// Copyright The Vorn Authors.
// What the omnibox takes typed text to be (the metrics protocol's enum).

#ifndef THIRD_PARTY_METRICS_PROTO_OMNIBOX_INPUT_TYPE_PB_H_
#define THIRD_PARTY_METRICS_PROTO_OMNIBOX_INPUT_TYPE_PB_H_

namespace metrics {

enum OmniboxInputType : int {
  // Empty input; from a classifier: no opinion, the caller decides.
  EMPTY = 0,
  // Could be a URL or a search.
  UNKNOWN = 1,
  DEPRECATED_REQUESTED_URL = 2,
  URL = 3,
  QUERY = 4,
  DEPRECATED_FORCED_QUERY = 5,
};

}  // namespace metrics

#endif  // THIRD_PARTY_METRICS_PROTO_OMNIBOX_INPUT_TYPE_PB_H_
