#ifndef BASE_TASK_SEQUENCED_TASK_RUNNER_H_
#define BASE_TASK_SEQUENCED_TASK_RUNNER_H_

#include <memory>

#include "base/functional/bind.h"
#include "base/task/task_runner.h"

namespace base {

class SequencedTaskRunner : public TaskRunner {
 public:
  // The runner of the sequence the caller runs on. CHECKs when there is none.
  static const scoped_refptr<SequencedTaskRunner>& GetCurrentDefault();
  static bool HasCurrentDefault();

  template <typename T>
  bool DeleteSoon(const Location& from_here, std::unique_ptr<T> object) {
    return PostTask(from_here, BindOnce([](std::unique_ptr<T>) {}, std::move(object)));
  }
  template <typename T>
  bool DeleteSoon(const Location& from_here, const T* object) {
    return PostTask(from_here, BindOnce([](const T* o) { delete o; }, object));
  }

 protected:
  ~SequencedTaskRunner() override = default;
};

}  // namespace base

#endif  // BASE_TASK_SEQUENCED_TASK_RUNNER_H_
