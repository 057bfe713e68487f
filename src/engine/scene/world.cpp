/*
 * Calls the components' hooks from lists of `Ref`s, which turn null when their target is
 * destroyed, so an entry may outlast its component. A component is enrolled in `created_`, queued
 * in `starting_`, and moves on to `stepping_` when it starts; the frame and GUI passes walk that
 * last list. Dooming only queues, and `Sweep` later runs the last hooks and destroys.
 */
#include "engine/scene/world.h"

#include <fmt/core.h>

#include "engine/core/per_run.h"

namespace yarl {
namespace {

/// Visits the components that still exist, those appended on the way included.
void Walk(const std::vector<Ref<Component>>& list, std::invocable<Component&> auto visit) {
  // By index, with the size read anew, because a hook may append to this very list and move its
  // storage. Each visit is guarded on its own.
  for (std::size_t i = 0; i < list.size(); ++i) {  // NOLINT(modernize-loop-convert)
    if (Component* component = list[i].Get()) Guarded([&] { visit(*component); });
  }
}

PerRun<World> world;

}  // namespace

World& World::Current() { return *world; }

Object& World::Build(const std::function<Object&()>& build) {
  Object* built = nullptr;
  // A count rather than a flag, since one builder may call another: `IsBuilding` holds until the
  // outermost returns.
  ++builders_;
  try {
    built = &build();
  } catch (...) {
    --builders_;
    throw;
  }
  --builders_;
  built->Refresh();
  return *built;
}

void World::Enrol(Component& created) { created_.emplace_back(created); }
void World::QueueStart(Component& enabled) { starting_.emplace_back(enabled); }
void World::Doom(Object& object) { doomedObjects_.emplace_back(object); }
void World::Doom(Component& component) { doomedComponents_.emplace_back(component); }

Component* World::FindComponent(const std::function<bool(Component&)>& test) const {
  const auto matches = [&](Component* component) {
    return component && test(*component) && component->object().IsActive() &&
           !component->IsDoomed();
  };
  // The tree rather than the roll, so that a scene finds what has yet to wake.
  std::vector<Component*> all;
  // Kept objects come first, so they win over the scene's. The test also sees inactive and doomed
  // components, as those are ruled out after it.
  kept_.CollectComponents(all);
  scene_.CollectComponents(all);
  const auto found = std::ranges::find_if(all, matches);
  return found == all.end() ? nullptr : *found;
}

void World::Deliver(std::string_view objectName, std::string_view method, std::string_view text) {
  bool heard = false;
  ForEachAwake([&](Component& component) {
    if (component.object().name == objectName && component.OnMessage(method, text)) heard = true;
  });
  if (!heard) Log::Warning(fmt::format(R"(No object "{}" receives "{}")", objectName, method));
}

void World::RunStarts() {
  Walk(starting_, [this](Component& component) {
    if (!component.live_ || component.stage_ != Component::Stage::created) return;
    if (component.IsDoomed()) return;
    // Stage and list are set before the hook, so a component whose `OnStart` throws is not started
    // again and still gets its frames.
    component.stage_ = Component::Stage::started;
    stepping_.emplace_back(component);
    component.OnStart();
  });
  starting_.clear();
}

void World::RunFrames() {
  Walk(stepping_, [](Component& component) {
    if (component.wantsFrames_ && component.live_ && !component.IsDoomed()) component.OnFrame();
  });
}

void World::RunGui(Gui& gui) {
  Walk(stepping_, [&](Component& component) {
    if (component.wantsGui_ && component.live_ && !component.IsDoomed()) component.OnGui(gui);
  });
  // Done after the walk, whose indices erasing would shift. `RunStarts` takes in only components
  // at the `created` stage, so one dropped here is not added back by gaining a flag later.
  std::erase_if(stepping_, [](const Ref<Component>& component) {
    return !component || (!component->wantsFrames_ && !component->wantsGui_);
  });
}

void World::ForEachAwake(const std::function<void(Component&)>& hook) {
  Walk(created_, [&](Component& component) {
    if (component.IsAwake() && component.object().IsActive()) hook(component);
  });
}

void World::AnnouncePause(bool paused) {
  ForEachAwake([=](Component& component) { component.OnPause(paused); });
}

void World::AnnounceQuit() {
  ForEachAwake([](Component& component) { component.OnQuit(); });
}

void World::Sweep() {
  // The last hooks of one object may doom another.
  while (!doomedComponents_.empty() || !doomedObjects_.empty()) {
    // The list is swapped out first: what a hook dooms meanwhile lands in the fresh one and is
    // handled by the next round.
    for (const auto& doomed : std::exchange(doomedComponents_, {})) {
      Component* component = doomed.Get();
      if (!component) continue;
      // The last hooks run while the object still owns the component; the erasure after them
      // destroys it.
      component->Retire();
      std::erase_if(component->object().components_,
                    [=](const auto& owned) { return owned.get() == component; });
    }
    for (const auto& doomed : std::exchange(doomedObjects_, {})) {
      if (doomed) Retire(*doomed);
    }
    std::erase(created_, nullptr);
  }
}

void World::Empty(Object& root) {
  // Repeats because a last hook may add new children to the root. The sweep inside also destroys
  // what was doomed elsewhere.
  while (!root.children_.empty()) {
    std::vector<Component*> all;
    root.CollectComponents(all);
    for (const auto& child : root.children_) child->Destroy();
    // Everything is disabled before anything goes, so no hook meets half a scene.
    for (Component* component : all) component->Disable();
    Sweep();
  }
}

void World::Retire(Object& object) {
  // A last hook may move a living object into the subtree.
  while (RetireComponents(object)) continue;
  // The returned owner is dropped at once, which destroys the object and its subtree.
  object.Detach();
}

bool World::RetireComponents(Object& object) {
  std::vector<Component*> due;
  object.CollectComponents(due);
  // Leaves out what an earlier round finished, which lets the loop in `Retire` end. With three
  // components the first round retires three and answers true, and the second finds none and
  // answers false.
  std::erase_if(due, [](Component* one) { return one->stage_ == Component::Stage::destroyed; });
  for (Component* component : due) component->Disable();
  for (Component* component : due) {
    // An earlier hook may have moved its object to safety.
    if (object.Holds(component->object())) {
      component->Retire();
    } else {
      // It was disabled above but has left the subtree and lives on, so its hooks are matched to
      // its new place.
      component->Refresh();
    }
  }
  return !due.empty();
}

}  // namespace yarl
