/*
 * Checks which throttling profile a source ends up under, first through ScopedThrottlingToken
 * alone and then through the loader, UDP socket and WebSocket that use it. The tests read the
 * result back from the ThrottlingController, whose rules and registrations are shared by the whole
 * process. Rules are therefore cleared after each test of the fixture, while registrations vanish
 * with the objects that hold the tokens.
 */
#include "services/network/throttling/scoped_throttling_token.h"

#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "services/network/p2p/socket_udp.h"
#include "services/network/public/cpp/resource_request.h"
#include "services/network/throttling/throttling_controller.h"
#include "services/network/url_loader.h"
#include "services/network/websocket.h"
#include "services/network/websocket_interceptor.h"

namespace network {
namespace {

// The fixed profile that the browser's bandwidth limiter sends its rule under.
constexpr uint64_t kLimiterHigh = 0x566f726e4c696d69ULL;
// Both halves are spelled out here instead of being taken from the shared constant, so a change to
// that constant makes these tests fail.
constexpr uint64_t kLimiterLow = 0x7400000000000001ULL;

base::UnguessableToken LimiterProfileId() {
  return base::UnguessableToken::CreateForTesting(kLimiterHigh, kLimiterLow);
}

class ScopedThrottlingTokenTest : public testing::Test {
 protected:
  // Rules would otherwise outlive the test that set them and reach sources of the next one.
  // Registrations are not touched here; they go with their tokens.
  void TearDown() override { ThrottlingController::ClearConditions(); }
};

TEST_F(ScopedThrottlingTokenTest, ASourceWithItsOwnProfileKeepsIt) {
  const base::UnguessableToken profile = base::UnguessableToken::Create();
  auto token = ScopedThrottlingToken::MaybeCreate(41, profile);
  ASSERT_TRUE(token);
  EXPECT_EQ(profile, token->throttling_profile_id());
  EXPECT_EQ(profile, ThrottlingController::GetProfileIDForNetLogSource(41));
}

TEST_F(ScopedThrottlingTokenTest, ASourceWithoutAProfileGoesUnderTheLimiterProfile) {
  auto token = ScopedThrottlingToken::MaybeCreate(42, std::nullopt);
  ASSERT_TRUE(token);
  EXPECT_EQ(kLimiterHigh, token->throttling_profile_id().GetHighForSerialization());
  EXPECT_EQ(kLimiterLow, token->throttling_profile_id().GetLowForSerialization());
  EXPECT_EQ(LimiterProfileId(), ThrottlingController::GetProfileIDForNetLogSource(42));
  // Destroying the token is what unregisters the source, so the lookup that follows finds nothing.
  token.reset();
  EXPECT_FALSE(ThrottlingController::GetProfileIDForNetLogSource(42));
}

TEST_F(ScopedThrottlingTokenTest, TheLimiterProfileIsTheSameOnEveryThread) {
  // Loaders and sockets are made on whichever thread needs them; the id is
  // built once, by whichever comes first.
  constexpr int kThreads = 8;
  // Sized before the threads start, so the vector never reallocates under them. Each thread writes
  // only its own element, which is why no lock is needed.
  std::vector<std::unique_ptr<ScopedThrottlingToken>> tokens(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&tokens, i] {
      tokens[i] = ScopedThrottlingToken::MaybeCreate(1000 + i, std::nullopt);
    });
  }
  // Joining makes the threads' writes visible here before the elements are read.
  for (std::thread& thread : threads)
    thread.join();
  for (int i = 0; i < kThreads; ++i) {
    ASSERT_TRUE(tokens[i]);
    EXPECT_EQ(LimiterProfileId(), tokens[i]->throttling_profile_id());
    EXPECT_EQ(LimiterProfileId(), ThrottlingController::GetProfileIDForNetLogSource(1000 + i));
  }
}

// Which profile each of the network service's throttled objects ends up under.
TEST_F(ScopedThrottlingTokenTest, CallersAndTheProfileTheyEndUpUnder) {
  const base::UnguessableToken own = base::UnguessableToken::Create();
  auto limiter_rule = mojom::MatchedNetworkConditions::New(
      std::string(), mojom::NetworkConditions::New(false, base::TimeDelta(), 16384.0, 16384.0,
                                                   0.0, 0, false));
  std::vector<mojom::MatchedNetworkConditionsPtr> rules;
  rules.push_back(std::move(limiter_rule));
  ThrottlingController::SetConditions(LimiterProfileId(), base::UnguessableToken::Create(),
                                      std::move(rules));

  ResourceRequest plain;
  plain.url = GURL("https://example.test/data.json");
  URLLoader loader(plain);
  ASSERT_TRUE(loader.throttling_token());
  EXPECT_EQ(LimiterProfileId(), loader.throttling_token()->throttling_profile_id());
  mojom::NetworkConditionsPtr capped = loader.GetThrottlingConditions();
  ASSERT_TRUE(capped);
  EXPECT_EQ(16384.0, capped->download_throughput);
  EXPECT_EQ(16384.0, capped->upload_throughput);

  ResourceRequest with_id = plain;
  with_id.throttling_profile_id = own;
  URLLoader own_loader(with_id);
  ASSERT_TRUE(own_loader.throttling_token());
  EXPECT_EQ(own, own_loader.throttling_token()->throttling_profile_id());
  // No rules were set under this profile, and the lookup does not fall back to the limiter's rule,
  // so the result is null.
  EXPECT_FALSE(own_loader.GetThrottlingConditions());

  P2PSocketUdp socket(std::nullopt);
  ASSERT_TRUE(socket.throttling_token());
  EXPECT_EQ(LimiterProfileId(), socket.throttling_token()->throttling_profile_id());
  ASSERT_TRUE(socket.GetThrottlingConditions());
  EXPECT_EQ(16384.0, socket.GetThrottlingConditions()->upload_throughput);

  P2PSocketUdp own_socket(own);
  EXPECT_EQ(own, own_socket.throttling_token()->throttling_profile_id());
  EXPECT_FALSE(own_socket.GetThrottlingConditions());

  // A WebSocket is only intercepted when it carries its own profile, so one
  // without stays outside every rule, the limiter's too.
  WebSocket plain_websocket(GURL("wss://example.test/chat"), std::nullopt);
  EXPECT_FALSE(plain_websocket.frame_interceptor());
  EXPECT_FALSE(ThrottlingController::GetProfileIDForNetLogSource(
      plain_websocket.net_log_source_id()));

  // With a profile of its own the WebSocket gets an interceptor. The interceptor exposes the
  // token, and the registration is found under the WebSocket's own source id.
  WebSocket own_websocket(GURL("wss://example.test/chat"), own);
  ASSERT_TRUE(own_websocket.frame_interceptor());
  ASSERT_TRUE(own_websocket.frame_interceptor()->throttling_token());
  EXPECT_EQ(own, own_websocket.frame_interceptor()->throttling_token()->throttling_profile_id());
  EXPECT_EQ(own, ThrottlingController::GetProfileIDForNetLogSource(
                     own_websocket.net_log_source_id()));
}

TEST_F(ScopedThrottlingTokenTest, ALoaderIsMatchedOnItsCanonicalURL) {
  const base::UnguessableToken profile = base::UnguessableToken::Create();
  std::vector<mojom::MatchedNetworkConditionsPtr> rules;
  rules.push_back(mojom::MatchedNetworkConditions::New(
      "https://slow.test/*",
      mojom::NetworkConditions::New(false, base::TimeDelta(), 1000.0, 1000.0, 0.0, 0, false)));
  // A throwaway owner is enough, since no later call replaces or withdraws this list; TearDown()
  // drops it.
  ThrottlingController::SetConditions(profile, base::UnguessableToken::Create(),
                                      std::move(rules));

  ResourceRequest slow;
  slow.url = GURL("HTTPS://Slow.Test/video");
  slow.throttling_profile_id = profile;
  // The temporary loader lives until the end of the full expression, so its source is still
  // registered while the conditions are looked up.
  EXPECT_TRUE(URLLoader(slow).GetThrottlingConditions());

  ResourceRequest fast = slow;
  fast.url = GURL("https://fast.test/video");
  EXPECT_FALSE(URLLoader(fast).GetThrottlingConditions());
}

TEST_F(ScopedThrottlingTokenTest, EachObjectHasItsOwnSourceAndUnregistersAtTheEnd) {
  // Declared outside the block so that the ids outlive their objects and can be looked up again
  // after destruction.
  uint32_t loader_id = 0, socket_id = 0;
  {
    URLLoader loader(ResourceRequest{});
    P2PSocketUdp socket(std::nullopt);
    loader_id = loader.net_log_source_id();
    socket_id = socket.net_log_source_id();
    EXPECT_NE(0u, loader_id);
    EXPECT_NE(loader_id, socket_id);
    EXPECT_TRUE(ThrottlingController::GetProfileIDForNetLogSource(loader_id));
    EXPECT_TRUE(ThrottlingController::GetProfileIDForNetLogSource(socket_id));
  }
  // Both objects were destroyed at the closing brace, and their tokens took the registrations
  // along.
  EXPECT_FALSE(ThrottlingController::GetProfileIDForNetLogSource(loader_id));
  EXPECT_FALSE(ThrottlingController::GetProfileIDForNetLogSource(socket_id));
}

}  // namespace
}  // namespace network
