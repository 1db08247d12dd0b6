#pragma once
// Routines, script runs and delayed calls, all resumed on the main loop.
//
// A routine belongs to a component (its owner). It is never resumed after its owner is
// destroyed. A timed routine also ends when its owner's object is deactivated; a script run and
// a delayed call outlive deactivation. A routine may stop itself: its frame is freed when it
// next suspends, never while it runs.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/task.h"
#include "engine/scene/type_info.h"

namespace engine {

class Component;
class Clock;

// Seconds by which a due time may be missed and still count: frame times are sums of floats,
// and five frames of 0.02f must reach 0.1.
inline constexpr double kTimeSlack = 1e-6;

enum class RoutineKind {
  Timed,   // ends when its object is deactivated
  Script,  // outlives deactivation; ends with its owner
};

struct RoutineId {
  std::uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
  friend bool operator==(RoutineId, RoutineId) = default;
};

class RoutineState {
 public:
  enum class Wake { Now, NextFrame, GameTime, RealTime, Until };

  std::uint64_t id = 0;
  RoutineKind kind = RoutineKind::Timed;
  Component* owner = nullptr;  // for messages; checked through ownerAnchor
  std::shared_ptr<detail::Anchor> ownerAnchor;
  std::coroutine_handle<> root;
  detail::PromiseBase* rootPromise = nullptr;
  std::coroutine_handle<> resumePoint;
  detail::PromiseBase* resumePromise = nullptr;
  Wake wake = Wake::Now;
  double wakeTime = 0;
  std::uint64_t suspendFrame = 0;
  std::function<bool()> until;
  bool running = false;
  bool stopRequested = false;
  class Scheduler* scheduler = nullptr;

  void Suspend(std::coroutine_handle<> at, detail::PromiseBase* promise, Wake how, double time = 0);
};

// The clock the scheduler waits on: scaled game time, real time and the frame count.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double GameTime() const = 0;
  virtual double RealTime() const = 0;
  virtual std::uint64_t Frame() const = 0;
};

class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Starts the task at once; it runs up to its first wait before this returns. An owner of
  // nullptr makes a routine that only Clear ends.
  RoutineId Start(Component* owner, Task<> task, RoutineKind kind);
  void Stop(RoutineId id);
  // Ends the owner's routines (only its timed ones when timedOnly).
  void StopOwnedBy(const Component* owner, bool timedOnly);
  bool IsRunning(RoutineId id) const;
  std::size_t RoutineCount() const;
  std::size_t RoutineCount(const Component* owner) const;

  // Delayed and repeated calls of an operation by name. An interval of 0 or less calls once.
  void CallLater(Component& owner, std::string operation, double delay, double interval = -1);
  void CancelCalls(const Component& owner, std::string_view operation);  // every one when empty
  bool IsCallPending(const Component& owner, std::string_view operation) const;
  std::size_t CallCount() const { return calls_.size(); }

  // The due calls, then the routines whose wait is over; once a frame.
  void RunDueCalls();
  void ResumeRoutines();
  // Ends every routine and call without resuming anything.
  void Clear();

  const Clock& clock() const { return clock_; }

 private:
  friend class RoutineState;
  void Resume(RoutineState& r);
  void Finish(RoutineState& r);
  bool GuardsAlive(const RoutineState& r) const;
  void DestroyFrames(RoutineState& r);

  struct DelayedCall {
    Component* owner;
    std::shared_ptr<detail::Anchor> ownerAnchor;
    std::string operation;
    double due;
    double interval;
    bool cancelled = false;
  };

  const Clock& clock_;
  std::uint64_t nextId_ = 1;
  std::vector<std::unique_ptr<RoutineState>> routines_;
  std::vector<DelayedCall> calls_;
  int resumeDepth_ = 0;
};

// Awaitables for routines.
namespace wait {

namespace detail {
template <class P>
RoutineState& RoutineOf(std::coroutine_handle<P> h) {
  RoutineState* r = h.promise().routine;
  if (!r) throw std::logic_error("a wait was reached outside a routine; start the task through a component");
  return *r;
}
}  // namespace detail

// Resumes in the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    detail::RoutineOf(h).Suspend(h, &h.promise(), RoutineState::Wake::NextFrame);
  }
  void await_resume() const noexcept {}
};

namespace detail {
template <RoutineState::Wake clock>
struct TimedWait {
  double seconds;
  bool await_ready() const noexcept { return false; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    RoutineOf(h).Suspend(h, &h.promise(), clock, seconds);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of game time, which the time scale stretches; at least one frame.
using Seconds = detail::TimedWait<RoutineState::Wake::GameTime>;
// Waits the given seconds of real time, whatever the time scale; at least one frame.
using RealSeconds = detail::TimedWait<RoutineState::Wake::RealTime>;

// Checks at once, then once a frame, until the condition holds.
struct Until {
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    RoutineState& r = detail::RoutineOf(h);
    r.until = condition;
    r.Suspend(h, &h.promise(), RoutineState::Wake::Until);
  }
  void await_resume() const noexcept {}
};

}  // namespace wait
}  // namespace engine
