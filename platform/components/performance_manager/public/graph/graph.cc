/*
 * Owns policies and helpers, tells them when they join and leave, and keeps a non-owning index for
 * finding them by type.
 */
#include "components/performance_manager/public/graph/graph.h"

namespace performance_manager {

Graph::Graph() = default;

Graph::~Graph() {
  // Last passed, first gone: later policies may rely on earlier ones.
  while (!owned_.empty()) {
    // Called while the object is still alive, so that it can unregister itself.
    owned_.back()->OnTakenFromGraph(this);
    owned_.pop_back();
  }
}

void Graph::PassToGraph(std::unique_ptr<GraphOwned> owned) {
  CHECK(owned);
  GraphOwned* raw = owned.get();
  owned_.push_back(std::move(owned));
  raw->OnPassedToGraph(this);
}

void Graph::RegisterObject(const void* key, GraphOwned* object) {
  // emplace does not overwrite, so a second object under one key fails the CHECK.
  CHECK(registered_.emplace(key, object).second) << "an object of this type is registered already";
}

void Graph::UnregisterObject(const void* key, GraphOwned* object) {
  auto it = registered_.find(key);
  CHECK(it != registered_.end() && it->second == object);
  registered_.erase(it);
}

}  // namespace performance_manager
