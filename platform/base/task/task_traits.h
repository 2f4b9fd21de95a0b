#ifndef BASE_TASK_TASK_TRAITS_H_
#define BASE_TASK_TASK_TRAITS_H_

#include <cstdint>

namespace base {

enum class TaskPriority : uint8_t {
  LOWEST = 0,
  BEST_EFFORT = LOWEST,
  USER_VISIBLE = 1,
  USER_BLOCKING = 2,
  HIGHEST = USER_BLOCKING,
};

enum class TaskShutdownBehavior : uint8_t {
  // Not waited for at shutdown; may still be running as the process exits.
  CONTINUE_ON_SHUTDOWN,
  // Skipped if not started when shutdown begins; waited for if running.
  SKIP_ON_SHUTDOWN,
  // Always run, and shutdown waits for it.
  BLOCK_SHUTDOWN,
};

struct MayBlock {};

class TaskTraits {
 public:
  constexpr TaskTraits() = default;
  template <typename... Args>
  constexpr TaskTraits(Args... args) {
    (Apply(args), ...);
  }

  constexpr TaskPriority priority() const { return priority_; }
  constexpr bool priority_set_explicitly() const { return priority_set_explicitly_; }
  constexpr bool may_block() const { return may_block_; }
  constexpr TaskShutdownBehavior shutdown_behavior() const { return shutdown_behavior_; }

 private:
  constexpr void Apply(TaskPriority p) {
    priority_ = p;
    priority_set_explicitly_ = true;
  }
  constexpr void Apply(MayBlock) { may_block_ = true; }
  constexpr void Apply(TaskShutdownBehavior b) { shutdown_behavior_ = b; }

  TaskPriority priority_ = TaskPriority::USER_BLOCKING;
  bool priority_set_explicitly_ = false;
  bool may_block_ = false;
  TaskShutdownBehavior shutdown_behavior_ = TaskShutdownBehavior::SKIP_ON_SHUTDOWN;
};

}  // namespace base

#endif  // BASE_TASK_TASK_TRAITS_H_
