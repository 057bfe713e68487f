#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace yarl {

class Gui;
class Object;

/// A piece of behaviour or looks on a scene object. Its public fields are its scene settings: a
/// builder fills them in before the component wakes.
///
/// The hooks run in this order: `OnCreate` once, when its object is first active, even if the
/// component is disabled; `OnEnable`; `OnStart` once; `OnFrame` and `OnGui` in every frame;
/// `OnDisable`; `OnDestroy`, if it was ever created.
class Component : public Referable {
 public:
  Component() = default;
  virtual ~Component() = default;

  Object& object() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, awake and on an active object.
  bool IsLive() const { return live_; }

  /// Takes this component off its object at the end of the frame.
  void Remove();

  /// A number that the interface layer gives its components, so that its passes over every
  /// component in every frame can tell them apart without a `dynamic_cast`; 0 for all others. It
  /// is that layer's alone: any other number would be read as one of its classes.
  std::uint8_t kind() const { return kind_; }

  /// Runs the routine's first step at once. The routine ends when the object is deactivated or
  /// destroyed, but not when the component is merely disabled. An inactive object starts nothing.
  RoutineHandle Start(Routine routine);
  void StopAllRoutines();

  /// Holds a subscription until the component is next disabled.
  void WhileEnabled(Subscription subscription);
  /// Holds a subscription until the component is destroyed.
  void WhileAlive(Subscription subscription);

 protected:
  /// For the interface layer's base classes only.
  explicit Component(std::uint8_t kind) : kind_(kind) {}

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  /// Reaches the components of every active object before any is disabled.
  virtual void OnQuit() {}
  /// A message from the native side. Answers whether the component knows the method.
  virtual bool OnMessage(std::string_view /*method*/, std::string_view /*text*/) { return false; }

 private:
  friend Object;
  friend class World;
  enum class Stage { asleep, creating, created, started, destroyed };

  // A component that overrides neither drops out of the frame loop after one call.
  virtual void OnFrame() { wantsFrames_ = false; }
  virtual void OnGui(Gui& /*gui*/) { wantsGui_ = false; }

  bool IsAwake() const { return stage_ == Stage::created || stage_ == Stage::started; }
  bool IsDoomed() const;
  void Create();
  /// Runs `OnEnable` or `OnDisable` if the component's circumstances call for it.
  void Refresh();
  void Disable();
  void Retire();

  Object* object_ = nullptr;
  Stage stage_ = Stage::asleep;
  std::uint8_t kind_ = 0;
  bool enabled_ = true;
  bool live_ = false;
  bool removed_ = false;
  bool wantsFrames_ = true;
  bool wantsGui_ = true;
  std::vector<Subscription> whileEnabled_;
  std::vector<Subscription> whileAlive_;
  std::vector<RoutineHandle> routines_;
};

}  // namespace yarl
