/*
 * Gives observer classes a polymorphic base that can be deleted through a base pointer.
 */
#ifndef BASE_OBSERVER_LIST_TYPES_H_
#define BASE_OBSERVER_LIST_TYPES_H_

namespace base {

class CheckedObserver {
 public:
  CheckedObserver() = default;
  virtual ~CheckedObserver() = default;
};

}  // namespace base

#endif  // BASE_OBSERVER_LIST_TYPES_H_
