/*
 * Overrides feature states by editing the global override map, after saving a copy of it that
 * Reset puts back.
 */
#include "base/test/scoped_feature_list.h"

#include "base/check.h"

namespace base::test {

ScopedFeatureList::ScopedFeatureList() = default;

ScopedFeatureList::ScopedFeatureList(const Feature& enabled_feature) {
  InitAndEnableFeature(enabled_feature);
}

ScopedFeatureList::~ScopedFeatureList() {
  Reset();
}

void ScopedFeatureList::InitAndEnableFeature(const Feature& feature) {
  InitWithFeatures({feature}, {});
}

void ScopedFeatureList::InitAndDisableFeature(const Feature& feature) {
  InitWithFeatures({}, {feature});
}

void ScopedFeatureList::InitWithFeatures(const std::vector<FeatureRef>& enabled_features,
                                         const std::vector<FeatureRef>& disabled_features) {
  CHECK(!initialized_) << "a ScopedFeatureList is initialised once";
  initialized_ = true;
  FeatureList::Overrides& overrides = FeatureList::GetOverrides();
  // The full map is saved, so overrides from an enclosing list stay in force unless named here.
  saved_overrides_ = overrides;
  for (const Feature& feature : enabled_features)
    overrides[feature.name] = true;
  // Applied last, so a feature in both lists ends up disabled.
  for (const Feature& feature : disabled_features)
    overrides[feature.name] = false;
}

void ScopedFeatureList::Reset() {
  // Lets the destructor run harmlessly after an explicit Reset or without any initialisation.
  if (!initialized_)
    return;
  initialized_ = false;
  FeatureList::GetOverrides() = std::move(saved_overrides_);
  // A moved-from map has an unspecified state, so it is emptied before reuse.
  saved_overrides_.clear();
}

}  // namespace base::test
