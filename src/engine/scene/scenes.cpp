/*
 * Changes scenes in two steps: a load call only notes which scene is wanted, and `StepScenes`
 * opens it later, so the caller never sees its own scene vanish under it. A newer request replaces
 * one that is still pending. A background load also works through the scene's preparations, a
 * share per step, and then holds until its `SceneLoad` allows activation.
 */
#include "engine/scene/scenes.h"

#include <optional>

#include <fmt/core.h>

#include "engine/core/per_run.h"

namespace yarl {
namespace {

constexpr std::size_t kPreparationFrames = 3;

struct Pending {
  std::size_t index = 0;
  std::shared_ptr<SceneLoad> load;
  std::size_t prepared = 0;
};

struct Director {
  std::vector<SceneDefinition> scenes;
  std::optional<std::size_t> active;
  std::optional<Pending> pending;
  Ticks loadedAt = 0;
  Event<const std::string&> onLoaded;
};
PerRun<Director> director;

std::size_t IndexOf(std::string_view name) {
  const auto found = std::ranges::find(director->scenes, name, &SceneDefinition::name);
  if (found == director->scenes.end()) {
    throw std::out_of_range(fmt::format("The build holds no scene \"{}\"", name));
  }
  return static_cast<std::size_t>(found - director->scenes.begin());
}

/// Does one frame's share of the work and tells whether the scene may now take over.
bool Prepare(Pending& pending) {
  const auto& work = director->scenes[pending.index].preparations;
  // Seven preparations make shares of 7 / 3 + 1 = 3, so `end` goes 3, 6, 7 and the progress about
  // 0.39, 0.77, 0.9. The added one keeps short lists moving. An empty list is ready at once, which
  // also avoids dividing by zero below.
  const std::size_t end =
      std::min(work.size(), pending.prepared + work.size() / kPreparationFrames + 1);
  while (pending.prepared < end) Guarded(work[pending.prepared++]);
  const bool ready = end == work.size();
  const float share = ready ? 1 : static_cast<float>(end) / static_cast<float>(work.size());
  pending.load->progress = share * SceneLoad::kHeld;
  return ready && pending.load->allowActivation;
}

void Open(std::size_t index) {
  World& world = World::Current();
  world.Empty(world.scene());
  // Set between emptying and building: the last hooks of the old scene still see the old name and
  // index, and the first hooks of the new one see theirs.
  director->active = index;
  director->loadedAt = Time::Now(Timeline::game);
  const SceneDefinition& scene = director->scenes[index];
  world.Build([&]() -> Object& {
    scene.build(world.scene());
    return world.scene();
  });
  director->onLoaded.Raise(scene.name);
}

}  // namespace

// An unknown name throws before the assignment, so a load already pending stays. Without a
// `SceneLoad` the scene opens at the next step and its preparations are not run.
void Scenes::Load(std::string_view name) { director->pending = Pending{IndexOf(name), {}}; }

void Scenes::Load(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= std::ssize(director->scenes)) {
    throw std::out_of_range(fmt::format("The build holds no scene number {}", buildIndex));
  }
  director->pending = Pending{static_cast<std::size_t>(buildIndex), {}};
}

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  director->pending = Pending{IndexOf(name), load};
  return load;
}

std::string Scenes::ActiveName() {
  return director->active ? director->scenes[*director->active].name : "";
}

int Scenes::ActiveIndex() { return director->active ? static_cast<int>(*director->active) : -1; }

float Scenes::SecondsSinceLoad() {
  return ToSeconds(Time::Now(Timeline::game) - director->loadedAt);
}

Event<const std::string&>& Scenes::OnLoaded() { return director->onLoaded; }

Object& Scenes::Root() { return World::Current().scene(); }

Object* Scenes::Find(std::string_view path) {
  Object* found = Root().Find(path);
  return found ? found : World::Current().kept().Find(path);
}

void detail::SetSceneList(std::vector<SceneDefinition> scenes) {
  director->scenes = std::move(scenes);
}

void detail::StepScenes() {
  auto& pending = director->pending;
  if (!pending || (pending->load && !Prepare(*pending))) return;
  // Taken out before `Open`, so that a load requested by a hook of either scene stays pending for
  // a later step.
  const Pending next = *std::exchange(pending, std::nullopt);
  // Marked done before the scene is built, so its hooks already find the load finished.
  if (next.load) *next.load = {.progress = 1, .isDone = true};
  Open(next.index);
}

}  // namespace yarl
