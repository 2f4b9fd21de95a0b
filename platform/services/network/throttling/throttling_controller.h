#ifndef SERVICES_NETWORK_THROTTLING_THROTTLING_CONTROLLER_H_
#define SERVICES_NETWORK_THROTTLING_THROTTLING_CONTROLLER_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "base/unguessable_token.h"
#include "services/network/public/mojom/network_conditions.mojom.h"

namespace network {

// The network service's throttling rules, kept per throttling profile id and,
// within a profile, per owner, together with the throttling profile under
// which each net-log source (a loader or socket) was registered. One set per
// network service process; loaders and sockets register from whichever
// thread creates them, so every operation may be called from any thread.
class ThrottlingController {
 public:
  ThrottlingController() = delete;

  // Replaces the rules that |owner| keeps under |throttling_profile_id| by
  // |conditions|. An empty list removes them; the profile goes once no owner
  // has rules under it.
  static void SetConditions(const base::UnguessableToken& throttling_profile_id,
                            const base::UnguessableToken& owner,
                            std::vector<mojom::MatchedNetworkConditionsPtr> conditions);

  // The conditions for a request of |net_log_source_id| to |url|: the first
  // rule of the source's profile, owners in the order they first set rules,
  // whose pattern is empty or matches |url|. Null when the source is not
  // registered, its profile has no rules, or none matches.
  static mojom::NetworkConditionsPtr GetConditions(uint32_t net_log_source_id,
                                                   std::string_view url);

  static void RegisterProfileIDForNetLogSource(
      uint32_t net_log_source_id,
      const base::UnguessableToken& throttling_profile_id);
  static void UnregisterNetLogSource(uint32_t net_log_source_id);
  static std::optional<base::UnguessableToken> GetProfileIDForNetLogSource(
      uint32_t net_log_source_id);

  // Whether any owner has rules under |throttling_profile_id|.
  static bool HasConditions(const base::UnguessableToken& throttling_profile_id);
  static size_t GetProfileCountForTesting();

  // Drops every rule. The rules live in the network service; a service that
  // ends takes them along, and its successor starts without any.
  static void ClearConditions();

  // Glob match of a rule's URL pattern: '*' stands for any run of
  // characters, everything else for itself; the whole URL must match.
  static bool MatchesURLPattern(std::string_view pattern, std::string_view url);
};

}  // namespace network

#endif  // SERVICES_NETWORK_THROTTLING_THROTTLING_CONTROLLER_H_
