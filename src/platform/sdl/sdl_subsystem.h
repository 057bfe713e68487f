#pragma once

#include <stdexcept>

#include <SDL.h>

namespace yarl {

/// Keeps one of SDL's subsystems running. The last one to stop shuts SDL down.
class SdlSubsystem {
 public:
  /// Throws when it does not start.
  explicit SdlSubsystem(Uint32 flag) : flag_(flag) {
    if (SDL_InitSubSystem(flag) != 0) throw std::runtime_error(SDL_GetError());
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem() {
    SDL_QuitSubSystem(flag_);
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

 private:
  Uint32 flag_;
};

}  // namespace yarl
