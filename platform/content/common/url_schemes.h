// Copyright The Vorn Authors.

#ifndef CONTENT_COMMON_URL_SCHEMES_H_
#define CONTENT_COMMON_URL_SCHEMES_H_

#include <string>
#include <vector>

namespace content {

// Registers content's own standard schemes ("devtools", "chrome",
// "chrome-untrusted", "chrome-error") and then the content client's lists,
// once per process during start-up, before any URL is parsed. Locks the
// registries afterwards unless told not to (tests that register again).
void RegisterContentSchemes(bool should_lock_registry = true);

// The content client's savable and service-worker schemes, which content
// keeps itself; empty before RegisterContentSchemes.
const std::vector<std::string>& GetSavableSchemes();
const std::vector<std::string>& GetServiceWorkerSchemes();

}  // namespace content

#endif  // CONTENT_COMMON_URL_SCHEMES_H_
