/*
 * Checks that a navigation's request carries its frame's token as throttling profile id, and that
 * a URLLoader built from that request follows the rules set under that token and not those of
 * another profile. The rules are set through static ThrottlingController calls and outlive a
 * test's body, so the fixture clears them after each test.
 */
#include "content/browser/loader/navigation_url_loader_impl.h"

#include <vector>

#include <gtest/gtest.h>

#include "services/network/throttling/throttling_controller.h"
#include "services/network/url_loader.h"

namespace content {
namespace {

std::vector<network::mojom::MatchedNetworkConditionsPtr> OneRule(double throughput) {
  std::vector<network::mojom::MatchedNetworkConditionsPtr> rules;
  // The same throughput fills both neighbouring arguments, so OneRule(500) gives the download
  // throughput of 500 that the emulation test reads back.
  rules.push_back(network::mojom::MatchedNetworkConditions::New(
      std::string(), network::mojom::NetworkConditions::New(false, base::TimeDelta(), throughput,
                                                            throughput, 0.0, 0, false)));
  return rules;
}

class NavigationURLLoaderImplTest : public testing::Test {
 protected:
  void TearDown() override { network::ThrottlingController::ClearConditions(); }
};

TEST_F(NavigationURLLoaderImplTest, ANavigationCarriesItsFramesDevToolsToken) {
  const base::UnguessableToken frame_token = base::UnguessableToken::Create();
  std::unique_ptr<network::ResourceRequest> request =
      NavigationURLLoaderImpl::CreateResourceRequestForNavigation(
          "GET", GURL("https://a.test/"), frame_token);
  EXPECT_EQ("GET", request->method);
  EXPECT_EQ(GURL("https://a.test/"), request->url);
  EXPECT_EQ(frame_token, request->throttling_profile_id);

  // The token must survive the step from request to loader too: the loader's net log source id has
  // to lead back to the same profile id.
  network::URLLoader loader(*request);
  ASSERT_TRUE(loader.throttling_token());
  EXPECT_EQ(frame_token, network::ThrottlingController::GetProfileIDForNetLogSource(
                             loader.net_log_source_id()));
}

TEST_F(NavigationURLLoaderImplTest, ANavigationFollowsOnlyItsFramesEmulation) {
  const base::UnguessableToken frame_token = base::UnguessableToken::Create();
  // A rule for loads without a profile of their own, and one that developer
  // tools set up for the frame.
  const base::UnguessableToken shared_profile =
      base::UnguessableToken::CreateForTesting(0x566f726e4c696d69ULL, 0x7400000000000001ULL);
  network::ThrottlingController::SetConditions(shared_profile, base::UnguessableToken::Create(),
                                               OneRule(16384));

  network::URLLoader navigation(*NavigationURLLoaderImpl::CreateResourceRequestForNavigation(
      "GET", GURL("https://a.test/"), frame_token));
  // The 16384 rule sits under another profile, so the loader finds nothing for its own token.
  EXPECT_FALSE(navigation.GetThrottlingConditions());

  // Set after the loader was built, so the checks below also show that conditions are looked up
  // when asked for, not fixed at construction.
  network::ThrottlingController::SetConditions(frame_token, base::UnguessableToken::Create(),
                                               OneRule(500));
  network::mojom::NetworkConditionsPtr emulated = navigation.GetThrottlingConditions();
  ASSERT_TRUE(emulated);
  EXPECT_EQ(500, emulated->download_throughput);
}

}  // namespace
}  // namespace content
