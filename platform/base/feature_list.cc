/*
 * Looks a feature up by name in one process-wide map of overrides and falls back to its default
 * state when the name is not there.
 */
#include "base/feature_list.h"

#include <string_view>

#include "base/no_destructor.h"

namespace base {

// static
bool FeatureList::IsEnabled(const Feature& feature) {
  const Overrides& overrides = GetOverrides();
  auto it = overrides.find(std::string_view(feature.name));
  if (it != overrides.end())
    return it->second;
  return feature.default_state == FEATURE_ENABLED_BY_DEFAULT;
}

// static
FeatureList::Overrides& FeatureList::GetOverrides() {
  static NoDestructor<Overrides> overrides;
  return *overrides;
}

}  // namespace base
