/*
 * Exercises the rule store and its URL matching. Most tests set rules for one or two owners and
 * then ask, through a short-lived registered source, which throughput applies; distinct
 * throughputs show which rule won. The store is shared by the whole process, so the fixture clears
 * the rules after each test and creates new profile and owner ids for the next. The pattern test
 * calls the matcher directly and needs none of this.
 */
#include "services/network/throttling/throttling_controller.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/network/throttling/scoped_throttling_token.h"

namespace network {
namespace {

// Uses one number for both directions; it serves as a label that tells the rules apart.
mojom::MatchedNetworkConditionsPtr Rule(const std::string& pattern, double throughput) {
  auto conditions = mojom::NetworkConditions::New();
  conditions->download_throughput = throughput;
  conditions->upload_throughput = throughput;
  return mojom::MatchedNetworkConditions::New(pattern, std::move(conditions));
}

// Built with push_back because a braced initializer list would copy its elements, which unique_ptr
// does not allow.
std::vector<mojom::MatchedNetworkConditionsPtr> Rules(mojom::MatchedNetworkConditionsPtr a) {
  std::vector<mojom::MatchedNetworkConditionsPtr> rules;
  rules.push_back(std::move(a));
  return rules;
}

std::vector<mojom::MatchedNetworkConditionsPtr> Rules(mojom::MatchedNetworkConditionsPtr a,
                                                      mojom::MatchedNetworkConditionsPtr b) {
  std::vector<mojom::MatchedNetworkConditionsPtr> rules = Rules(std::move(a));
  rules.push_back(std::move(b));
  return rules;
}

// The download throughput that applies to |url| for a source under
// |profile|, or -1 when no rule applies.
double ThroughputFor(const base::UnguessableToken& profile, const std::string& url) {
  // Ids run from 0x70000001 upwards, one per call, which keeps them apart from each other and from
  // the 0x5eed used further down.
  static uint32_t next_source_id = 0x70000000;
  const uint32_t source_id = ++next_source_id;
  // Has to stay alive during the lookup. Without it the source would be unregistered and the
  // answer would be -1 whatever the rules say.
  auto token = ScopedThrottlingToken::MaybeCreate(source_id, profile);
  mojom::NetworkConditionsPtr conditions = ThrottlingController::GetConditions(source_id, url);
  // The rules in these tests all have positive throughputs, so -1 cannot be confused with one of
  // them.
  return conditions ? conditions->download_throughput : -1.0;
}

class ThrottlingControllerTest : public testing::Test {
 protected:
  // The profile counts expected below, such as 0 at the start of a test, rely on this cleanup.
  void TearDown() override { ThrottlingController::ClearConditions(); }

  const base::UnguessableToken profile_ = base::UnguessableToken::Create();
  const base::UnguessableToken owner_a_ = base::UnguessableToken::Create();
  const base::UnguessableToken owner_b_ = base::UnguessableToken::Create();
};

TEST_F(ThrottlingControllerTest, ACallReplacesOnlyThatOwnersRules) {
  ThrottlingController::SetConditions(profile_, owner_a_, Rules(Rule("", 100)));
  ThrottlingController::SetConditions(profile_, owner_b_, Rules(Rule("", 200)));
  // Both rules match every URL, so only the order of the owners decides: A set its rules first,
  // hence 100 and not 200.
  EXPECT_EQ(100, ThroughputFor(profile_, "https://a.test/"));

  // A's new list replaces A's rule; B's stays behind it.
  ThrottlingController::SetConditions(profile_, owner_a_, Rules(Rule("", 300)));
  EXPECT_EQ(300, ThroughputFor(profile_, "https://a.test/"));

  // A withdraws: B's rule is what is left.
  ThrottlingController::SetConditions(profile_, owner_a_, {});
  EXPECT_EQ(200, ThroughputFor(profile_, "https://a.test/"));
  EXPECT_TRUE(ThrottlingController::HasConditions(profile_));
}

TEST_F(ThrottlingControllerTest, AnEmptyListRemovesTheRulesAndTheProfileGoesWhenEmpty) {
  ASSERT_EQ(0u, ThrottlingController::GetProfileCountForTesting());
  ThrottlingController::SetConditions(profile_, owner_a_, Rules(Rule("", 100)));
  ThrottlingController::SetConditions(profile_, owner_b_, Rules(Rule("", 200)));
  // Two owners share one profile, and the count is of profiles, hence 1.
  EXPECT_EQ(1u, ThrottlingController::GetProfileCountForTesting());

  // A's rules still hold the profile in place after B withdraws; it disappears only with the last
  // owner.
  ThrottlingController::SetConditions(profile_, owner_b_, {});
  EXPECT_EQ(1u, ThrottlingController::GetProfileCountForTesting());
  ThrottlingController::SetConditions(profile_, owner_a_, {});
  EXPECT_FALSE(ThrottlingController::HasConditions(profile_));
  EXPECT_EQ(0u, ThrottlingController::GetProfileCountForTesting());
  // The helper registers its source under the profile all the same, but no rules are found there,
  // so the lookup gives null and the helper -1.
  EXPECT_EQ(-1, ThroughputFor(profile_, "https://a.test/"));

  // Withdrawing again, or for an owner that never had rules, changes nothing.
  ThrottlingController::SetConditions(profile_, owner_a_, {});
  EXPECT_EQ(0u, ThrottlingController::GetProfileCountForTesting());
}

TEST_F(ThrottlingControllerTest, ProfilesAreSeparate) {
  const base::UnguessableToken other = base::UnguessableToken::Create();
  ThrottlingController::SetConditions(profile_, owner_a_, Rules(Rule("", 100)));
  // The same owner appears under two profiles. Rules are kept by profile first, so this call does
  // not replace the 100 set above.
  ThrottlingController::SetConditions(other, owner_a_, Rules(Rule("", 500)));
  EXPECT_EQ(100, ThroughputFor(profile_, "https://a.test/"));
  EXPECT_EQ(500, ThroughputFor(other, "https://a.test/"));
  // A profile that was never given rules throttles nothing, even while others have rules matching
  // every URL.
  EXPECT_EQ(-1, ThroughputFor(base::UnguessableToken::Create(), "https://a.test/"));

  ThrottlingController::SetConditions(other, owner_a_, {});
  EXPECT_EQ(100, ThroughputFor(profile_, "https://a.test/"));
  EXPECT_EQ(1u, ThrottlingController::GetProfileCountForTesting());
}

TEST_F(ThrottlingControllerTest, TheFirstRuleThatMatchesApplies) {
  ThrottlingController::SetConditions(
      profile_, owner_a_, Rules(Rule("https://slow.test/*", 10), Rule("", 20)));
  ThrottlingController::SetConditions(profile_, owner_b_, Rules(Rule("*.png", 30)));
  EXPECT_EQ(10, ThroughputFor(profile_, "https://slow.test/page"));
  // B's "*.png" matches this URL too, but the search ends at A's empty pattern, so the answer is
  // 20 and not 30.
  EXPECT_EQ(20, ThroughputFor(profile_, "https://fast.test/a.png"));

  // Without the catch-all, the search finds no match in A's list and goes on to B's. That gives 30
  // for the png, while the html page matches neither owner and gives -1.
  ThrottlingController::SetConditions(profile_, owner_a_, Rules(Rule("https://slow.test/*", 10)));
  EXPECT_EQ(30, ThroughputFor(profile_, "https://fast.test/a.png"));
  EXPECT_EQ(-1, ThroughputFor(profile_, "https://fast.test/a.html"));
}

TEST_F(ThrottlingControllerTest, SourcesAreRegisteredWhileTheirTokenLives) {
  constexpr uint32_t kSource = 0x5eed;
  ThrottlingController::SetConditions(profile_, owner_a_, Rules(Rule("", 100)));
  EXPECT_FALSE(ThrottlingController::GetProfileIDForNetLogSource(kSource));
  // The rule for every URL is already in place, but a lookup starts from the source, so an
  // unregistered one gets null.
  EXPECT_FALSE(ThrottlingController::GetConditions(kSource, "https://a.test/"));
  {
    auto token = ScopedThrottlingToken::MaybeCreate(kSource, profile_);
    EXPECT_EQ(profile_, ThrottlingController::GetProfileIDForNetLogSource(kSource));
    ASSERT_TRUE(ThrottlingController::GetConditions(kSource, "https://a.test/"));
  }
  // The token died at the closing brace. The rule is still stored, yet it no longer reaches this
  // source.
  EXPECT_FALSE(ThrottlingController::GetProfileIDForNetLogSource(kSource));
  EXPECT_FALSE(ThrottlingController::GetConditions(kSource, "https://a.test/"));
}

TEST_F(ThrottlingControllerTest, ClearConditionsDropsEveryRule) {
  ThrottlingController::SetConditions(profile_, owner_a_, Rules(Rule("", 100)));
  // A second profile with another owner shows that clearing is not limited to one of either.
  ThrottlingController::SetConditions(base::UnguessableToken::Create(), owner_b_,
                                      Rules(Rule("", 100)));
  ThrottlingController::ClearConditions();
  EXPECT_EQ(0u, ThrottlingController::GetProfileCountForTesting());
  EXPECT_EQ(-1, ThroughputFor(profile_, "https://a.test/"));
}

TEST(ThrottlingControllerPatternTest, GlobMatch) {
  struct Case {
    const char* pattern;
    const char* url;
    bool matches;
  } cases[] = {
      {"*", "", true},
      {"*", "https://a.test/", true},
      {"https://a.test/", "https://a.test/", true},
      {"https://a.test/", "https://a.test/x", false},
      {"https://a.test/*", "https://a.test/x/y", true},
      {"https://a.test/*", "https://b.test/x", false},
      {"*.test/*", "https://a.test/x", true},
      {"*a*b*c", "xxaxxbxxc", true},
      {"*a*b*c", "xxaxxbxxcx", false},
      {"a**", "a", true},
      {"*x", "", false},
      {"abc", "ab", false},
  };
  // In "*a*b*c" against "xxaxxbxxcx", c matches at index 8 but an x is left at 9. The last star
  // then takes both, the URL ends with c still unmatched, and the result is false. For "*x"
  // against an empty URL the main loop never runs; the star is skipped and x remains.
  for (const Case& c : cases) {
    // EXPECT_EQ lets the loop go on after a failure, and the streamed pattern and URL tell which
    // case it was.
    EXPECT_EQ(c.matches, ThrottlingController::MatchesURLPattern(c.pattern, c.url))
        << c.pattern << " vs " << c.url;
  }
}

}  // namespace
}  // namespace network
