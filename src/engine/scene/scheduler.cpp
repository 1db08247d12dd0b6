/*
 * Runs coroutines and delayed calls by polling a clock. Start resumes a task at once; when it
 * reaches a wait, Suspend records where and until when, and ResumeRoutines later resumes it from
 * there. Freeing a routine's frames empties its root, and that empty root marks the state as
 * finished until a sweep erases it. Delayed calls follow the same pattern with a cancelled flag,
 * swept by RunDueCalls.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace engine {
namespace {
// No anchor counts as alive: a routine without an owner has none, and a task need not have a
// guard.
bool AnchorAlive(const std::shared_ptr<detail::Anchor>& a) { return !a || a->target != nullptr; }
}  // namespace

void RoutineState::Suspend(std::coroutine_handle<> at, detail::PromiseBase* promise, Wake how, double time) {
  resumePoint = at;
  resumePromise = promise;
  wake = how;
  // ResumeRoutines skips a routine suspended in the current frame, so a wait of 0 seconds reached
  // in frame 7 ends in frame 8 at the earliest.
  suspendFrame = scheduler->clock().Frame();
  if (how == Wake::GameTime) wakeTime = scheduler->clock().GameTime() + time;
  else if (how == Wake::RealTime) wakeTime = scheduler->clock().RealTime() + time;
}

Scheduler::~Scheduler() { Clear(); }

RoutineId Scheduler::Start(Component* owner, Task<> task, RoutineKind kind) {
  auto handle = task.Release();
  // An empty task gives id 0, which tests false.
  if (!handle) return {};
  auto state = std::make_unique<RoutineState>();
  // The state is on the heap, so this reference holds when routines_ grows, even if the task
  // starts other routines during Resume.
  RoutineState& r = *state;
  r.id = nextId_++;
  r.kind = kind;
  r.owner = owner;
  r.ownerAnchor = owner ? owner->anchor() : nullptr;
  r.root = handle;
  r.rootPromise = &handle.promise();
  r.rootPromise->routine = &r;
  r.resumePoint = handle;
  r.resumePromise = r.rootPromise;
  r.scheduler = this;
  routines_.push_back(std::move(state));
  const RoutineId id{r.id};
  Resume(r);
  return id;
}

bool Scheduler::GuardsAlive(const RoutineState& r) const {
  if (!AnchorAlive(r.ownerAnchor)) return false;
  // Walks from the suspended task out through its parents; one dead guard ends the whole routine.
  for (const detail::PromiseBase* p = r.resumePromise; p; p = p->parent)
    if (!AnchorAlive(p->guard)) return false;
  return true;
}

void Scheduler::DestroyFrames(RoutineState& r) {
  if (!r.root) return;
  // The root is emptied before the frames are destroyed, so a destructor in them that calls Stop
  // finds nothing left to destroy.
  auto root = std::exchange(r.root, {});
  r.resumePoint = {};
  r.resumePromise = nullptr;
  r.rootPromise = nullptr;
  root.destroy();  // the awaited child tasks live in their parents' frames and go with them
}

void Scheduler::Resume(RoutineState& r) {
  if (!r.root) return;
  if (!GuardsAlive(r)) return DestroyFrames(r);
  // A coroutine may be destroyed only while suspended, so Stop merely sets stopRequested on a
  // running one, and it is acted on below once control is back.
  r.running = true;
  r.wake = RoutineState::Wake::Now;
  // Routines can start others, so resumes nest. The depth keeps ResumeRoutines from erasing states
  // that an outer Resume still refers to.
  ++resumeDepth_;
  r.resumePoint.resume();
  --resumeDepth_;
  r.running = false;
  if (r.root.done()) Finish(r);
  else if (r.stopRequested) DestroyFrames(r);
}

void Scheduler::Finish(RoutineState& r) {
  // The exception is rethrown only to read its message, and before DestroyFrames, because the
  // promise holding it lives in the frame. The routine may have destroyed its own owner, hence the
  // anchor check.
  if (r.rootPromise && r.rootPromise->exception) {
    try {
      std::rethrow_exception(r.rootPromise->exception);
    } catch (const std::exception& e) {
      log::Error("{}: {}", DescribeComponent(AnchorAlive(r.ownerAnchor) ? r.owner : nullptr), e.what());
    } catch (...) {
      log::Error("{}: unknown error in a routine", DescribeComponent(AnchorAlive(r.ownerAnchor) ? r.owner : nullptr));
    }
  }
  DestroyFrames(r);
}

void Scheduler::Stop(RoutineId id) {
  for (auto& r : routines_) {
    if (r->id != id.value || !r->root) continue;
    if (r->running) r->stopRequested = true;
    else DestroyFrames(*r);
  }
}

void Scheduler::StopOwnedBy(const Component* owner, bool timedOnly) {
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    RoutineState& r = *routines_[i];
    if (r.owner != owner || !r.root || (timedOnly && r.kind != RoutineKind::Timed)) continue;
    if (r.running) r.stopRequested = true;
    else DestroyFrames(r);
  }
}

bool Scheduler::IsRunning(RoutineId id) const {
  return std::any_of(routines_.begin(), routines_.end(),
                     [&](auto& r) { return r->id == id.value && r->root && !r->stopRequested; });
}

std::size_t Scheduler::RoutineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](auto& r) { return r->root && !r->stopRequested; }));
}

std::size_t Scheduler::RoutineCount(const Component* owner) const {
  return static_cast<std::size_t>(std::count_if(
      routines_.begin(), routines_.end(), [&](auto& r) { return r->owner == owner && r->root && !r->stopRequested; }));
}

void Scheduler::ResumeRoutines() {
  const std::uint64_t frame = clock_.Frame();
  // Routines started during this pass have already run to their first wait, so they are left for a
  // later one.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineState& r = *routines_[i];
    if (!r.root || r.running || r.suspendFrame >= frame) continue;
    bool due = false;
    switch (r.wake) {
      case RoutineState::Wake::Now:
      case RoutineState::Wake::NextFrame: due = true; break;
      case RoutineState::Wake::GameTime: due = clock_.GameTime() + kTimeSlack >= r.wakeTime; break;
      case RoutineState::Wake::RealTime: due = clock_.RealTime() + kTimeSlack >= r.wakeTime; break;
      case RoutineState::Wake::Until:
        // The condition may use the owner or a guarded object, so both are checked before it is
        // called.
        if (!GuardsAlive(r)) {
          DestroyFrames(r);
          continue;
        }
        try {
          due = r.until();
        } catch (const std::exception& e) {
          log::Error("{}: {}", DescribeComponent(r.owner), e.what());
          DestroyFrames(r);
          continue;
        }
        break;
    }
    if (due) Resume(r);
  }
  // Skipped when called from inside a routine; a later pass at depth 0 does the sweep.
  if (resumeDepth_ == 0) std::erase_if(routines_, [](auto& r) { return !r->root; });
}

void Scheduler::CallLater(Component& owner, std::string operation, double delay, double interval) {
  // Checked now, so that a wrong name is reported when the call is requested and not when it falls
  // due.
  if (!owner.Type().FindOperation(operation)) {
    log::Error("{}: {} has no operation \"{}\" to call", DescribeComponent(&owner), owner.Type().name, operation);
    return;
  }
  calls_.push_back({&owner, owner.anchor(), std::move(operation), clock_.GameTime() + std::max(0.0, delay), interval});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view operation) {
  // Only marked, since an operation may cancel calls while RunDueCalls is stepping through the
  // list by index.
  for (auto& c : calls_)
    if (c.owner == &owner && (operation.empty() || c.operation == operation)) c.cancelled = true;
}

bool Scheduler::IsCallPending(const Component& owner, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](auto& c) {
    return !c.cancelled && c.owner == &owner && (operation.empty() || c.operation == operation);
  });
}

void Scheduler::RunDueCalls() {
  // Calls added by an operation wait for the next pass, even with no delay.
  const std::size_t count = calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (calls_[i].cancelled) continue;
    if (!AnchorAlive(calls_[i].ownerAnchor)) {
      calls_[i].cancelled = true;
      continue;
    }
    if (clock_.GameTime() + kTimeSlack < calls_[i].due) continue;
    // Copied out, because the operation may add calls and reallocate calls_.
    Component* owner = calls_[i].owner;
    const std::string operation = calls_[i].operation;
    // Settled before the call, so that a cancel made by the operation itself holds. Missed repeats
    // are not made up: due at 1.0 with interval 0.5, a pass at 1.1 sets 1.5, while one at 3.2 sets
    // 3.2.
    if (calls_[i].interval > 0) calls_[i].due = std::max(calls_[i].due + calls_[i].interval, clock_.GameTime());
    else calls_[i].cancelled = true;
    try {
      owner->Type().Call(*owner, operation);
    } catch (const std::exception& e) {
      log::Error("{}: {}", DescribeComponent(owner), e.what());
    }
  }
  std::erase_if(calls_, [](auto& c) { return c.cancelled; });
}

void Scheduler::Clear() {
  calls_.clear();
  // A coroutine handle does not free its frame when it goes, so each is destroyed before the
  // states are.
  for (auto& r : routines_) DestroyFrames(*r);
  routines_.clear();
}

}  // namespace engine
