#ifndef COMPONENTS_PERFORMANCE_MANAGER_PUBLIC_GRAPH_GRAPH_H_
#define COMPONENTS_PERFORMANCE_MANAGER_PUBLIC_GRAPH_GRAPH_H_

#include <map>
#include <memory>
#include <vector>

#include "base/check.h"

namespace performance_manager {

class Graph;

// An object the graph owns (a policy or a helper), destroyed with the graph.
class GraphOwned {
 public:
  GraphOwned() = default;
  GraphOwned(const GraphOwned&) = delete;
  GraphOwned& operator=(const GraphOwned&) = delete;
  virtual ~GraphOwned() = default;

  virtual void OnPassedToGraph(Graph* graph) {}
  virtual void OnTakenFromGraph(Graph* graph) {}
};

// The browser's model of its pages and processes, and the owner of the
// policies and helpers that act on them. Lives on the UI thread.
class Graph {
 public:
  Graph();
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;
  ~Graph();

  void PassToGraph(std::unique_ptr<GraphOwned> owned);

  // The one object of type T registered with the graph, or null.
  template <typename T>
  T* GetRegisteredObjectAs() {
    auto it = registered_.find(T::RegistrationKey());
    return it == registered_.end() ? nullptr : static_cast<T*>(it->second);
  }
  void RegisterObject(const void* key, GraphOwned* object);
  void UnregisterObject(const void* key, GraphOwned* object);

 private:
  std::vector<std::unique_ptr<GraphOwned>> owned_;
  std::map<const void*, GraphOwned*> registered_;
};

// A graph-owned object that others find by its type:
//   class Helper : public GraphOwnedAndRegistered<Helper> { ... };
//   Helper::GetFromGraph(graph)->...
template <typename T>
class GraphOwnedAndRegistered : public GraphOwned {
 public:
  static T* GetFromGraph(Graph* graph) { return graph->GetRegisteredObjectAs<T>(); }
  static const void* RegistrationKey() {
    static const char key = 0;
    return &key;
  }

  void OnPassedToGraph(Graph* graph) override { graph->RegisterObject(RegistrationKey(), this); }
  void OnTakenFromGraph(Graph* graph) override { graph->UnregisterObject(RegistrationKey(), this); }
};

}  // namespace performance_manager

#endif  // COMPONENTS_PERFORMANCE_MANAGER_PUBLIC_GRAPH_GRAPH_H_
