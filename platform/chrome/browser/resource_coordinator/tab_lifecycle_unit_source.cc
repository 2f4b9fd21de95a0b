/*
 * Attaches a lifecycle unit to each contents that enters a tab strip and carries out discards
 * through it. A singleton observes the browser list and, from there, each window's strip;
 * insertions create or reuse a unit and tell it its strip, while removals clear that pointer. The
 * unit is stored as user data on the contents, which owns it, so lookups go through the contents
 * and no separate table has to be kept in step. A discard request ends in the unit's Discard,
 * which checks the strip and state first.
 */
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_source.h"

#include <memory>

#include "base/memory/raw_ptr.h"
#include "base/supports_user_data.h"
#include "chrome/browser/resource_coordinator/lifecycle_unit.h"
#include "chrome/browser/resource_coordinator/tab_lifecycle_unit_external.h"
#include "chrome/browser/ui/browser.h"
#include "chrome/browser/ui/browser_list.h"
#include "chrome/browser/ui/tabs/tab_strip_model.h"
#include "content/public/browser/web_contents.h"

namespace resource_coordinator {
namespace {
// The address of this constant is the user-data key, so its value does not matter.
const char kTabLifecycleUnitKey = 0;
}  // namespace

// The unit of one tab, kept on its contents.
class TabLifecycleUnitSource::TabLifecycleUnit : public LifecycleUnit,
                                                 public TabLifecycleUnitExternal,
                                                 public base::SupportsUserData::Data {
 public:
  // The page may have been discarded before it got a unit, so the starting state is taken from the
  // contents.
  explicit TabLifecycleUnit(content::WebContents* contents)
      : contents_(contents),
        state_(contents->WasDiscarded() ? LifecycleUnitState::DISCARDED
                                        : LifecycleUnitState::ACTIVE) {}

  void SetTabStripModel(TabStripModel* tab_strip_model) { tab_strip_model_ = tab_strip_model; }
  TabStripModel* tab_strip_model() const { return tab_strip_model_; }

  // LifecycleUnit:
  LifecycleUnitState GetState() const override { return state_; }
  bool Discard(LifecycleUnitDiscardReason discard_reason,
               uint64_t memory_footprint_estimate) override {
    // Only a tab can be discarded, and only once until it is loaded again.
    if (!tab_strip_model_ || state_ == LifecycleUnitState::DISCARDED ||
        state_ == LifecycleUnitState::PENDING_DISCARD) {
      return false;
    }
    // The contents can be discarded without going through this unit, which leaves state_ behind.
    // The state is caught up here, but the call still returns false and discard_count_ stays put,
    // because this request freed nothing.
    if (contents_->WasDiscarded()) {
      state_ = LifecycleUnitState::DISCARDED;
      return false;
    }
    contents_->Discard();
    state_ = LifecycleUnitState::DISCARDED;
    ++discard_count_;
    return true;
  }

  // TabLifecycleUnitExternal:
  content::WebContents* GetWebContents() const override { return contents_; }
  bool DiscardTab(LifecycleUnitDiscardReason reason, uint64_t memory_footprint_estimate) override {
    return Discard(reason, memory_footprint_estimate);
  }
  bool IsDiscarded() const override { return state_ == LifecycleUnitState::DISCARDED; }
  int GetDiscardCount() const override { return discard_count_; }
  LifecycleUnitState GetTabState() const override { return state_; }

 private:
  const raw_ptr<content::WebContents> contents_;
  // Null while the contents is outside any strip, which is what makes Discard refuse.
  raw_ptr<TabStripModel> tab_strip_model_;
  LifecycleUnitState state_;
  int discard_count_ = 0;
};

// static
TabLifecycleUnitSource* TabLifecycleUnitSource::GetInstance() {
  // NoDestructor never runs the destructor, so the observer registrations made by this object stay
  // valid until the process ends.
  static base::NoDestructor<TabLifecycleUnitSource> instance;
  return instance.get();
}

TabLifecycleUnitSource::TabLifecycleUnitSource() {
  BrowserList::AddObserver(this);
  // Windows that were already open sent their notifications before this object was listening, so
  // each one is replayed here: first the window, then its tabs, as if they had just been inserted.
  for (Browser* browser : *BrowserList::GetInstance()) {
    OnBrowserAdded(browser);
    TabStripModel* tab_strip_model = browser->tab_strip_model();
    for (int i = 0; i < tab_strip_model->count(); ++i)
      OnTabInserted(tab_strip_model, tab_strip_model->GetWebContentsAt(i));
  }
}

TabLifecycleUnitSource::~TabLifecycleUnitSource() = default;

// static
TabLifecycleUnitSource::TabLifecycleUnit* TabLifecycleUnitSource::GetUnit(
    content::WebContents* web_contents) {
  if (!web_contents)
    return nullptr;
  // Made now if it was not yet, so that tabs opened before have their units.
  GetInstance();
  // Only this file can name the key, so whatever is stored under it is a TabLifecycleUnit. The
  // result is null for a contents that was never in an observed strip, and otherwise lives no
  // longer than the contents.
  return static_cast<TabLifecycleUnit*>(web_contents->GetUserData(&kTabLifecycleUnitKey));
}

// static
TabLifecycleUnitExternal* TabLifecycleUnitSource::GetTabLifecycleUnitExternal(
    content::WebContents* web_contents) {
  // Converting to the base class keeps a null pointer null, so callers can test the result
  // directly.
  return GetUnit(web_contents);
}

// static
LifecycleUnit* TabLifecycleUnitSource::GetLifecycleUnit(content::WebContents* web_contents) {
  return GetUnit(web_contents);
}

void TabLifecycleUnitSource::OnBrowserAdded(Browser* browser) {
  browser->tab_strip_model()->AddObserver(this);
}

void TabLifecycleUnitSource::OnBrowserRemoved(Browser* browser) {
  TabStripModel* tab_strip_model = browser->tab_strip_model();
  tab_strip_model->RemoveObserver(this);
  // With the observer gone, later removals from this strip are not reported. Tabs still in it must
  // be cleared by hand, or their units would keep pointing at the strip of a closed window.
  for (int i = 0; i < tab_strip_model->count(); ++i) {
    auto* unit = static_cast<TabLifecycleUnit*>(
        tab_strip_model->GetWebContentsAt(i)->GetUserData(&kTabLifecycleUnitKey));
    if (unit)
      unit->SetTabStripModel(nullptr);
  }
}

void TabLifecycleUnitSource::OnTabStripModelChanged(TabStripModel* tab_strip_model,
                                                    const TabStripModelChange& change,
                                                    const TabStripSelectionChange& selection) {
  if (change.type() == TabStripModelChange::kInserted) {
    for (const auto& inserted : change.GetInsert()->contents)
      OnTabInserted(tab_strip_model, inserted.contents);
  } else if (change.type() == TabStripModelChange::kRemoved) {
    for (const auto& removed : change.GetRemove()->contents) {
      // A closed tab's contents is destroyed next, and its unit with it; a
      // detached one keeps its unit, outside any strip until inserted again.
      auto* unit =
          static_cast<TabLifecycleUnit*>(removed.contents->GetUserData(&kTabLifecycleUnitKey));
      if (unit)
        unit->SetTabStripModel(nullptr);
    }
  }
}

void TabLifecycleUnitSource::OnTabInserted(TabStripModel* tab_strip_model,
                                           content::WebContents* contents) {
  auto* unit = static_cast<TabLifecycleUnit*>(contents->GetUserData(&kTabLifecycleUnitKey));
  // A contents moved from another window already has its unit; reusing it preserves the discard
  // count and any pointer a caller holds.
  if (!unit) {
    auto owned = std::make_unique<TabLifecycleUnit>(contents);
    // Taken before the move below, which leaves owned empty.
    unit = owned.get();
    contents->SetUserData(&kTabLifecycleUnitKey, std::move(owned));
  }
  unit->SetTabStripModel(tab_strip_model);
}

}  // namespace resource_coordinator
