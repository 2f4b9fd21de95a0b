/*
 * Checks the life cycle of the browser's network service: made on first use, shared by later
 * calls, and made again after a shutdown. A recording client notes each creation, so the length of
 * its list tells how many services were made.
 */
#include "content/public/browser/network_service_instance.h"

#include <vector>

#include <gtest/gtest.h>

#include "base/test/task_environment.h"
#include "content/public/browser/content_browser_client.h"
#include "content/public/common/content_client.h"
#include "services/network/public/mojom/network_service.mojom.h"

namespace content {
namespace {

class RecordingBrowserClient : public ContentBrowserClient {
 public:
  void OnNetworkServiceCreated(network::mojom::NetworkService* network_service) override {
    created.push_back(network_service);
  }
  std::vector<network::mojom::NetworkService*> created;
};

class NetworkServiceInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    // A service left over from earlier code would be returned as it is, and the client would never
    // hear of a creation.
    ShutDownNetworkService();
    SetContentClient(&content_client_);
    SetBrowserClientForTesting(&browser_client_);
  }
  void TearDown() override {
    // The service goes first, while the client is still installed; the client pointers are then
    // cleared because they point at members of this fixture.
    ShutDownNetworkService();
    SetBrowserClientForTesting(nullptr);
    SetContentClient(nullptr);
  }

  // Gives the test thread the default task runner that GetNetworkService() passes to a new
  // service.
  base::test::TaskEnvironment task_environment_;
  ContentClient content_client_;
  RecordingBrowserClient browser_client_;
};

TEST_F(NetworkServiceInstanceTest, TheServiceIsMadeOnFirstUseAndTheClientIsTold) {
  EXPECT_TRUE(browser_client_.created.empty());
  network::mojom::NetworkService* service = GetNetworkService();
  ASSERT_TRUE(service);
  ASSERT_EQ(1u, browser_client_.created.size());
  EXPECT_EQ(service, browser_client_.created[0]);

  EXPECT_EQ(service, GetNetworkService());
  EXPECT_EQ(1u, browser_client_.created.size());
}

TEST_F(NetworkServiceInstanceTest, AServiceThatWentAwayIsMadeAgainOnTheNextUse) {
  GetNetworkService();
  std::unique_ptr<network::mojom::NetworkContextProxy> context =
      GetNetworkService()->CreateNetworkContext();
  ASSERT_TRUE(context->is_connected());

  ShutDownNetworkService();
  EXPECT_FALSE(context->is_connected());
  EXPECT_EQ(1u, browser_client_.created.size());

  network::mojom::NetworkService* second = GetNetworkService();
  ASSERT_TRUE(second);
  // The count is what proves a second service: its address could equal the old one's, since the
  // freed memory may be reused.
  ASSERT_EQ(2u, browser_client_.created.size());
  EXPECT_EQ(second, browser_client_.created[1]);
}

}  // namespace
}  // namespace content
