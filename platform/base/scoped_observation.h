/*
 * Pairs an AddObserver on a source with one RemoveObserver, made by Reset or the destructor. Both
 * pointers are borrowed, so the source must stay alive until then.
 */
#ifndef BASE_SCOPED_OBSERVATION_H_
#define BASE_SCOPED_OBSERVATION_H_

#include "base/check.h"

namespace base {

// Observes one source and stops observing when destroyed.
template <class Source, class Observer>
class ScopedObservation {
 public:
  explicit ScopedObservation(Observer* observer) : observer_(observer) {}
  ScopedObservation(const ScopedObservation&) = delete;
  ScopedObservation& operator=(const ScopedObservation&) = delete;
  ~ScopedObservation() { Reset(); }

  void Observe(Source* source) {
    // One source at a time: call Reset before observing another.
    CHECK(!source_);
    source_ = source;
    source_->AddObserver(observer_);
  }
  void Reset() {
    if (source_) {
      source_->RemoveObserver(observer_);
      // Cleared so that a second Reset, or the destructor, removes nothing.
      source_ = nullptr;
    }
  }
  bool IsObserving() const { return source_ != nullptr; }
  bool IsObservingSource(Source* source) const { return source_ == source; }
  Source* GetSource() const { return source_; }

 private:
  Observer* observer_;
  Source* source_ = nullptr;
};

}  // namespace base

#endif  // BASE_SCOPED_OBSERVATION_H_
