#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/time.h"

namespace yarl {

namespace detail {
struct Task;
}

/// What a routine can await. A routine always sleeps until the next frame at least.
struct Wait {
  Timeline timeline = Timeline::real;
  Ticks length = 0;
  std::function<bool()> condition;
};

inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {Timeline::game, ToTicks(seconds), {}}; }
inline Wait RealSeconds(float seconds) { return {Timeline::real, ToTicks(seconds), {}}; }
inline Wait Until(std::function<bool()> condition) {
  return {Timeline::real, 0, std::move(condition)};
}

/// A coroutine stepped by the frame loop; see `Component::Start`. It awaits a `Wait` or another
/// routine. It outlives the call that made it, so it takes its arguments by value and is never a
/// capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    /// Suspends and, if there is a next frame, goes on there at once.
    struct Transfer : std::suspend_always {
      std::coroutine_handle<> next;
      std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
        return next ? next : std::noop_coroutine();
      }
    };
    struct Call : Transfer {
      promise_type* callee;
      void await_resume() const {
        if (callee->failure) std::rethrow_exception(callee->failure);
      }
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Transfer final_suspend() noexcept;
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    Call await_transform(Routine&& callee);

    detail::Task* task = nullptr;
    Frame caller;
    std::exception_ptr failure;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend detail::Task;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

/// Watches a started routine without owning it.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::Task> task) : task_(std::move(task)) {}

  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  std::weak_ptr<detail::Task> task_;
};

namespace detail {
RoutineHandle StartRoutine(Routine routine);
/// Resumes, in starting order, every routine whose wait is over.
void StepRoutines();
}  // namespace detail

}  // namespace yarl
