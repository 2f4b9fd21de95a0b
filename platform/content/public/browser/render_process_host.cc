/*
 * Keeps a process-wide map from id to host, which a host enters in its constructor and leaves in
 * its destructor. A walk copies the ids, sorts them and looks each one up again, so hosts may be
 * destroyed between steps. Frames drive two counts: the live count reaching zero ends the
 * renderer, while the bound count must be zero before the host is destroyed.
 */
#include "content/public/browser/render_process_host.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "base/check.h"
#include "base/no_destructor.h"
#include "content/public/browser/browser_thread.h"

namespace content {
namespace {

// Hosts by id, found in constant time: every sampling tick looks each one
// up. Ids grow, so sorted ids are creation order.
std::unordered_map<int, RenderProcessHost*>& AllHosts() {
  static base::NoDestructor<std::unordered_map<int, RenderProcessHost*>> hosts;
  return *hosts;
}

}  // namespace

RenderProcessHost::iterator::iterator(std::vector<int> ids) : ids_(std::move(ids)) {
  SkipDestroyed();
}

RenderProcessHost::iterator::~iterator() = default;

bool RenderProcessHost::iterator::IsAtEnd() const {
  return index_ >= ids_.size();
}

RenderProcessHost* RenderProcessHost::iterator::GetCurrentValue() const {
  CHECK(!IsAtEnd());
  // Null if this very host was destroyed since the iterator reached it, as destroyed ids are
  // skipped only on construction and on advancing.
  return FromID(ids_[index_]);
}

int RenderProcessHost::iterator::GetCurrentKey() const {
  CHECK(!IsAtEnd());
  return ids_[index_];
}

void RenderProcessHost::iterator::Advance() {
  CHECK(!IsAtEnd());
  ++index_;
  SkipDestroyed();
}

void RenderProcessHost::iterator::SkipDestroyed() {
  while (index_ < ids_.size() && !FromID(ids_[index_]))
    ++index_;
}

// static
RenderProcessHost::iterator RenderProcessHost::AllHostsIterator() {
  DCHECK_CURRENTLY_ON(BrowserThread::UI);
  std::vector<int> ids;
  ids.reserve(AllHosts().size());
  for (const auto& [id, host] : AllHosts())
    ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return iterator(std::move(ids));
}

// static
RenderProcessHost* RenderProcessHost::FromID(int render_process_id) {
  auto it = AllHosts().find(render_process_id);
  return it == AllHosts().end() ? nullptr : it->second;
}

RenderProcessHost::RenderProcessHost(BrowserContext* browser_context)
    : id_(internal::GenerateChildProcessUniqueId()), browser_context_(browser_context) {
  AllHosts()[id_] = this;
}

RenderProcessHost::~RenderProcessHost() {
  // Frames of discarded tabs count too: they are no longer live but stay bound until they are
  // destroyed.
  CHECK_EQ(bound_frames_, 0) << "a frame still uses this renderer host";
  AllHosts().erase(id_);
  // |owner_| kills and reaps a launched renderer.
}

bool RenderProcessHost::IsReady() const {
  return owner_.process().IsValid() && channel_connected_ && !owner_.HasExited();
}

bool RenderProcessHost::Init(const base::CommandLine& command_line) {
  // The launch is synchronous here, and a launched child is connected at once.
  channel_connected_ = owner_.Launch(command_line);
  return channel_connected_;
}

bool RenderProcessHost::Shutdown(int exit_code) {
  if (!owner_.process().IsValid())
    return false;
  owner_.Reset();
  channel_connected_ = false;
  return true;
}

void RenderProcessHost::SetProcessForTesting(base::ProcessId pid, bool channel_connected) {
  owner_.Adopt(pid);
  // Pid 0 is never ready, whatever |channel_connected| says.
  channel_connected_ = pid != 0 && channel_connected;
}

void RenderProcessHost::BindFrame() {
  ++bound_frames_;
}

void RenderProcessHost::UnbindFrame() {
  CHECK_GT(bound_frames_, 0);
  --bound_frames_;
}

void RenderProcessHost::AddLiveFrame() {
  ++live_frames_;
}

void RenderProcessHost::RemoveLiveFrame() {
  CHECK_GT(live_frames_, 0);
  // With two live frames, the first removal leaves 1 and the renderer running; the second leaves 0
  // and ends it. Shutdown() does nothing if the host has no process.
  if (--live_frames_ == 0)
    Shutdown(0);
}

}  // namespace content
