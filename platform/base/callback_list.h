/*
 * Keeps a list of callbacks that can be added and removed even while the list is running them. Add
 * returns a subscription whose closure removes the entry again; it holds a list iterator and a
 * weak reference to a flag that the list clears when it dies, so a subscription may outlive its
 * list. Nothing here locks, so use from several threads needs outside ordering.
 */
#ifndef BASE_CALLBACK_LIST_H_
#define BASE_CALLBACK_LIST_H_

#include <list>
#include <memory>
#include <utility>

#include "base/functional/bind.h"
#include "base/functional/callback.h"

namespace base {

// Ends a registration when destroyed.
class CallbackListSubscription {
 public:
  CallbackListSubscription() = default;
  explicit CallbackListSubscription(OnceClosure closure) : closure_(std::move(closure)) {}
  CallbackListSubscription(CallbackListSubscription&&) noexcept = default;
  // The registration held so far ends before the new one is taken over.
  CallbackListSubscription& operator=(CallbackListSubscription&& other) noexcept {
    Run();
    closure_ = std::move(other.closure_);
    return *this;
  }
  ~CallbackListSubscription() { Run(); }
  explicit operator bool() const { return !!closure_; }

 private:
  void Run() {
    if (closure_)
      std::move(closure_).Run();
  }
  OnceClosure closure_;
};

template <typename Signature>
class RepeatingCallbackList;

// Callbacks run in the order they were added. A callback removed while the
// list runs is not run afterwards.
template <typename... Args>
class RepeatingCallbackList<void(Args...)> {
 public:
  using CallbackType = RepeatingCallback<void(Args...)>;

  RepeatingCallbackList() : alive_(std::make_shared<bool>(true)) {}
  RepeatingCallbackList(const RepeatingCallbackList&) = delete;
  RepeatingCallbackList& operator=(const RepeatingCallbackList&) = delete;
  ~RepeatingCallbackList() { *alive_ = false; }

  [[nodiscard]] CallbackListSubscription Add(CallbackType cb) {
    // std::list keeps iterators valid while other entries come and go, so the subscription can
    // hold this one until it removes it.
    auto it = callbacks_.insert(callbacks_.end(), Entry{std::move(cb), false});
    std::weak_ptr<bool> alive = alive_;
    return CallbackListSubscription(BindOnce(
        [](RepeatingCallbackList* list, std::weak_ptr<bool> alive,
           typename std::list<Entry>::iterator it) {
          auto a = alive.lock();
          if (!a || !*a)
            return;
          list->Remove(it);
        },
        this, alive, it));
  }

  void Notify(Args... args) {
    ++iterating_;
    // Callbacks added during the run go to the end and are still reached in it.
    for (auto it = callbacks_.begin(); it != callbacks_.end(); ++it) {
      if (!it->removed)
        it->callback.Run(args...);
    }
    // Only the outermost Notify may erase, since an outer loop could stand on a removed entry.
    if (--iterating_ == 0)
      Compact();
  }

  bool empty() const {
    for (const Entry& e : callbacks_) {
      if (!e.removed)
        return false;
    }
    return true;
  }

 private:
  struct Entry {
    CallbackType callback;
    bool removed;
  };
  void Remove(typename std::list<Entry>::iterator it) {
    if (iterating_ > 0)
      it->removed = true;
    else
      callbacks_.erase(it);
  }
  void Compact() {
    callbacks_.remove_if([](const Entry& e) { return e.removed; });
  }

  std::list<Entry> callbacks_;
  int iterating_ = 0;
  std::shared_ptr<bool> alive_;
};

using RepeatingClosureList = RepeatingCallbackList<void()>;

}  // namespace base

#endif  // BASE_CALLBACK_LIST_H_
