#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/core/geometry.h"
#include "platform/sdl/sdl_subsystem.h"

namespace yarl {

/// The game's resizable window and its renderer.
class SdlWindow {
 public:
  /// Throws when there is no display to show it on.
  SdlWindow(const std::string& title, glm::ivec2 size);

  /// `file` names a packaged picture.
  void SetIcon(const std::string& file);

  /// In the units of mouse positions, which are not pixels on a dense display.
  Vec2 Size() const;
  SDL_Renderer& renderer() const { return *renderer_; }

 private:
  void StartVideo();

  std::optional<SdlSubsystem> video_;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, &SDL_DestroyWindow};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer_{nullptr,
                                                                          &SDL_DestroyRenderer};
};

}  // namespace yarl
