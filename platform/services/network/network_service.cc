/*
 * Creates network contexts and hands out proxies that reach them on the service's sequence. The
 * service owns the contexts until it ends; a proxy gets only a weak pointer, so it cannot keep one
 * alive.
 */
#include "services/network/network_service.h"

#include <utility>

#include "services/network/network_context.h"
#include "services/network/throttling/throttling_controller.h"

namespace network {

NetworkService::NetworkService(scoped_refptr<base::SequencedTaskRunner> task_runner)
    : task_runner_(std::move(task_runner)) {}

NetworkService::~NetworkService() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  // Disconnects every pipe: messages still queued for a context are dropped.
  network_contexts_.clear();
  // The rules are static state of ThrottlingController, so they need clearing apart from the
  // contexts.
  ThrottlingController::ClearConditions();
}

std::unique_ptr<mojom::NetworkContextProxy> NetworkService::CreateNetworkContext() {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  network_contexts_.push_back(std::make_unique<NetworkContext>());
  return std::make_unique<mojom::NetworkContextProxy>(task_runner_,
                                                      network_contexts_.back()->GetWeakPtr());
}

}  // namespace network
