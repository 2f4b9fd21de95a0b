#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_NETWORK_CONTEXT_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_NETWORK_CONTEXT_MOJOM_H_

#include <optional>
#include <vector>

#include "base/memory/scoped_refptr.h"
#include "base/memory/weak_ptr.h"
#include "base/task/sequenced_task_runner.h"
#include "base/unguessable_token.h"
#include "services/network/public/mojom/network_conditions.mojom.h"

namespace network::mojom {

// A network context of the network service: the state that a set of
// requests shares. Every operation is one-way; its caller waits for nothing.
class NetworkContext {
 public:
  virtual ~NetworkContext() = default;

  // Replaces the rules that |owner| keeps under |throttling_profile_id| by
  // |conditions|. An empty list withdraws them. Requests, sockets and
  // WebSockets registered under the profile follow the first of its rules
  // whose URL pattern is empty or matches.
  virtual void SetNetworkConditions(
      const std::optional<base::UnguessableToken>& throttling_profile_id,
      const base::UnguessableToken& owner,
      std::vector<MatchedNetworkConditionsPtr> conditions) = 0;
};

// The browser's end of the pipe to a NetworkContext in the network service.
// Each call is queued on the service's sequence and returns at once; calls
// run there in the order they were made. Once the service side is gone (the
// service shut down or crashed) the pipe is disconnected and calls are
// dropped, as a broken message pipe drops them.
class NetworkContextProxy : public NetworkContext {
 public:
  NetworkContextProxy(scoped_refptr<base::SequencedTaskRunner> service_task_runner,
                      base::WeakPtr<NetworkContext> receiver);
  NetworkContextProxy(const NetworkContextProxy&) = delete;
  NetworkContextProxy& operator=(const NetworkContextProxy&) = delete;
  ~NetworkContextProxy() override;

  bool is_connected() const;

  void SetNetworkConditions(const std::optional<base::UnguessableToken>& throttling_profile_id,
                            const base::UnguessableToken& owner,
                            std::vector<MatchedNetworkConditionsPtr> conditions) override;

 private:
  const scoped_refptr<base::SequencedTaskRunner> service_task_runner_;
  const base::WeakPtr<NetworkContext> receiver_;
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_NETWORK_CONTEXT_MOJOM_H_
