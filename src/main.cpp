/*
 * Reads the command line, then opens a window and steps the game in it until the game has an exit
 * status, which becomes the program's own.
 */
#include <cstdlib>
#include <random>

#include "engine/application.h"
#include "engine/core/log.h"
#include "platform/desktop/command_line.h"
#include "platform/desktop/desktop_launch.h"
#include "platform/desktop/real_clock.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sdl_window.h"
#include "scenes/scene_list.h"

namespace yarl {
namespace {

Ports WindowedPorts(const Options& options, const SdlWindow& window) {
  Ports ports =
      DesktopPorts(options, std::make_unique<SdlDisplay>(window.renderer(), options.size));
  ports.input = std::make_unique<SdlInput>(window, options.size);
  ports.device = std::make_unique<SdlDevice>(options);
  ports.sound = OpenSoundDevice();
  ports.clock = std::make_unique<RealClock>();
  return ports;
}

int Play(const Options& options) {
  LaunchSettings settings = DesktopSettings(options, SceneList(), std::random_device()());
  // Declared before the game and so destroyed after it, because the game's display and input are
  // built on this window.
  SdlWindow window("Yarlstead", options.size);
  Application game(std::move(settings), WindowedPorts(options, window));
  window.SetIcon("pictures/app/icon.png");
  // Tests whether there is a status, not its value, so a status of 0 ends the loop too.
  while (!game.exitStatus()) {
    game.Step(game.IsPaused() ? Application::Drawing::skip : Application::Drawing::draw);
  }
  return game.exitStatus().value();
}

}  // namespace
}  // namespace yarl

int main(int argc, char** argv) {
  return yarl::ExitStatusOf([&] {
    yarl::CommandLine commandLine("yarlstead",
                                  "Build and defend a settlement by a northern fjord.");
    // A status from parsing, 0 included, ends the program before Play opens a window.
    if (const auto status = commandLine.Parse(argc, argv)) return *status;
    return yarl::Play(commandLine.options());
  });
}
