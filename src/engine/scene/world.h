#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace yarl {

/// Owns every object of the run and calls the hooks of their components. This is the engine's side
/// of the scene tree; the game uses `Scenes`.
class World {
 public:
  static World& Current();

  Object& scene() { return scene_; }
  Object& kept() { return kept_; }

  /// Nothing wakes while `build` runs; afterwards the object it returns does, whole.
  Object& Build(const std::function<Object&()>& build);
  bool IsBuilding() const { return builders_ > 0; }

  void Enrol(Component& created);
  void QueueStart(Component& enabled);
  void Doom(Object& object);
  void Doom(Component& component);

  /// The first component, in tree order, that is on an active object and passes the test.
  Component* FindComponent(const std::function<bool(Component&)>& test) const;
  void Deliver(std::string_view objectName, std::string_view method, std::string_view text);

  void RunStarts();
  void RunFrames();
  void RunGui(Gui& gui);
  void AnnouncePause(bool paused);
  void AnnounceQuit();
  /// Destroys what was doomed.
  void Sweep();
  /// Destroys the root's children at once.
  void Empty(Object& root);

 private:
  void ForEachAwake(const std::function<void(Component&)>& hook);
  static void Retire(Object& object);
  /// Runs the last hooks that are still due in the subtree, and answers whether there were any.
  static bool RetireComponents(Object& object);

  Object scene_{"scene"};
  Object kept_{"kept"};
  int builders_ = 0;
  std::vector<Ref<Component>> created_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> stepping_;
  std::vector<Ref<Object>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace yarl
