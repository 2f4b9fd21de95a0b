/*
 * Holds the browser-wide manager in a function-local static and, inside it, the proxy through
 * which callers reach the system network context. A request for the context reuses the proxy while
 * it is connected; otherwise it asks for the network service, whose creation must re-enter the
 * manager and replace the proxy before the request goes on.
 */
#include "chrome/browser/net/system_network_context_manager.h"

#include "base/check.h"
#include "base/no_destructor.h"
#include "content/public/browser/network_service_instance.h"
#include "services/network/public/mojom/network_service.mojom.h"

namespace {

// NoDestructor keeps the owner from being torn down at exit, so an instance lives until
// DeleteInstance resets it.
std::unique_ptr<SystemNetworkContextManager>& GetInstanceOwner() {
  static base::NoDestructor<std::unique_ptr<SystemNetworkContextManager>> owner;
  return *owner;
}

}  // namespace

// static
SystemNetworkContextManager* SystemNetworkContextManager::CreateInstance(
    PrefService* local_state) {
  std::unique_ptr<SystemNetworkContextManager>& owner = GetInstanceOwner();
  CHECK(!owner) << "the system network context manager exists already";
  // The constructor is private, which rules out std::make_unique here.
  owner.reset(new SystemNetworkContextManager());
  return owner.get();
}

// static
SystemNetworkContextManager* SystemNetworkContextManager::GetInstance() {
  return GetInstanceOwner().get();
}

// static
bool SystemNetworkContextManager::HasInstance() {
  return GetInstanceOwner() != nullptr;
}

// static
void SystemNetworkContextManager::DeleteInstance() {
  GetInstanceOwner().reset();
}

SystemNetworkContextManager::SystemNetworkContextManager() = default;

SystemNetworkContextManager::~SystemNetworkContextManager() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
}

network::mojom::NetworkContext* SystemNetworkContextManager::GetContext() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  if (!network_service_network_context_ || !network_service_network_context_->is_connected()) {
    // Creating the service calls back into OnNetworkServiceCreated, which
    // makes the context anew.
    content::GetNetworkService();
    // The member is read again because the nested callback should have replaced it.
    CHECK(network_service_network_context_ && network_service_network_context_->is_connected())
        << "the network service was created without telling the system network context manager";
  }
  return network_service_network_context_.get();
}

void SystemNetworkContextManager::OnNetworkServiceCreated(
    network::mojom::NetworkService* network_service) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  // The assignment destroys the previous proxy, so a pointer obtained earlier from GetContext must
  // not be used after this.
  network_service_network_context_ = network_service->CreateNetworkContext();
}
