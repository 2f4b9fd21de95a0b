/*
 * Carries a call from the browser's side over to the context on the service's sequence. The rules
 * are moved into the posted task, which then owns them, and the weak receiver is dereferenced only
 * when that task runs.
 */
#include "services/network/public/mojom/network_context.mojom.h"

#include <utility>

#include "base/functional/bind.h"
#include "base/location.h"

namespace network::mojom {

NetworkContextProxy::NetworkContextProxy(
    scoped_refptr<base::SequencedTaskRunner> service_task_runner,
    base::WeakPtr<NetworkContext> receiver)
    : service_task_runner_(std::move(service_task_runner)), receiver_(std::move(receiver)) {}

NetworkContextProxy::~NetworkContextProxy() = default;

bool NetworkContextProxy::is_connected() const {
  // True is only a hint, since the receiver can still go away before a posted task runs; false is
  // final.
  return receiver_.MaybeValid();
}

void NetworkContextProxy::SetNetworkConditions(
    const std::optional<base::UnguessableToken>& throttling_profile_id,
    const base::UnguessableToken& owner,
    std::vector<MatchedNetworkConditionsPtr> conditions) {
  // Bound to a weak receiver: a message that reaches a context that has gone
  // away is dropped.
  service_task_runner_->PostTask(
      FROM_HERE, base::BindOnce(&NetworkContext::SetNetworkConditions, receiver_,
                                throttling_profile_id, owner, std::move(conditions)));
}

}  // namespace network::mojom
