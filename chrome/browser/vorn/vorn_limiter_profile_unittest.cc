/*
 * Checks the cap from the values in a single rule to its effect on loaders and sockets inside a
 * testing network service. The plain tests look at the profile id and at the list built for given
 * preferences. The fixture sends such lists through the system network context, as the Limiter
 * does, and then reads back which conditions a loader or socket finds. Different owner tokens
 * stand for different Limiters.
 */
#include "chrome/browser/vorn/vorn_limiter_profile.h"

#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/browser/net/system_network_context_manager.h"
#include "chrome/test/base/scoped_testing_network_service.h"
#include "content/browser/loader/navigation_url_loader_impl.h"
#include "content/public/browser/network_service_instance.h"
#include "services/network/p2p/socket_udp.h"
#include "services/network/throttling/scoped_throttling_token.h"
#include "services/network/throttling/throttling_controller.h"
#include "services/network/url_loader.h"
#include "services/network/websocket.h"
#include "services/network/websocket_interceptor.h"

namespace vorn {
namespace {

TEST(VornLimiterProfileTest, TheProfileIdSpellsVornLimi) {
  const uint64_t high = kLimiterProfileId.GetHighForSerialization();
  const char expected[] = "VornLimi";
  // Reads the high half from its top byte down: the shift is 56 for the first letter and 0 for the
  // eighth.
  for (int i = 0; i < 8; ++i)
    EXPECT_EQ(expected[i], static_cast<char>(high >> (56 - 8 * i))) << "byte " << i;
  EXPECT_EQ(0x7400000000000001ULL, kLimiterProfileId.GetLowForSerialization());
  // Checked while compiling, which also shows that the id is usable as a constant.
  static_assert(!kLimiterProfileId.is_empty());
}

TEST(VornLimiterProfileTest, TheNetworkServiceUsesTheSameId) {
  // A source without a profile of its own is registered under the network
  // service's copy of the id, which is built there on its own.
  std::unique_ptr<network::ScopedThrottlingToken> token =
      network::ScopedThrottlingToken::MaybeCreate(4242, std::nullopt);
  ASSERT_TRUE(token);
  EXPECT_EQ(kLimiterProfileId, token->throttling_profile_id());
  EXPECT_EQ(kLimiterProfileId, network::ThrottlingController::GetProfileIDForNetLogSource(4242));
}

// The table covers both sides of the minimum, where 16 gives 16384 and 17 gives 17408, and both
// ends of int.
TEST(VornLimiterProfileTest, CapValues) {
  struct Case {
    int kbps;
    double throughput;
  } cases[] = {
      {0, 16384.0},
      {-5, 16384.0},
      {16, 16384.0},
      {17, 17408.0},
      {2048, 2097152.0},
      {INT_MIN, 16384.0},
      // Multiplied as a double: no int overflow.
      {INT_MAX, 2147483647.0 * 1024.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kbps);
    std::vector<network::mojom::MatchedNetworkConditionsPtr> rules =
        BuildLimiterNetworkConditions(true, c.kbps);
    ASSERT_EQ(1u, rules.size());
    ASSERT_TRUE(rules[0]);
    EXPECT_EQ("", rules[0]->url_pattern);
    ASSERT_TRUE(rules[0]->conditions);
    const network::mojom::NetworkConditions& conditions = *rules[0]->conditions;
    // Apart from the two throughputs, a rule must leave traffic as it is, so the neutral value of
    // each other field is checked as well.
    EXPECT_FALSE(conditions.offline);
    EXPECT_TRUE(conditions.latency.is_zero());
    EXPECT_EQ(c.throughput, conditions.download_throughput);
    EXPECT_EQ(c.throughput, conditions.upload_throughput);
    EXPECT_EQ(0.0, conditions.packet_loss);
    EXPECT_EQ(0, conditions.packet_queue_length);
    EXPECT_FALSE(conditions.packet_reordering);
  }
}

// The switch wins over the number: even values that would be raised to the minimum produce no
// rule.
TEST(VornLimiterProfileTest, NoRulesWhileTheCapIsOff) {
  for (int kbps : {0, -5, 16, 17, 2048, INT_MIN, INT_MAX})
    EXPECT_TRUE(BuildLimiterNetworkConditions(false, kbps).empty()) << kbps;
}

// The cap's road from the browser to the loaders and sockets of the network
// service, as the Limiter sends it.
class VornLimiterNetworkTest : public testing::Test {
 protected:
  // Follows the steps of Limiter::ApplyNetworkLimits(), but takes the values and the owner from
  // the test in place of preferences and a member.
  void Send(bool enabled, int kbps, const base::UnguessableToken& owner) {
    if (!SystemNetworkContextManager::GetInstance())
      content::GetNetworkService();
    ASSERT_TRUE(SystemNetworkContextManager::GetInstance());
    SystemNetworkContextManager::GetInstance()->GetContext()->SetNetworkConditions(
        kLimiterProfileId, owner, BuildLimiterNetworkConditions(enabled, kbps));
    // Lets the posted work finish, so the conditions are in force when the test reads them on its
    // next line.
    task_environment_.RunUntilIdle();
  }

  // Null means that no rule applies. The -1 stands for it because the builder never produces a
  // throughput below 16384.
  static double Download(const network::mojom::NetworkConditionsPtr& conditions) {
    return conditions ? conditions->download_throughput : -1.0;
  }

  // Declared first, so the task environment exists before the network service is set up and
  // outlives it.
  base::test::TaskEnvironment task_environment_;
  ScopedTestingNetworkService network_service_;
  const base::UnguessableToken owner_ = base::UnguessableToken::Create();
};

TEST_F(VornLimiterNetworkTest, TheCapReachesLoadsAndSocketsWithoutAProfile) {
  network::ResourceRequest request;
  request.url = GURL("https://example.test/big.bin");
  network::URLLoader loader(request);
  // Like the loader above, the socket names no profile and so comes under the Limiter's.
  network::P2PSocketUdp socket(std::nullopt);
  const base::UnguessableToken frame_token = base::UnguessableToken::Create();
  // This request carries the frame's token as its profile. A rule sent under the Limiter's id does
  // not reach it, as the check below expects.
  network::URLLoader navigation(
      *content::NavigationURLLoaderImpl::CreateResourceRequestForNavigation(
          "GET", GURL("https://example.test/"), frame_token));
  network::WebSocket websocket(GURL("wss://example.test/chat"), std::nullopt);

  // Created while the cap was off; they follow it from the moment it is on.
  Send(false, 2048, owner_);
  EXPECT_EQ(-1, Download(loader.GetThrottlingConditions()));
  Send(true, 2048, owner_);
  // 2048 units of 1024 bytes are 2097152 bytes per second.
  EXPECT_EQ(2097152.0, Download(loader.GetThrottlingConditions()));
  EXPECT_EQ(2097152.0, loader.GetThrottlingConditions()->upload_throughput);
  EXPECT_EQ(2097152.0, Download(socket.GetThrottlingConditions()));
  EXPECT_EQ(-1, Download(navigation.GetThrottlingConditions()));
  // The WebSocket gets neither an interceptor nor a registered profile, so the cap leaves it alone
  // even while it is on.
  EXPECT_FALSE(websocket.frame_interceptor());
  EXPECT_FALSE(
      network::ThrottlingController::GetProfileIDForNetLogSource(websocket.net_log_source_id()));

  // The same owner sends again, so its new list replaces the 2048 rule and does not queue behind
  // it.
  Send(true, 17, owner_);
  EXPECT_EQ(17408.0, Download(loader.GetThrottlingConditions()));

  Send(false, 17, owner_);
  EXPECT_EQ(-1, Download(loader.GetThrottlingConditions()));
  EXPECT_EQ(-1, Download(socket.GetThrottlingConditions()));
  // With its only owner's list empty, the profile keeps no conditions at all.
  EXPECT_FALSE(network::ThrottlingController::HasConditions(kLimiterProfileId));

  // Changing the value while the cap is off sends an empty list again.
  Send(false, 4096, owner_);
  EXPECT_FALSE(network::ThrottlingController::HasConditions(kLimiterProfileId));
}

TEST_F(VornLimiterNetworkTest, ALimiterReplacesOnlyItsOwnRule) {
  network::URLLoader loader(network::ResourceRequest{});
  const base::UnguessableToken earlier_owner = base::UnguessableToken::Create();
  Send(true, 100, earlier_owner);
  Send(true, 200, owner_);
  // The rules of the owner that came first stay first.
  EXPECT_EQ(100 * 1024.0, Download(loader.GetThrottlingConditions()));
  // The empty list removes the earlier owner's rule alone, and the 200 that stood behind it takes
  // effect.
  Send(false, 200, earlier_owner);
  EXPECT_EQ(200 * 1024.0, Download(loader.GetThrottlingConditions()));
}

TEST_F(VornLimiterNetworkTest, ARestartedNetworkServiceStartsWithoutTheCap) {
  Send(true, 2048, owner_);
  // Makes sure the cap was in force before the restart, so that its absence afterwards means
  // something.
  ASSERT_TRUE(network::ThrottlingController::HasConditions(kLimiterProfileId));

  content::ShutDownNetworkService();
  content::GetNetworkService();
  network::URLLoader loader(network::ResourceRequest{});
  // The new loader still falls under the Limiter's profile; only the conditions are gone.
  ASSERT_TRUE(loader.throttling_token());
  EXPECT_EQ(kLimiterProfileId, loader.throttling_token()->throttling_profile_id());
  EXPECT_EQ(-1, Download(loader.GetThrottlingConditions()));

  // The next change of a cap preference brings it back.
  Send(true, 2048, owner_);
  EXPECT_EQ(2097152.0, Download(loader.GetThrottlingConditions()));
}

}  // namespace
}  // namespace vorn
