#pragma once

#include <filesystem>
#include <memory>

#include "engine/ports/display.h"

struct SDL_Renderer;

namespace yarl {

/// Draws frames with an SDL renderer, at the real resolution of its output and letterboxed. It
/// leaves the renderer's viewport, scale and logical size alone.
class SdlDisplay : public Display {
 public:
  /// The renderer must outlive the display.
  SdlDisplay(SDL_Renderer& renderer, glm::ivec2 size);
  /// Without a window: frames go to memory, and nothing is loaded until one is drawn.
  explicit SdlDisplay(glm::ivec2 size);
  ~SdlDisplay() override;

  /// The place of the game's screen within an output of that size, from its top left.
  static Rect Letterbox(Vec2 screen, Vec2 output);

  /// For debug pages to draw with.
  SDL_Renderer& renderer();
  /// Writes the frame that was drawn last; a window's is gone once presented. Throws on failure.
  void SavePng(const std::filesystem::path& file);
  /// What the pictures that are loaded take up.
  std::size_t PictureBytes() const;

  float TextWidth(std::string_view font, std::string_view text) override;
  std::int64_t TextsRasterised() const override;

  void SetQuality(int level, int textureLimit) override;
  void Preload(std::string_view picture) override;
  void PreloadWhenIdle(std::string_view picture) override;
  void ReleaseDrawn() override;

  void BeginFrame(Colour background) override;
  void SetClip(Rect area) override;
  void DrawFill(Rect area, const Brush& brush) override;
  void DrawPicture(std::string_view picture, std::span<const Patch> patches,
                   const Brush& brush) override;
  void DrawText(const TextRun& run, const Brush& brush) override;
  void EndFrame() override;
  void Present() override;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace yarl
