/*
 * Holds the process's throttling state behind one lock: rules by profile and owner, and the
 * profile of each registered net-log source. A lookup goes from the source id to its profile, then
 * through the owners' lists in order until a pattern matches, and returns a copy of that rule's
 * conditions. Rules and registrations are independent, so either may come first, and a change of
 * rules reaches sources that are already registered.
 */
#include "services/network/throttling/throttling_controller.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <utility>

#include "base/no_destructor.h"

namespace network {

namespace {

// One owner's rules in the order they are tried. SetConditions() filters its input first, so a
// stored list is never empty and its rules are non-null with conditions; GetConditions()
// dereferences them without a check.
struct OwnerRules {
  base::UnguessableToken owner;
  std::vector<mojom::MatchedNetworkConditionsPtr> rules;
};

// The lock guards both maps. A source may name a profile that has no entry in profiles, which
// simply means that nothing throttles it.
struct ThrottlingState {
  std::mutex lock;
  // Owners of a profile stay in the order in which they first set rules.
  std::map<base::UnguessableToken, std::vector<OwnerRules>> profiles;
  std::map<uint32_t, base::UnguessableToken> sources;
};

ThrottlingState& GetState() {
  // Built once even when several threads arrive together, and never destroyed, so a token that
  // dies during process exit can still unregister.
  static base::NoDestructor<ThrottlingState> state;
  return *state;
}

}  // namespace

// static
void ThrottlingController::SetConditions(
    const base::UnguessableToken& throttling_profile_id,
    const base::UnguessableToken& owner,
    std::vector<mojom::MatchedNetworkConditionsPtr> conditions) {
  // A rule without conditions throttles nothing; keeping it would only
  // shadow the rules after it.
  std::erase_if(conditions, [](const mojom::MatchedNetworkConditionsPtr& rule) {
    // Filtering can leave the list empty, in which case the call acts as a withdrawal below.
    return !rule || !rule->conditions;
  });

  ThrottlingState& state = GetState();
  std::lock_guard<std::mutex> guard(state.lock);
  auto profile = state.profiles.find(throttling_profile_id);
  if (conditions.empty()) {
    if (profile == state.profiles.end())
      return;
    // An owner has at most one entry, so this removes one or none and keeps the others in order.
    // An owner that withdraws and later sets rules again goes to the back.
    std::erase_if(profile->second, [&](const OwnerRules& entry) { return entry.owner == owner; });
    // HasConditions() and the profile count only look at whether the key exists, so a profile
    // without owners must not stay in the map.
    if (profile->second.empty())
      state.profiles.erase(profile);
    return;
  }
  if (profile == state.profiles.end())
    profile = state.profiles.emplace(throttling_profile_id, std::vector<OwnerRules>()).first;
  auto entry = std::find_if(profile->second.begin(), profile->second.end(),
                            [&](const OwnerRules& e) { return e.owner == owner; });
  // A known owner keeps its place, and with it its precedence: after A and then B, new rules from
  // A are still tried before B's.
  if (entry == profile->second.end())
    profile->second.push_back(OwnerRules{owner, std::move(conditions)});
  else
    entry->rules = std::move(conditions);
}

// static
mojom::NetworkConditionsPtr ThrottlingController::GetConditions(uint32_t net_log_source_id,
                                                                std::string_view url) {
  ThrottlingState& state = GetState();
  std::lock_guard<std::mutex> guard(state.lock);
  auto source = state.sources.find(net_log_source_id);
  if (source == state.sources.end())
    return nullptr;
  auto profile = state.profiles.find(source->second);
  if (profile == state.profiles.end())
    return nullptr;
  for (const OwnerRules& entry : profile->second) {
    for (const mojom::MatchedNetworkConditionsPtr& rule : entry.rules) {
      // The copy is made under the lock, so a later SetConditions() can neither change nor free
      // what the caller holds.
      if (rule->url_pattern.empty() || MatchesURLPattern(rule->url_pattern, url))
        return rule->conditions->Clone();
    }
  }
  return nullptr;
}

// static
void ThrottlingController::RegisterProfileIDForNetLogSource(
    uint32_t net_log_source_id,
    const base::UnguessableToken& throttling_profile_id) {
  ThrottlingState& state = GetState();
  std::lock_guard<std::mutex> guard(state.lock);
  // An id that is already registered moves to the new profile.
  state.sources[net_log_source_id] = throttling_profile_id;
}

// static
void ThrottlingController::UnregisterNetLogSource(uint32_t net_log_source_id) {
  ThrottlingState& state = GetState();
  std::lock_guard<std::mutex> guard(state.lock);
  state.sources.erase(net_log_source_id);
}

// static
std::optional<base::UnguessableToken> ThrottlingController::GetProfileIDForNetLogSource(
    uint32_t net_log_source_id) {
  ThrottlingState& state = GetState();
  std::lock_guard<std::mutex> guard(state.lock);
  auto source = state.sources.find(net_log_source_id);
  if (source == state.sources.end())
    return std::nullopt;
  return source->second;
}

// static
bool ThrottlingController::HasConditions(const base::UnguessableToken& throttling_profile_id) {
  ThrottlingState& state = GetState();
  std::lock_guard<std::mutex> guard(state.lock);
  return state.profiles.count(throttling_profile_id) != 0;
}

// static
size_t ThrottlingController::GetProfileCountForTesting() {
  ThrottlingState& state = GetState();
  std::lock_guard<std::mutex> guard(state.lock);
  return state.profiles.size();
}

// static
void ThrottlingController::ClearConditions() {
  ThrottlingState& state = GetState();
  std::lock_guard<std::mutex> guard(state.lock);
  // Sources stay registered, so rules set afterwards reach live loaders and sockets without a new
  // registration.
  state.profiles.clear();
}

// static
bool ThrottlingController::MatchesURLPattern(std::string_view pattern, std::string_view url) {
  // Iterative glob with one backtrack point: linear in practice, and no
  // recursion however many stars a pattern has.
  size_t p = 0, u = 0;
  // star is the index of the last star met, npos before the first. resume is the position in url
  // from which the rest of the pattern is being tried.
  size_t star = std::string_view::npos, resume = 0;
  while (u < url.size()) {
    // Tested before the literal case, so that a '*' in the URL does not use up a pattern star as
    // an ordinary character.
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = u;
    } else if (p < pattern.size() && pattern[p] == url[u]) {
      ++p;
      ++u;
    } else if (star != std::string_view::npos) {
      // Lets the last star take one more character and tries again. For "*x" against "axbx", the x
      // at 1 matches but the pattern ends at b; resume moves to 2, then 3, where the final x
      // matches.
      p = star + 1;
      u = ++resume;
    } else {
      return false;
    }
  }
  // The URL is used up, so only stars, which can stand for nothing, may remain in the pattern.
  while (p < pattern.size() && pattern[p] == '*')
    ++p;
  return p == pattern.size();
}

}  // namespace network
