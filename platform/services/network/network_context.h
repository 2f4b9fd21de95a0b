#ifndef SERVICES_NETWORK_NETWORK_CONTEXT_H_
#define SERVICES_NETWORK_NETWORK_CONTEXT_H_

#include <optional>
#include <vector>

#include "base/memory/weak_ptr.h"
#include "base/sequence_checker.h"
#include "services/network/public/mojom/network_context.mojom.h"

namespace network {

// The network service's side of a network context. Lives on the service's
// sequence, owned by the NetworkService.
class NetworkContext : public mojom::NetworkContext {
 public:
  NetworkContext();
  NetworkContext(const NetworkContext&) = delete;
  NetworkContext& operator=(const NetworkContext&) = delete;
  ~NetworkContext() override;

  // A call without a profile id has no rule set to change and is ignored.
  void SetNetworkConditions(const std::optional<base::UnguessableToken>& throttling_profile_id,
                            const base::UnguessableToken& owner,
                            std::vector<mojom::MatchedNetworkConditionsPtr> conditions) override;

  base::WeakPtr<mojom::NetworkContext> GetWeakPtr();

 private:
  SEQUENCE_CHECKER(sequence_checker_);
  base::WeakPtrFactory<NetworkContext> weak_factory_{this};
};

}  // namespace network

#endif  // SERVICES_NETWORK_NETWORK_CONTEXT_H_
