/*
 * Implements the value types that carry throttling rules: the conditions, and the pairing of a URL
 * pattern with them. Neither type can be copied, so a duplicate is made through Clone(), which
 * builds a new heap object and hands it to the caller.
 */
#include "services/network/public/mojom/network_conditions.mojom.h"

namespace network::mojom {

NetworkConditions::NetworkConditions() = default;

NetworkConditions::NetworkConditions(bool offline,
                                     base::TimeDelta latency,
                                     double download_throughput,
                                     double upload_throughput,
                                     double packet_loss,
                                     int32_t packet_queue_length,
                                     bool packet_reordering)
    : offline(offline),
      latency(latency),
      download_throughput(download_throughput),
      upload_throughput(upload_throughput),
      packet_loss(packet_loss),
      packet_queue_length(packet_queue_length),
      packet_reordering(packet_reordering) {}

NetworkConditions::~NetworkConditions() = default;

NetworkConditionsPtr NetworkConditions::Clone() const {
  // The arguments go to the constructor by position. Both throughputs are doubles, so swapping
  // them would still compile.
  return New(offline, latency, download_throughput, upload_throughput, packet_loss,
             packet_queue_length, packet_reordering);
}

bool NetworkConditions::Equals(const NetworkConditions& other) const {
  // Doubles are compared exactly, so 1000.0 and 1000.5 differ. A field added to the struct has to
  // be added here and in Clone() as well.
  return offline == other.offline && latency == other.latency &&
         download_throughput == other.download_throughput &&
         upload_throughput == other.upload_throughput && packet_loss == other.packet_loss &&
         packet_queue_length == other.packet_queue_length &&
         packet_reordering == other.packet_reordering;
}

MatchedNetworkConditions::MatchedNetworkConditions() = default;

MatchedNetworkConditions::MatchedNetworkConditions(const std::string& url_pattern,
                                                   NetworkConditionsPtr conditions)
    : url_pattern(url_pattern), conditions(std::move(conditions)) {}

MatchedNetworkConditions::~MatchedNetworkConditions() = default;

MatchedNetworkConditionsPtr MatchedNetworkConditions::Clone() const {
  // This is a deep copy: the clone owns separate conditions. Null conditions stay null instead of
  // being dereferenced.
  return New(url_pattern, conditions ? conditions->Clone() : nullptr);
}

}  // namespace network::mojom
