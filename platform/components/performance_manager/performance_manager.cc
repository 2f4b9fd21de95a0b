/*
 * Provides the process-wide graph and one page node for each WebContents. A node is made on the
 * first request, stored as user data on its contents and handed out as a weak pointer. It keeps no
 * copy of the page's state: its queries go to the contents at the time of the call.
 */
#include "components/performance_manager/public/performance_manager.h"

#include <memory>

#include "base/memory/raw_ptr.h"
#include "base/no_destructor.h"
#include "base/supports_user_data.h"
#include "components/performance_manager/public/graph/graph.h"
#include "components/performance_manager/public/graph/page_node.h"
#include "content/public/browser/web_contents.h"

namespace performance_manager {
namespace {

// Its address is the key; the value is not used.
const char kPageNodeKey = 0;

// Reads through to the contents, which holds what the renderer reported.
class PageNodeImpl : public PageNode, public base::SupportsUserData::Data {
 public:
  // The contents owns this node, so the node refers back weakly, and its queries answer false or
  // zero once that pointer is null.
  explicit PageNodeImpl(content::WebContents* contents) : contents_(contents->GetWeakPtr()) {}

  bool IsVisible() const override {
    return contents_ && contents_->GetVisibility() == content::Visibility::VISIBLE;
  }
  // The contents' last active time moves exactly when it enters or leaves
  // the visible state.
  base::TimeDelta GetTimeSinceLastVisibilityChange() const override {
    if (!contents_)
      return base::TimeDelta();
    return base::TimeTicks::Now() - contents_->GetLastActiveTimeTicks();
  }
  bool IsAudible() const override { return contents_ && contents_->IsCurrentlyAudible(); }
  bool HadFormInteraction() const override { return contents_ && contents_->HadFormInteraction(); }
  const base::WeakPtr<content::WebContents>& GetWebContents() const override { return contents_; }

  base::WeakPtr<PageNode> GetWeakPtr() { return weak_factory_.GetWeakPtr(); }

 private:
  base::WeakPtr<content::WebContents> contents_;
  // Declared last so that it is destroyed first, which invalidates the weak pointers handed out
  // before the other members go.
  base::WeakPtrFactory<PageNode> weak_factory_{this};
};

}  // namespace

// static
Graph* PerformanceManager::GetGraph() {
  static base::NoDestructor<Graph> graph;
  return graph.get();
}

// static
base::WeakPtr<PageNode> PerformanceManager::GetPrimaryPageNodeForWebContents(
    content::WebContents* contents) {
  if (!contents)
    return nullptr;
  // The cast relies on this file's private key, under which nothing but a PageNodeImpl is stored.
  auto* node = static_cast<PageNodeImpl*>(contents->GetUserData(&kPageNodeKey));
  if (!node) {
    auto owned = std::make_unique<PageNodeImpl>(contents);
    node = owned.get();
    contents->SetUserData(&kPageNodeKey, std::move(owned));
  }
  return node->GetWeakPtr();
}

}  // namespace performance_manager
