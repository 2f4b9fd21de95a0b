/*
 * Defines the data that makes up a throttling rule. Objects are held through unique_ptr aliases,
 * so each has one owner and a list of rules is handed on by moving it. New() builds an object from
 * constructor arguments, and Clone() gives an independent copy where the original has to stay in
 * place.
 */
#ifndef SERVICES_NETWORK_PUBLIC_MOJOM_NETWORK_CONDITIONS_MOJOM_H_
#define SERVICES_NETWORK_PUBLIC_MOJOM_NETWORK_CONDITIONS_MOJOM_H_

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/time/time.h"

namespace network::mojom {

// Declared ahead so that the pointer aliases can name the structs, which in turn return those
// aliases from New() and Clone().
struct NetworkConditions;
struct MatchedNetworkConditions;
using NetworkConditionsPtr = std::unique_ptr<NetworkConditions>;
using MatchedNetworkConditionsPtr = std::unique_ptr<MatchedNetworkConditions>;

// The conditions that network emulation imposes on the traffic it applies
// to. Throughputs are in bytes per second; 0 means no limit.
struct NetworkConditions {
  // Keeps the defaults given below: not offline, no added latency and no throughput limit.
  NetworkConditions();
  NetworkConditions(bool offline,
                    base::TimeDelta latency,
                    double download_throughput,
                    double upload_throughput,
                    double packet_loss,
                    int32_t packet_queue_length,
                    bool packet_reordering);
  NetworkConditions(const NetworkConditions&) = delete;
  NetworkConditions& operator=(const NetworkConditions&) = delete;
  ~NetworkConditions();

  // Forwards to whichever constructor fits, so New() without arguments gives default conditions
  // that can then be filled in field by field.
  template <typename... Args>
  static NetworkConditionsPtr New(Args&&... args) {
    return std::make_unique<NetworkConditions>(std::forward<Args>(args)...);
  }
  NetworkConditionsPtr Clone() const;
  bool Equals(const NetworkConditions& other) const;

  bool offline = false;
  base::TimeDelta latency;
  double download_throughput = 0.0;
  double upload_throughput = 0.0;
  double packet_loss = 0.0;
  int32_t packet_queue_length = 0;
  bool packet_reordering = false;
};

// One throttling rule: |conditions| for the requests whose URL matches
// |url_pattern|; an empty pattern matches every request.
struct MatchedNetworkConditions {
  // Leaves the pattern empty and the conditions null. ThrottlingController::SetConditions()
  // discards a rule in that state.
  MatchedNetworkConditions();
  MatchedNetworkConditions(const std::string& url_pattern, NetworkConditionsPtr conditions);
  MatchedNetworkConditions(const MatchedNetworkConditions&) = delete;
  MatchedNetworkConditions& operator=(const MatchedNetworkConditions&) = delete;
  ~MatchedNetworkConditions();

  template <typename... Args>
  static MatchedNetworkConditionsPtr New(Args&&... args) {
    return std::make_unique<MatchedNetworkConditions>(std::forward<Args>(args)...);
  }
  MatchedNetworkConditionsPtr Clone() const;

  std::string url_pattern;
  // Owned by the rule and possibly null until the rule is stored; the controller keeps only rules
  // that have conditions.
  NetworkConditionsPtr conditions;
};

}  // namespace network::mojom

#endif  // SERVICES_NETWORK_PUBLIC_MOJOM_NETWORK_CONDITIONS_MOJOM_H_
