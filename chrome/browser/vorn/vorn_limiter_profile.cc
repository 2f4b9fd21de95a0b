/*
 * Turns the two network preferences into the rule list for the network service, holding no state
 * of its own. The same throughput goes into both directions, and the other conditions are set to
 * values that add no delay or loss.
 */
#include "chrome/browser/vorn/vorn_limiter_profile.h"

#include "base/time/time.h"

namespace vorn {

std::vector<network::mojom::MatchedNetworkConditionsPtr> BuildLimiterNetworkConditions(
    bool enabled,
    int kbps) {
  std::vector<network::mojom::MatchedNetworkConditionsPtr> rules;
  if (!enabled)
    return rules;
  // Zero and negative values end up at the minimum too: -5 gives 16 units, or 16384 bytes per
  // second, while 17 gives 17408.
  const int units = kbps > kLimiterMinimumKbps ? kbps : kLimiterMinimumKbps;
  // Converted before the multiplication, so the largest int cannot overflow.
  const double throughput = static_cast<double>(units) * kLimiterBytesPerKbps;
  auto conditions = network::mojom::NetworkConditions::New();
  conditions->offline = false;
  conditions->latency = base::TimeDelta();
  conditions->download_throughput = throughput;
  conditions->upload_throughput = throughput;
  conditions->packet_loss = 0.0;
  conditions->packet_queue_length = 0;
  conditions->packet_reordering = false;
  auto rule = network::mojom::MatchedNetworkConditions::New();
  rule->url_pattern = std::string();
  rule->conditions = std::move(conditions);
  rules.push_back(std::move(rule));
  return rules;
}

}  // namespace vorn
