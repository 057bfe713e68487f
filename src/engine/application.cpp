/*
 * Runs the game frame by frame for the one live instance, which static calls reach through
 * `current`. Each step moves the clock, hands on input, replies and native messages, runs the
 * world's starts, frames, routines and tweens, and leaves sweeping and scene changes to the end.
 * Quitting only records a status for the caller that steps; the real shutdown is in the
 * destructor.
 */
#include "engine/application.h"

#include <chrono>
#include <cstdlib>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/motion/ambient.h"
#include "engine/motion/tween.h"
#include "engine/storage/stores.h"
#include "engine/system/input.h"
#include "engine/ui/drawing.h"
#include "engine/ui/pointer.h"

namespace yarl {
namespace {

Application* current = nullptr;

/// Requests go with the objects that sent them, and the quit hooks send some, such as the last
/// save's upload. A server that is slow to answer does not hold the quit up for long.
void LetRequestsEnd(HttpClient& http) {
  using Clock = std::chrono::steady_clock;
  constexpr auto kPatience = std::chrono::seconds(2);
  const auto end = Clock::now() + kPatience;
  // Rounded up, because a remainder of 0.4 ms would otherwise become a wait of 0 and the loop
  // would spin until the deadline.
  for (auto now = Clock::now(); http.IsBusy() && now < end; now = Clock::now()) {
    http.Poll(std::chrono::ceil<std::chrono::milliseconds>(end - now));
  }
}

}  // namespace

Ports& Ports::Current() { return Application::Current().ports(); }

Application::Application(LaunchSettings settings, Ports ports)
    : settings_(std::move(settings)), ports_(std::move(ports)), lock_(settings_.profile) {
  // A throw here skips the destructor, so the running application keeps its place in `current`.
  if (current) throw std::logic_error("an application is running already");
  current = this;
  Log::SetVerbose(settings_.verbose);
  Random::Seed(settings_.seed);
  Scenes::OnLoaded().Subscribe([this](auto&) { ports_.display->ReleaseDrawn(); }).Detach();
  detail::SetSceneList(settings_.scenes);
  if (!settings_.scenes.empty()) Scenes::Load(0);
  ChangeScene();
}

Application::~Application() {
  World& world = World::Current();
  world.AnnounceQuit();
  LetRequestsEnd(*ports_.http);
  // Objects go before the save, so that preferences written by their last hooks are kept, and
  // `current` is cleared last because those hooks may still ask for it.
  world.Empty(world.scene());
  world.Empty(world.kept());
  Preferences::Save();
  EndRun();
  current = nullptr;
}

Application& Application::Current() {
  if (!current) throw std::logic_error("no application is running");
  return *current;
}

void Application::Quit(int status) {
  auto& exitStatus = Current().exitStatus_;
  // Success gives way to an error, but the first error stays: 0, then 3, then 1 ends as 3.
  if (exitStatus.value_or(0) == 0) exitStatus = status;
}

void Application::Step(Drawing drawing) {
  World& world = World::Current();
  Time::Advance(ports_.clock->NextFrame());
  Input::BeginFrame();
  for (const InputEvent& event : ports_.input->Poll()) Guarded([&] { Handle(event); });
  Guarded([] { Pointer::Current().EndInput(); });
  ports_.http->Poll({});
  for (const NativeMessage& message : ports_.native->TakeMessages()) {
    world.Deliver(message.objectName, message.method, message.text);
  }
  world.RunStarts();
  world.RunFrames();
  detail::StepRoutines();
  Tween::StepAll();
  world.RunGui(*ports_.gui);
  ports_.gui->EndFrame();
  if (drawing == Drawing::draw) Draw();
  world.Sweep();
  ChangeScene();
}

void Application::Draw() {
  Ambient::PoseAll();
  DrawCanvases(*ports_.display);
  ports_.gui->Draw();
  ports_.display->Present();
}

void Application::Handle(const InputEvent& event) {
  if (std::holds_alternative<QuitEvent>(event)) return Quit();
  if (const auto* pause = std::get_if<PauseEvent>(&event)) return SetPaused(pause->paused);
  // A touch that the GUI takes reaches neither `Input` nor `Pointer`.
  if (const auto* touch = std::get_if<TouchEvent>(&event); touch && ports_.gui->Takes(*touch)) {
    return;
  }
  Input::Record(event);
  Pointer::Current().Handle(event);
}

void Application::SetPaused(bool paused) {
  // A repeated pause or resume announces nothing and saves nothing.
  if (std::exchange(paused_, paused) == paused) return;
  World::Current().AnnouncePause(paused);
  if (paused) Preferences::Save();
}

void Application::ChangeScene() {
  try {
    detail::StepScenes();
  } catch (const std::exception& failure) {
    // Half a scene cannot be played.
    Log::Exception(failure);
    Quit(EXIT_FAILURE);
  }
}

}  // namespace yarl
