#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace yarl {

struct SceneDefinition {
  std::string name;
  /// Adds the scene's root objects to `root`.
  std::function<void(Object& root)> build;
  /// What a background load does ahead of activation, spread over its frames.
  std::vector<std::function<void()>> preparations = {};
};

/// A scene on its way in. Its progress stops at `kHeld` until it is allowed to activate.
struct SceneLoad {
  static constexpr float kHeld = 0.9f;

  bool allowActivation = true;
  float progress = 0;
  bool isDone = false;
};

/// The scenes of the build and the one that is open. A load replaces the open scene at the end of
/// a frame; asking for a scene that the build does not hold throws.
namespace Scenes {

void Load(std::string_view name);
void Load(int buildIndex);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

std::string ActiveName();
int ActiveIndex();
/// Game seconds since the open scene woke.
float SecondsSinceLoad();
/// Raised with the scene's name once it has woken.
Event<const std::string&>& OnLoaded();

/// The parent of the open scene's root objects.
Object& Root();
/// An object of the open scene, or a kept one; see `Object::Find`.
Object* Find(std::string_view path);

/// The first component of that kind on an active object, or null. This walks the whole tree.
template <class T>
T* FindFirst(const std::function<bool(T&)>& test = {}) {
  return dynamic_cast<T*>(World::Current().FindComponent([&](Component& component) {
    T* candidate = dynamic_cast<T*>(&component);
    return candidate && (!test || test(*candidate));
  }));
}

/// The singleton rule: the remembered instance or else the first found, which is then remembered.
template <class T>
T* Remembered(Ref<T>& instance) {
  if (!instance) instance = FindFirst<T>();
  return instance.Get();
}

}  // namespace Scenes

namespace detail {
void SetSceneList(std::vector<SceneDefinition> scenes);
/// Moves a pending load on, and changes the scene when it is ready.
void StepScenes();
}  // namespace detail

}  // namespace yarl
