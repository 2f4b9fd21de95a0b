#ifndef BASE_FEATURE_LIST_H_
#define BASE_FEATURE_LIST_H_

#include <functional>
#include <map>
#include <string>

namespace base {

namespace test {
class ScopedFeatureList;
}

enum FeatureState {
  FEATURE_DISABLED_BY_DEFAULT,
  FEATURE_ENABLED_BY_DEFAULT,
};

// A switchable piece of behaviour. A feature is known by its name: two
// Feature objects with one name are one feature.
struct Feature {
  constexpr Feature(const char* feature_name, FeatureState state)
      : name(feature_name), default_state(state) {}
  Feature(const Feature&) = delete;
  Feature& operator=(const Feature&) = delete;

  const char* const name;
  const FeatureState default_state;
};

// In a header: declares a feature defined with BASE_FEATURE.
#define BASE_DECLARE_FEATURE(kFeature) extern const ::base::Feature kFeature
// In a source file.
#define BASE_FEATURE(kFeature, name, default_state) \
  constinit const ::base::Feature kFeature(name, default_state)

// Answers whether a feature is on: its override when one is set, else its
// default state. Overrides are set before the browser's threads start (or by
// a test on its main thread) and only read afterwards.
class FeatureList {
 public:
  FeatureList() = delete;

  static bool IsEnabled(const Feature& feature);

 private:
  friend class test::ScopedFeatureList;

  // Feature name -> enabled.
  using Overrides = std::map<std::string, bool, std::less<>>;
  static Overrides& GetOverrides();
};

}  // namespace base

#endif  // BASE_FEATURE_LIST_H_
