/*
 * Lets a test decide which paths monitors see. The scoped object installs a factory, each source
 * the factory makes joins a shared list when started, and setting a path calls the listed sources
 * in turn. One mutex guards the current path and the list and stays held during callbacks, so a
 * callback must not call back into this code.
 */
#include "apple/network_framework/test/fake_path_source.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

namespace network_framework {

class FakePathSource;

struct ScopedFakePathSource::Shared {
  // Held while a path is handed to the sources, so a source that is being
  // destroyed waits for that call to end.
  std::mutex lock;
  PathState current;
  std::vector<FakePathSource*> started;
};

class FakePathSource : public PathSource {
 public:
  explicit FakePathSource(std::shared_ptr<ScopedFakePathSource::Shared> shared)
      : shared_(std::move(shared)) {}
  FakePathSource(const FakePathSource&) = delete;
  FakePathSource& operator=(const FakePathSource&) = delete;

  // Taking the lock waits out a delivery in progress; after the erase no later one can reach this
  // source.
  ~FakePathSource() override {
    std::lock_guard<std::mutex> guard(shared_->lock);
    auto& started = shared_->started;
    started.erase(std::remove(started.begin(), started.end(), this), started.end());
  }

  void Start(Callback callback) override {
    std::lock_guard<std::mutex> guard(shared_->lock);
    if (callback_)
      return;
    callback_ = std::move(callback);
    // Joining the list and getting the current path under one lock puts a concurrent SetPath
    // wholly before or after, so no path is missed.
    shared_->started.push_back(this);
    callback_(shared_->current);
  }

  // With the shared lock held.
  void Deliver(const PathState& state) { callback_(state); }

 private:
  // Keeps the lock and list alive for a monitor cancelled after the scoped object is gone.
  std::shared_ptr<ScopedFakePathSource::Shared> shared_;
  Callback callback_;
};

ScopedFakePathSource::ScopedFakePathSource(const PathState& initial)
    : shared_(std::make_shared<Shared>()) {
  shared_->current = initial;
  SetPathSourceFactoryForTesting(
      [shared = shared_]() -> std::unique_ptr<PathSource> {
        return std::make_unique<FakePathSource>(shared);
      });
}

ScopedFakePathSource::~ScopedFakePathSource() {
  SetPathSourceFactoryForTesting(nullptr);
}

void ScopedFakePathSource::SetPath(const PathState& state) {
  std::lock_guard<std::mutex> guard(shared_->lock);
  shared_->current = state;
  for (FakePathSource* source : shared_->started)
    source->Deliver(state);
}

int ScopedFakePathSource::running_monitor_count() const {
  std::lock_guard<std::mutex> guard(shared_->lock);
  return static_cast<int>(shared_->started.size());
}

}  // namespace network_framework
