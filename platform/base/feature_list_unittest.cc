/*
 * Checks default states, then overrides that end with their scope, nested or reset by hand.
 * Overrides are process-wide, so each test counts on the others having restored them.
 */
#include "base/feature_list.h"

#include <gtest/gtest.h>

#include "base/test/scoped_feature_list.h"

namespace base {
namespace {

BASE_FEATURE(kTestOffFeature, "TestOffFeature", FEATURE_DISABLED_BY_DEFAULT);
BASE_FEATURE(kTestOnFeature, "TestOnFeature", FEATURE_ENABLED_BY_DEFAULT);
// Another object with the name of kTestOffFeature: the same feature.
BASE_FEATURE(kTestOffFeatureAlias, "TestOffFeature", FEATURE_DISABLED_BY_DEFAULT);

TEST(FeatureListTest, DefaultStatesHoldWithoutOverrides) {
  EXPECT_FALSE(FeatureList::IsEnabled(kTestOffFeature));
  EXPECT_TRUE(FeatureList::IsEnabled(kTestOnFeature));
}

TEST(FeatureListTest, ScopedListOverridesAndRestores) {
  {
    test::ScopedFeatureList features;
    features.InitWithFeatures({kTestOffFeature}, {kTestOnFeature});
    EXPECT_TRUE(FeatureList::IsEnabled(kTestOffFeature));
    // The lookup goes by name, so the override set through the other object applies here too.
    EXPECT_TRUE(FeatureList::IsEnabled(kTestOffFeatureAlias));
    EXPECT_FALSE(FeatureList::IsEnabled(kTestOnFeature));
  }
  EXPECT_FALSE(FeatureList::IsEnabled(kTestOffFeature));
  EXPECT_TRUE(FeatureList::IsEnabled(kTestOnFeature));
}

// The inner list must put back the outer one's override, not the default. After Reset the outer
// list can be initialised again.
TEST(FeatureListTest, NestedListsRestoreTheOuterState) {
  test::ScopedFeatureList outer(kTestOffFeature);
  {
    test::ScopedFeatureList inner;
    inner.InitAndDisableFeature(kTestOffFeature);
    EXPECT_FALSE(FeatureList::IsEnabled(kTestOffFeature));
  }
  EXPECT_TRUE(FeatureList::IsEnabled(kTestOffFeature));
  outer.Reset();
  EXPECT_FALSE(FeatureList::IsEnabled(kTestOffFeature));
  outer.InitAndEnableFeature(kTestOffFeature);
  EXPECT_TRUE(FeatureList::IsEnabled(kTestOffFeature));
}

}  // namespace
}  // namespace base
