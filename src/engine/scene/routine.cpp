/*
 * Keeps every started routine in a list and resumes those that are due, in starting order. A
 * `Task` owns the outermost coroutine and resumes the innermost one. Awaiting a `Wait` puts the
 * whole task to sleep; awaiting another routine makes that one the innermost until it ends and
 * hands control back to its caller.
 */
#include "engine/scene/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/per_run.h"

namespace yarl {

/// A started routine with what it is waiting for.
struct detail::Task {
  explicit Task(Routine routine) : root(std::move(routine)), innermost(root.frame_) {
    innermost.promise().task = this;
  }

  void Sleep(Wait next) {
    // Counting from when the last wait was due keeps a repeating timer from drifting.
    const Ticks now = Time::Now(next.timeline);
    const bool repeats = wait.length > 0 && wait.timeline == next.timeline;
    // With the last wait due at 100, the time now 103 and a frame of 16, a further wait of 50 ends
    // at 150. After a stall until 400 it counts from 384, so missed rounds are not made up in a
    // burst.
    const Ticks from = repeats ? std::max(due, now - Time::FrameLength(next.timeline)) : now;
    due = from + next.length;
    wait = std::move(next);
    sleptInFrame = Time::FrameCount();
  }

  bool IsDue() const {
    return !stopped && Time::Now(wait.timeline) >= due && Time::FrameCount() > sleptInFrame &&
           (!wait.condition || wait.condition());
  }

  void Resume() {
    resuming = true;
    innermost.resume();
    resuming = false;
    // Copied before `Stop`, which destroys the root's frame and the promise in it.
    const std::exception_ptr failure = root.frame_.promise().failure;
    if (stopped || root.frame_.done()) Stop();
    if (failure) Guarded([&] { std::rethrow_exception(failure); });
  }

  void Stop() {
    stopped = true;
    // A running coroutine must not be destroyed, so one that stops itself is only marked, and
    // `Resume` calls `Stop` again once it has suspended.
    if (!resuming) root = {};
  }

  Routine root;
  Routine::Frame innermost;
  Wait wait;
  Ticks due = 0;
  std::int64_t sleptInFrame = 0;
  bool resuming = false;
  bool stopped = false;
};

namespace {
PerRun<std::vector<std::shared_ptr<detail::Task>>> tasks;
}

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  task->Sleep(std::move(wait));
  return {};
}

Routine::promise_type::Call Routine::promise_type::await_transform(Routine&& callee) {
  promise_type& promise = callee.frame_.promise();
  promise.task = task;
  promise.caller = std::exchange(task->innermost, callee.frame_);
  return {{{}, callee.frame_}, &promise};
}

Routine::promise_type::Transfer Routine::promise_type::final_suspend() noexcept {
  task->innermost = caller;
  // When the task was stopped, the empty frame returns control to `Resume` instead of running the
  // caller on.
  return {{}, task->stopped ? Frame() : caller};
}

bool RoutineHandle::IsRunning() const {
  const auto task = task_.lock();
  return task && !task->stopped;
}

void RoutineHandle::Stop() {
  if (const auto task = task_.lock()) task->Stop();
}

RoutineHandle detail::StartRoutine(Routine routine) {
  const auto task = tasks->emplace_back(std::make_shared<Task>(std::move(routine)));
  task->Resume();
  return RoutineHandle(task);
}

void detail::StepRoutines() {
  // By index: a step may start further routines.
  for (std::size_t i = 0; i < tasks->size(); ++i) {
    Task& task = *(*tasks)[i];
    // Catches what a wait's condition throws; a routine's own exception ends up in its promise.
    try {
      if (task.IsDue()) task.Resume();
    } catch (const std::exception& failure) {
      Log::Exception(failure);
      task.Stop();
    }
  }
  std::erase_if(*tasks, [](const auto& task) { return task->stopped; });
}

}  // namespace yarl
