/*
 * Follows calls from the proxy through the posted task to the rules in ThrottlingController. The
 * service runs on the test's own main thread, so a posted call waits until RunUntilIdle(), and a
 * test can look at the state before and after delivery. The rules are shared by the whole process
 * and are therefore cleared after each test.
 */
#include "services/network/network_service.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "services/network/public/mojom/network_context.mojom.h"
#include "services/network/throttling/throttling_controller.h"

namespace network {
namespace {

// Builds a list with a single rule that uses |throughput| for both download and upload and adds no
// latency or packet loss, so tests can tell rule sets apart by that one number.
std::vector<mojom::MatchedNetworkConditionsPtr> OneRule(double throughput) {
  std::vector<mojom::MatchedNetworkConditionsPtr> rules;
  rules.push_back(mojom::MatchedNetworkConditions::New(
      std::string(), mojom::NetworkConditions::New(false, base::TimeDelta(), throughput,
                                                   throughput, 0.0, 0, false)));
  return rules;
}

class NetworkServiceTest : public testing::Test {
 protected:
  void TearDown() override { ThrottlingController::ClearConditions(); }

  base::test::TaskEnvironment task_environment_;
  const base::UnguessableToken profile_ = base::UnguessableToken::Create();
  const base::UnguessableToken owner_ = base::UnguessableToken::Create();
};

TEST_F(NetworkServiceTest, CallsAreOneWayAndRunInOrderOnTheServiceSequence) {
  NetworkService service(task_environment_.GetMainThreadTaskRunner());
  std::unique_ptr<mojom::NetworkContextProxy> context = service.CreateNetworkContext();
  ASSERT_TRUE(context->is_connected());

  context->SetNetworkConditions(profile_, owner_, OneRule(1000));
  context->SetNetworkConditions(profile_, owner_, OneRule(2000));
  // Nothing has reached the service yet: the caller does not wait.
  EXPECT_FALSE(ThrottlingController::HasConditions(profile_));

  task_environment_.RunUntilIdle();
  constexpr uint32_t kSource = 77;
  // GetConditions() looks rules up by net-log source, so the source must first be tied to the
  // profile.
  ThrottlingController::RegisterProfileIDForNetLogSource(kSource, profile_);
  mojom::NetworkConditionsPtr conditions = ThrottlingController::GetConditions(kSource, "");
  ASSERT_TRUE(conditions);
  // 2000 shows the order: had the second call run first, the rule with 1000 would stand.
  EXPECT_EQ(2000, conditions->download_throughput);
  ThrottlingController::UnregisterNetLogSource(kSource);
}

TEST_F(NetworkServiceTest, ACallWithoutAProfileIdChangesNothing) {
  NetworkService service(task_environment_.GetMainThreadTaskRunner());
  std::unique_ptr<mojom::NetworkContextProxy> context = service.CreateNetworkContext();
  context->SetNetworkConditions(std::nullopt, owner_, OneRule(1000));
  task_environment_.RunUntilIdle();
  // Counts all profiles rather than asking for one, because the call named none that could be
  // looked up.
  EXPECT_EQ(0u, ThrottlingController::GetProfileCountForTesting());
}

TEST_F(NetworkServiceTest, TheEndOfTheServiceDisconnectsAndTakesTheRules) {
  auto service = std::make_unique<NetworkService>(task_environment_.GetMainThreadTaskRunner());
  std::unique_ptr<mojom::NetworkContextProxy> context = service->CreateNetworkContext();
  context->SetNetworkConditions(profile_, owner_, OneRule(1000));
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(ThrottlingController::HasConditions(profile_));

  // A call still on its way when the service ends is lost with it.
  context->SetNetworkConditions(base::UnguessableToken::Create(), owner_, OneRule(3000));
  // The call with 3000 is still queued here. Ending the service invalidates the context's weak
  // pointer, so the RunUntilIdle() below must not bring its rule in after the clearing.
  service.reset();
  EXPECT_FALSE(context->is_connected());
  EXPECT_EQ(0u, ThrottlingController::GetProfileCountForTesting());
  task_environment_.RunUntilIdle();
  EXPECT_EQ(0u, ThrottlingController::GetProfileCountForTesting());

  // Calls through the broken pipe are dropped.
  context->SetNetworkConditions(profile_, owner_, OneRule(1000));
  task_environment_.RunUntilIdle();
  EXPECT_FALSE(ThrottlingController::HasConditions(profile_));
}

}  // namespace
}  // namespace network
