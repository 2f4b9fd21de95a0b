#ifndef BASE_OBSERVER_LIST_H_
#define BASE_OBSERVER_LIST_H_

#include <algorithm>
#include <vector>

#include "base/check.h"

namespace base {

// Observers in the order they were added. Removing an observer while the
// list is being walked is safe: it is skipped, and compacted afterwards.
template <class ObserverType, bool check_empty = false>
class ObserverList {
 public:
  ObserverList() = default;
  ObserverList(const ObserverList&) = delete;
  ObserverList& operator=(const ObserverList&) = delete;
  ~ObserverList() {
    if constexpr (check_empty) {
      Compact();
      CHECK(observers_.empty()) << "observers left in a list that must be empty";
    }
  }

  void AddObserver(ObserverType* obs) {
    CHECK(!HasObserver(obs)) << "observers can only be added once";
    observers_.push_back(obs);
  }
  void RemoveObserver(const ObserverType* obs) {
    auto it = std::find(observers_.begin(), observers_.end(), obs);
    if (it == observers_.end())
      return;
    if (iterating_ > 0)
      *it = nullptr;
    else
      observers_.erase(it);
  }
  bool HasObserver(const ObserverType* obs) const {
    return std::find(observers_.begin(), observers_.end(), obs) != observers_.end();
  }
  void Clear() {
    if (iterating_ > 0)
      std::fill(observers_.begin(), observers_.end(), nullptr);
    else
      observers_.clear();
  }
  bool empty() const {
    return std::none_of(observers_.begin(), observers_.end(),
                        [](ObserverType* o) { return o != nullptr; });
  }

  // Calls |f| with each observer; observers added during the walk are not
  // visited by it.
  template <typename F>
  void Notify(F&& f) {
    ++iterating_;
    size_t count = observers_.size();
    for (size_t i = 0; i < count && i < observers_.size(); ++i) {
      if (ObserverType* o = observers_[i])
        f(o);
    }
    if (--iterating_ == 0)
      Compact();
  }

  class Iter {
   public:
    Iter(ObserverList* list, size_t index, size_t end) : list_(list), index_(index), end_(end) {
      Skip();
    }
    ObserverType& operator*() const { return *list_->observers_[index_]; }
    ObserverType* operator->() const { return list_->observers_[index_]; }
    Iter& operator++() {
      ++index_;
      Skip();
      return *this;
    }
    bool operator!=(const Iter& other) const { return index_ != other.index_; }

   private:
    void Skip() {
      while (index_ < end_ && index_ < list_->observers_.size() &&
             !list_->observers_[index_])
        ++index_;
      if (index_ > end_ || index_ > list_->observers_.size())
        index_ = end_;
    }
    ObserverList* list_;
    size_t index_;
    size_t end_;
  };

  // Range-for over a snapshot of the current length. Removal during the walk
  // is safe; compaction is left for the next Notify or add.
  Iter begin() { return Iter(this, 0, observers_.size()); }
  Iter end() { return Iter(this, observers_.size(), observers_.size()); }

 private:
  void Compact() {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), nullptr),
                     observers_.end());
  }
  std::vector<ObserverType*> observers_;
  int iterating_ = 0;
};

}  // namespace base

#endif  // BASE_OBSERVER_LIST_H_
