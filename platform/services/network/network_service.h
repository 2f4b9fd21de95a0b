#ifndef SERVICES_NETWORK_NETWORK_SERVICE_H_
#define SERVICES_NETWORK_NETWORK_SERVICE_H_

#include <memory>
#include <vector>

#include "base/memory/scoped_refptr.h"
#include "base/sequence_checker.h"
#include "base/task/sequenced_task_runner.h"
#include "services/network/public/mojom/network_service.mojom.h"

namespace network {

class NetworkContext;

// The network service. It runs on the sequence it was created on; the
// browser reaches it only through pipes whose calls are posted there. The
// service's state (its contexts and the throttling rules) ends with it, as
// it would with the service's process.
class NetworkService : public mojom::NetworkService {
 public:
  explicit NetworkService(scoped_refptr<base::SequencedTaskRunner> task_runner);
  NetworkService(const NetworkService&) = delete;
  NetworkService& operator=(const NetworkService&) = delete;
  ~NetworkService() override;

  std::unique_ptr<mojom::NetworkContextProxy> CreateNetworkContext() override;

  const scoped_refptr<base::SequencedTaskRunner>& task_runner() const { return task_runner_; }

 private:
  SEQUENCE_CHECKER(sequence_checker_);
  const scoped_refptr<base::SequencedTaskRunner> task_runner_;
  std::vector<std::unique_ptr<NetworkContext>> network_contexts_;
};

}  // namespace network

#endif  // SERVICES_NETWORK_NETWORK_SERVICE_H_
