#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <SDL.h>
#include <imgui.h>

#include "engine/core/geometry.h"
#include "platform/sdl/drawing/texture.h"

namespace yarl {

/// The Dear ImGui context with its fonts and images, and the painting of its frames. The packaged
/// library has no back end for SDL's renderer. Textures are made only once a frame is painted.
class ImGuiSession {
 public:
  /// Throws when the game's font is missing.
  explicit ImGuiSession(Vec2 screen);

  void NewFrame(Vec2 pointer, bool down);

  /// Latin and Cyrillic. A new size is baked before the next frame; until then another stands in.
  ImFont* Font(int size);
  /// The PNG that a text resource holds.
  ImTextureID Image(std::string_view resource);

  /// Paints the frame that was rendered last over the game's screen.
  void Paint(SDL_Renderer& renderer);

 private:
  /// What an `ImTextureID` points at.
  struct Sheet {
    /// Empty for the fonts.
    std::string resource;
    Texture texture{nullptr, &SDL_DestroyTexture};
  };

  void BakeFonts();
  static SDL_Texture* TextureOf(Sheet& sheet, SDL_Renderer& renderer);
  static void Paint(const ImDrawList& list, SDL_Renderer& renderer, Vec2 offset, Vec2 scale);

  Vec2 screen_;
  std::string fontFile_;
  std::unique_ptr<ImGuiContext, decltype(&ImGui::DestroyContext)> context_;
  /// By size; null until baked.
  std::map<int, ImFont*> fonts_{{24, nullptr}};
  Sheet fontSheet_;
  std::map<std::string, Sheet, std::less<>> images_;
};

}  // namespace yarl
