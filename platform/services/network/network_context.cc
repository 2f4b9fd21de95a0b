#include "services/network/network_context.h"

#include <sstream>
#include <utility>

#include "base/logging.h"
#include "base/strings/string_number_conversions.h"
#include "services/network/throttling/throttling_controller.h"

namespace network {

namespace {

// One line for the service's verbose log, so that the rules in force can be
// read off a running browser when asked for; the browser sets them at every
// start and every change of the cap, too often for the default log.
std::string DescribeConditions(const base::UnguessableToken& throttling_profile_id,
                               const base::UnguessableToken& owner,
                               const std::vector<mojom::MatchedNetworkConditionsPtr>& conditions) {
  std::ostringstream out;
  out << "network conditions for profile " << throttling_profile_id << " owner " << owner << ": ";
  if (conditions.empty())
    out << "none";
  for (size_t i = 0; i < conditions.size(); ++i) {
    const mojom::MatchedNetworkConditions& rule = *conditions[i];
    if (i)
      out << "; ";
    out << "url_pattern \"" << rule.url_pattern << "\"";
    if (!rule.conditions)
      continue;
    const mojom::NetworkConditions& c = *rule.conditions;
    out << " offline " << c.offline << " latency_ms " << c.latency.InMilliseconds()
        << " download_throughput " << base::NumberToString(c.download_throughput)
        << " upload_throughput " << base::NumberToString(c.upload_throughput) << " packet_loss "
        << base::NumberToString(c.packet_loss) << " packet_queue_length " << c.packet_queue_length
        << " packet_reordering " << c.packet_reordering;
  }
  return out.str();
}

}  // namespace

NetworkContext::NetworkContext() = default;

NetworkContext::~NetworkContext() = default;

void NetworkContext::SetNetworkConditions(
    const std::optional<base::UnguessableToken>& throttling_profile_id,
    const base::UnguessableToken& owner,
    std::vector<mojom::MatchedNetworkConditionsPtr> conditions) {
  DCHECK_CALLED_ON_VALID_SEQUENCE(sequence_checker_);
  if (!throttling_profile_id)
    return;
  VLOG(1) << DescribeConditions(*throttling_profile_id, owner, conditions);
  ThrottlingController::SetConditions(*throttling_profile_id, owner, std::move(conditions));
}

base::WeakPtr<mojom::NetworkContext> NetworkContext::GetWeakPtr() {
  return weak_factory_.GetWeakPtr();
}

}  // namespace network
