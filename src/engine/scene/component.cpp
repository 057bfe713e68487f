/*
 * Moves a component through its stages and runs its hooks as its own switch, its object's activity
 * or its removal demands. Create has to come before Refresh, which ignores a component that is not
 * awake, and Retire comes last. The hooks run inside Guarded, with live_ already changed, so a
 * Refresh from within OnEnable does not enable twice.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace yarl {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Refresh();
}

void Component::Remove() {
  if (!std::exchange(removed_, true)) World::Current().Doom(*this);
}

RoutineHandle Component::Start(Routine routine) {
  const auto canRun = [this] { return object().IsActive() && stage_ != Stage::destroyed; };
  if (!canRun()) return {};
  RoutineHandle handle = detail::StartRoutine(std::move(routine));
  if (!canRun()) handle.Stop();  // Its first step deactivated the object.
  std::erase_if(routines_, [](const RoutineHandle& started) { return !started.IsRunning(); });
  routines_.push_back(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::WhileEnabled(Subscription subscription) {
  // On a component that is not live, the subscription is not stored and goes with the parameter.
  if (live_) whileEnabled_.push_back(std::move(subscription));
}

void Component::WhileAlive(Subscription subscription) {
  whileAlive_.push_back(std::move(subscription));
}

bool Component::IsDoomed() const { return removed_ || object().IsDoomed(); }

void Component::Create() {
  if (stage_ != Stage::asleep || !object().IsActive() || IsDoomed()) return;
  // IsAwake is false during this stage, so a SetEnabled from OnCreate only stores the flag, and
  // OnEnable waits for a later Refresh.
  stage_ = Stage::creating;
  World::Current().Enrol(*this);
  Guarded([this] { OnCreate(); });
  stage_ = Stage::created;
}

void Component::Refresh() {
  if (!IsAwake()) return;
  const bool active = object().IsActive();
  if (!active) StopAllRoutines();
  if (!active || !enabled_) {
    Disable();
  } else if (!live_ && !IsDoomed()) {
    live_ = true;
    if (stage_ == Stage::created) World::Current().QueueStart(*this);
    Guarded([this] { OnEnable(); });
  }
}

void Component::Disable() {
  if (!std::exchange(live_, false)) return;
  // Held in a local so that the subscriptions last until OnDisable has returned.
  const auto ending = std::exchange(whileEnabled_, {});
  Guarded([this] { OnDisable(); });
}

void Component::Retire() {
  const bool wasAwake = IsAwake();
  Disable();
  stage_ = Stage::destroyed;
  if (wasAwake) Guarded([this] { OnDestroy(); });
  StopAllRoutines();
  whileAlive_.clear();
  Expire();
}

}  // namespace yarl
