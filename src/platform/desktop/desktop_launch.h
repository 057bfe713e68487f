#pragma once

#include <memory>

#include "engine/application.h"
#include "platform/desktop/options.h"
#include "platform/sdl/sdl_display.h"

// What the game and the tools that run it without a window have in common.
namespace yarl {

/// Makes the profile folder, and throws when another copy of the game is using it.
LaunchSettings DesktopSettings(const Options& options, std::vector<SceneDefinition> scenes,
                               std::uint64_t seed);

/// Leaves the clock, the device, the input and the sound to the caller.
Ports DesktopPorts(const Options& options, std::unique_ptr<SdlDisplay> display);

}  // namespace yarl
