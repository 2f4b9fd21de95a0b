// Copyright The Vorn Authors.
// The API key the browser sends to Google services. Builds without one, as
// this one, run with reduced features and may say so at start-up.

#ifndef GOOGLE_APIS_GOOGLE_API_KEYS_H_
#define GOOGLE_APIS_GOOGLE_API_KEYS_H_

#include <stdlib.h>

#include <string>

namespace google_apis {

// What a build without a key carries in the key's place.
inline constexpr char kDummyApiToken[] = "dummytoken";

namespace internal {
// The key: the environment's GOOGLE_API_KEY (developer builds read it at run
// time), else the dummy token. Tests may replace it.
inline std::string& ApiKey() {
  static std::string* key = [] {
    const char* from_environment = getenv("GOOGLE_API_KEY");
    return new std::string(from_environment && *from_environment
                               ? from_environment
                               : kDummyApiToken);
  }();
  return *key;
}
}  // namespace internal

inline const std::string& GetAPIKey() {
  return internal::ApiKey();
}

inline bool HasAPIKeyConfigured() {
  const std::string& key = GetAPIKey();
  return !key.empty() && key != kDummyApiToken;
}

// An empty |api_key| means none is configured.
inline void SetAPIKeyForTesting(const std::string& api_key) {
  internal::ApiKey() = api_key.empty() ? kDummyApiToken : api_key;
}

}  // namespace google_apis

#endif  // GOOGLE_APIS_GOOGLE_API_KEYS_H_
