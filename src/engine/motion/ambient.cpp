/*
 * Lists created ambients by reference, without owning them, and poses the live ones from the game
 * clock.
 */
#include "engine/motion/ambient.h"

#include "engine/core/per_run.h"

namespace yarl {
namespace {

PerRun<std::vector<Ref<Ambient>>> created;

}  // namespace

void Ambient::PoseAll() {
  const double seconds = static_cast<double>(Time::Now(Timeline::game)) / kTicksPerSecond;
  for (const auto& ambient : *created) {
    if (ambient && ambient->IsLive()) Guarded([&] { ambient->pose_(seconds); });
  }
}

void Ambient::OnCreate() {
  // References whose target is gone equal null.
  std::erase(*created, nullptr);
  created->emplace_back(*this);
}

}  // namespace yarl
