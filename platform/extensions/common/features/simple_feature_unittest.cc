/*
 * Checks the rule matching of SimpleFeature on its own, then the shared ExtensionAPI table that
 * holds such features. The feature tests set at most one rule and probe it with made-up callers.
 * The table tests use the process-wide instance and only query it, so they leave nothing behind
 * for one another.
 */
#include "extensions/common/features/simple_feature.h"

#include <gtest/gtest.h>

#include "extensions/common/extension_api.h"
#include "extensions/common/features/feature_channel.h"

namespace extensions {
namespace {

struct PatternCase {
  const char* pattern;
  const char* url;
  bool matches;
};

TEST(SimpleFeatureTest, UrlPatternsMatchSchemeHostAndPathPrefix) {
  const PatternCase kCases[] = {
      {"chrome://settings/*", "chrome://settings/", true},
      {"chrome://settings/*", "chrome://settings/passwords?search=x#y", true},
      {"chrome://settings/*", "chrome://settings", true},
      {"chrome://settings/*", "chrome://settings?x=1", true},
      {"chrome://settings/*", "CHROME://Settings/", true},
      {"chrome://settings/*", "chrome://settingsx/", false},
      {"chrome://settings/*", "chrome://settings.evil/", false},
      {"chrome://settings/*", "chrome://settings@evil/", false},
      {"chrome://settings/*", "chrome://evil@settings/", false},
      {"chrome://settings/*", "chrome://settings:80/", false},
      {"chrome://settings/*", "chrome://history/", false},
      {"chrome://settings/*", "https://settings/", false},
      {"chrome://settings/*", "chrome-untrusted://settings/", false},
      {"chrome://settings/*", "https://example.com/chrome://settings/", false},
      {"chrome://settings/*", "chrome:settings", false},
      {"chrome://settings/*", "chrome:///settings/", false},
      {"chrome://settings/*", "", false},
      {"chrome://settings/sub*", "chrome://settings/subpage", true},
      {"chrome://settings/sub*", "chrome://settings/other", false},
      {"chrome://settings/", "chrome://settings/", true},
      {"chrome://settings/", "chrome://settings/x", false},
  };
  for (const PatternCase& c : kCases) {
    EXPECT_EQ(c.matches, SimpleFeature::MatchesUrlPattern(c.pattern, c.url))
        << c.pattern << " against " << c.url;
  }
}

TEST(SimpleFeatureTest, ChannelHoldsAFeatureBackFromMoreStableChannels) {
  SimpleFeature feature("trunkOnly");
  feature.set_channel(version_info::Channel::UNKNOWN);
  CallerContext page = CallerContext::ForPage("chrome://settings/");
  // UNKNOWN is the current channel while nothing overrides it, so the feature is available here
  // and again once the override's scope ends.
  EXPECT_TRUE(feature.IsAvailableToContext(page));
  {
    // CANARY orders above UNKNOWN, so the test for a channel no higher than UNKNOWN fails inside
    // this block.
    ScopedCurrentChannel canary(version_info::Channel::CANARY);
    EXPECT_FALSE(feature.IsAvailableToContext(page));
  }
  EXPECT_TRUE(feature.IsAvailableToContext(page));
}

TEST(SimpleFeatureTest, ComponentLocationMeansComponentOrExternalComponent) {
  SimpleFeature feature("componentOnly");
  feature.set_location(SimpleFeature::Location::kComponent);
  // 0 to 10 covers every ManifestLocation value, kInvalidLocation included; a location added after
  // these needs the bound raised. Only 5 and 10 may pass.
  for (int raw = 0; raw <= 10; ++raw) {
    auto location = static_cast<mojom::ManifestLocation>(raw);
    CallerContext extension =
        CallerContext::ForExtension("abcdefghijklmnopabcdefghijklmnop", {}, location);
    bool component = location == mojom::ManifestLocation::kComponent ||
                     location == mojom::ManifestLocation::kExternalComponent;
    EXPECT_EQ(component, feature.IsAvailableToExtension(extension)) << "location " << raw;
  }
  // A page is refused for want of an extension, before any location is compared.
  EXPECT_FALSE(feature.IsAvailableToExtension(CallerContext::ForPage("chrome://settings/")));
}

// Neither the settings page nor a component extension gets an API that the table lacks.
TEST(ExtensionApiTest, UnknownApisAreAvailableToNobody) {
  ExtensionAPI* api = ExtensionAPI::GetSharedInstance();
  EXPECT_FALSE(api->IsAvailable("tabs.query", CallerContext::ForPage("chrome://settings/")));
  EXPECT_FALSE(api->IsAvailable(
      "", CallerContext::ForExtension("abcdefghijklmnopabcdefghijklmnop", {"tabs"},
                                      mojom::ManifestLocation::kComponent)));
}

TEST(ExtensionApiTest, SettingsPrivateNamesShareTheirApisRules) {
  ExtensionAPI* api = ExtensionAPI::GetSharedInstance();
  CallerContext settings = CallerContext::ForPage("chrome://settings/");
  CallerContext web = CallerContext::ForPage("https://example.com/");
  // The API itself, one function and one event must give the same answer, since the rules belong
  // to the API and not to its members.
  for (const char* name : {"settingsPrivate", "settingsPrivate.getPref",
                           "settingsPrivate.onPrefsChanged"}) {
    EXPECT_TRUE(api->IsAvailable(name, settings)) << name;
    EXPECT_FALSE(api->IsAvailable(name, web)) << name;
  }
  // A name that only begins like the API is another API.
  EXPECT_FALSE(api->IsAvailable("settingsPrivateX.getPref", settings));
}

}  // namespace
}  // namespace extensions
