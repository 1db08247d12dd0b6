#pragma once
// Task<T>: the coroutine type of routines, script runs and everything they await. A task is
// lazy: it runs when awaited or when the scheduler starts it, and then at once up to its first
// wait. Awaiting a task that finishes without waiting goes on in the same call.
//
// Catches (GCC 12): coroutine parameters go by value; no capturing lambda is a coroutine; give an
// aggregate temporary a name before it stands in a co_await expression.
//
// A member coroutine of a Referable (a component's own routine) is bound to its object: once the
// object is destroyed, the routine it runs in is never resumed again.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/scene/ref.h"

namespace engine {

class RoutineState;

namespace detail {

struct PromiseBase {
  RoutineState* routine = nullptr;       // the scheduler's record this frame runs under
  PromiseBase* parent = nullptr;         // the frame awaiting this one
  std::coroutine_handle<> continuation;  // resumed when this frame ends
  std::exception_ptr exception;
  std::shared_ptr<Anchor> guard;  // the object a member coroutine belongs to

  template <class First, class... Rest>
  void BindGuard(First& first, Rest&...) {
    if constexpr (std::is_base_of_v<Referable, std::remove_cvref_t<First>>) guard = first.anchor();
    else if constexpr (std::is_pointer_v<std::remove_cvref_t<First>>) {
      using Pointee = std::remove_pointer_t<std::remove_cvref_t<First>>;
      if constexpr (std::is_base_of_v<Referable, Pointee>)
        if (first) guard = first->anchor();
    }
  }
  void BindGuard() {}

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      auto next = h.promise().continuation;
      return next ? next : std::noop_coroutine();
    }
    void await_resume() noexcept {}
  };
};

template <class T>
struct ValuePromise : PromiseBase {
  std::optional<T> value;
  template <class U>
  void return_value(U&& v) {
    value.emplace(std::forward<U>(v));
  }
  T Take() { return std::move(*value); }
};

template <>
struct ValuePromise<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::ValuePromise<T> {
    template <class... A>
    explicit promise_type(A&... args) {
      this->BindGuard(args...);
    }
    promise_type() = default;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::PromiseBase::FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { this->exception = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() {
    if (handle_) handle_.destroy();
  }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }

  // Awaiting from another task: runs this one as part of the same routine.
  bool await_ready() const noexcept { return done(); }
  template <class P>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<P> parent) noexcept {
    auto& child = handle_.promise();
    child.continuation = parent;
    child.parent = &parent.promise();
    child.routine = parent.promise().routine;
    return handle_;
  }
  T await_resume() {
    if (!handle_) {
      if constexpr (std::is_void_v<T>) return;
      else return T{};
    }
    if (handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
    return handle_.promise().Take();
  }

  // For the scheduler: hands over the frame.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Task(Handle h) : handle_(h) {}
  Handle handle_;
};

// A task that has already finished; what a node that does all its work at once returns.
inline Task<> Completed() { return Task<>(); }

}  // namespace engine
