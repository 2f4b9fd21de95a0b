/*
 * Checks how the system network context manager follows the network service through creation,
 * shutdown and restart. Conditions are sent through the manager's context and then looked up in
 * the throttling controller, which shows whether the message arrived. Delivery needs the task loop
 * to run, so the place of RunUntilIdle in each test decides what has reached the service by then.
 */
#include "chrome/browser/net/system_network_context_manager.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "chrome/test/base/scoped_testing_network_service.h"
#include "content/public/browser/network_service_instance.h"
#include "content/public/common/content_client.h"
#include "services/network/public/mojom/network_context.mojom.h"
#include "services/network/public/mojom/network_service.mojom.h"
#include "services/network/throttling/throttling_controller.h"

namespace {

// Builds a list with a single rule that uses the same throughput for both rate arguments. The rule
// pointers are move-only, so the vector is filled with push_back and not from an initializer list.
std::vector<network::mojom::MatchedNetworkConditionsPtr> OneRule(double throughput) {
  std::vector<network::mojom::MatchedNetworkConditionsPtr> rules;
  rules.push_back(network::mojom::MatchedNetworkConditions::New(
      std::string(), network::mojom::NetworkConditions::New(false, base::TimeDelta(), throughput,
                                                            throughput, 0.0, 0, false)));
  return rules;
}

// Members are destroyed in reverse order, so the testing network service goes away while the task
// environment still exists.
class SystemNetworkContextManagerTest : public testing::Test {
 protected:
  base::test::TaskEnvironment task_environment_;
  ScopedTestingNetworkService network_service_;
  const base::UnguessableToken profile_ = base::UnguessableToken::Create();
  const base::UnguessableToken owner_ = base::UnguessableToken::Create();
};

TEST_F(SystemNetworkContextManagerTest, AskingForTheNetworkServiceCreatesTheManager) {
  EXPECT_FALSE(SystemNetworkContextManager::GetInstance());
  content::GetNetworkService();
  SystemNetworkContextManager* manager = SystemNetworkContextManager::GetInstance();
  ASSERT_TRUE(manager);
  EXPECT_TRUE(SystemNetworkContextManager::HasInstance());
  EXPECT_TRUE(manager->GetContext());
  // Asking again keeps the one manager.
  content::GetNetworkService();
  EXPECT_EQ(manager, SystemNetworkContextManager::GetInstance());
}

TEST_F(SystemNetworkContextManagerTest, RulesReachTheServiceWithoutTheCallerWaiting) {
  content::GetNetworkService();
  network::mojom::NetworkContext* context =
      SystemNetworkContextManager::GetInstance()->GetContext();
  context->SetNetworkConditions(profile_, owner_, OneRule(4096));
  // Nothing has run the loop yet, so a rule found here would mean that the call had waited for the
  // service.
  EXPECT_FALSE(network::ThrottlingController::HasConditions(profile_));
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(network::ThrottlingController::HasConditions(profile_));
}

TEST_F(SystemNetworkContextManagerTest, ARestartedServiceHasNoRulesAndGetsANewContext) {
  content::GetNetworkService();
  SystemNetworkContextManager* manager = SystemNetworkContextManager::GetInstance();
  manager->GetContext()->SetNetworkConditions(profile_, owner_, OneRule(4096));
  task_environment_.RunUntilIdle();
  ASSERT_TRUE(network::ThrottlingController::HasConditions(profile_));

  content::ShutDownNetworkService();
  // The rules must be gone at once, before the loop runs again.
  EXPECT_FALSE(network::ThrottlingController::HasConditions(profile_));

  // The manager outlives the service and connects to the next one; nothing
  // sends the old rules again.
  network::mojom::NetworkContext* context = manager->GetContext();
  ASSERT_TRUE(context);
  EXPECT_EQ(manager, SystemNetworkContextManager::GetInstance());
  // Running the loop delivers anything queued during the reconnection, so a count of zero
  // afterwards shows that no rule was sent again.
  task_environment_.RunUntilIdle();
  EXPECT_EQ(0u, network::ThrottlingController::GetProfileCountForTesting());

  context->SetNetworkConditions(profile_, owner_, OneRule(8192));
  task_environment_.RunUntilIdle();
  EXPECT_TRUE(network::ThrottlingController::HasConditions(profile_));
}

TEST_F(SystemNetworkContextManagerTest, CallsOnTheirWayWhenTheServiceEndsAreLost) {
  content::GetNetworkService();
  SystemNetworkContextManager::GetInstance()->GetContext()->SetNetworkConditions(
      profile_, owner_, OneRule(4096));
  // The loop has not run since the call, so the message is still pending when the service ends.
  content::ShutDownNetworkService();
  task_environment_.RunUntilIdle();
  EXPECT_EQ(0u, network::ThrottlingController::GetProfileCountForTesting());
}

using SystemNetworkContextManagerDeathTest = SystemNetworkContextManagerTest;

// EXPECT_DEATH runs the statement in a child process, so the cleared client and the new instance
// do not affect this one. The expected text is part of the message of the CHECK in GetContext.
TEST_F(SystemNetworkContextManagerDeathTest, AServiceThatNeverReachesTheManagerIsFatal) {
  // Without the browser's content client nobody hands a new service to the
  // manager, so it cannot get a context.
  EXPECT_DEATH(
      {
        content::SetBrowserClientForTesting(nullptr);
        SystemNetworkContextManager::CreateInstance(nullptr)->GetContext();
      },
      "system network context manager");
}

}  // namespace
