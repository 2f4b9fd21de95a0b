#ifndef BASE_TEST_SCOPED_FEATURE_LIST_H_
#define BASE_TEST_SCOPED_FEATURE_LIST_H_

#include <functional>
#include <vector>

#include "base/feature_list.h"

namespace base::test {

using FeatureRef = std::reference_wrapper<const Feature>;

// Turns features on or off for a test; destroying it brings back the states
// in force before it was initialised. Nested lists must end in reverse order
// of their initialisation.
class ScopedFeatureList {
 public:
  ScopedFeatureList();
  // Initialised with |enabled_feature| on.
  explicit ScopedFeatureList(const Feature& enabled_feature);
  ScopedFeatureList(const ScopedFeatureList&) = delete;
  ScopedFeatureList& operator=(const ScopedFeatureList&) = delete;
  ~ScopedFeatureList();

  // Each list is initialised once.
  void InitAndEnableFeature(const Feature& feature);
  void InitAndDisableFeature(const Feature& feature);
  void InitWithFeatures(const std::vector<FeatureRef>& enabled_features,
                        const std::vector<FeatureRef>& disabled_features);
  // Brings back the states in force before initialisation; the list may then
  // be initialised again.
  void Reset();

 private:
  bool initialized_ = false;
  FeatureList::Overrides saved_overrides_;
};

}  // namespace base::test

#endif  // BASE_TEST_SCOPED_FEATURE_LIST_H_
