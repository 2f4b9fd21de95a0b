/*
 * Keeps the registry of non-renderer child process hosts and the iterator that walks it. A host
 * enters the registry in its constructor and leaves it in its destructor, and copies its owner's
 * process into its data after each change. The iterator takes the matching ids up front and looks
 * each host up again by id, so hosts may be destroyed during a walk.
 */
#include "content/public/browser/browser_child_process_host.h"

#include <map>

#include "base/check.h"
#include "base/no_destructor.h"
#include "content/public/browser/browser_child_process_host_iterator.h"
#include "content/public/browser/browser_thread.h"

namespace content {
namespace {

// Hosts by id; ids grow, so this is also creation order.
std::map<int, BrowserChildProcessHost*>& AllChildHosts() {
  static base::NoDestructor<std::map<int, BrowserChildProcessHost*>> hosts;
  return *hosts;
}

}  // namespace

// static
std::unique_ptr<BrowserChildProcessHost> BrowserChildProcessHost::Create(
    ProcessType process_type) {
  return std::unique_ptr<BrowserChildProcessHost>(new BrowserChildProcessHost(process_type));
}

// static
BrowserChildProcessHost* BrowserChildProcessHost::FromID(int child_process_id) {
  auto it = AllChildHosts().find(child_process_id);
  return it == AllChildHosts().end() ? nullptr : it->second;
}

BrowserChildProcessHost::BrowserChildProcessHost(ProcessType process_type)
    : data_(process_type, internal::GenerateChildProcessUniqueId()) {
  // Listed before any launch, so a walk also meets hosts whose process id is still 0.
  AllChildHosts()[data_.id] = this;
}

BrowserChildProcessHost::~BrowserChildProcessHost() {
  // Runs before the members are destroyed, so the host is already off the list when |owner_| ends
  // its child.
  AllChildHosts().erase(data_.id);
}

bool BrowserChildProcessHost::Launch(const base::CommandLine& command_line) {
  bool launched = owner_.Launch(command_line);
  // Needed after a failed launch too: the owner has ended any earlier process by then, and the
  // data must fall back to id 0.
  SyncProcess();
  return launched;
}

void BrowserChildProcessHost::SetProcessForTesting(base::ProcessId pid) {
  owner_.Adopt(pid);
  SyncProcess();
}

void BrowserChildProcessHost::SyncProcess() {
  // The data gets a handle of its own, while the owner keeps the one it needs to kill and reap the
  // child.
  data_.SetProcess(owner_.process().Duplicate());
}

BrowserChildProcessHostIterator::BrowserChildProcessHostIterator() {
  Init(/*all_types=*/true, 0);
}

BrowserChildProcessHostIterator::BrowserChildProcessHostIterator(int type) {
  Init(/*all_types=*/false, type);
}

void BrowserChildProcessHostIterator::Init(bool all_types, int type) {
  // The hosts belong to the UI thread; walking them elsewhere would race.
  CHECK(BrowserThread::CurrentlyOn(BrowserThread::UI))
      << "BrowserChildProcessHostIterator must be used on the UI thread";
  for (const auto& [id, host] : AllChildHosts()) {
    if (all_types || host->GetData().process_type == type)
      ids_.push_back(id);
  }
  // Puts the index on a live host or at the end, as operator++ does after each step.
  SkipDestroyed();
}

BrowserChildProcessHostIterator::~BrowserChildProcessHostIterator() = default;

bool BrowserChildProcessHostIterator::operator++() {
  CHECK(!Done());
  ++index_;
  SkipDestroyed();
  return !Done();
}

bool BrowserChildProcessHostIterator::Done() {
  return index_ >= ids_.size();
}

const ChildProcessData& BrowserChildProcessHostIterator::GetData() {
  return GetHost()->GetData();
}

BrowserChildProcessHost* BrowserChildProcessHostIterator::GetHost() {
  CHECK(!Done());
  return BrowserChildProcessHost::FromID(ids_[index_]);
}

void BrowserChildProcessHostIterator::SkipDestroyed() {
  // With ids 4, 5 and 6 and host 5 gone, a step from index 0 to 1 moves on to 2. Ids are never
  // reused, so a lookup cannot hit a newer host.
  while (index_ < ids_.size() && !BrowserChildProcessHost::FromID(ids_[index_]))
    ++index_;
}

}  // namespace content
