#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/geometry.h"

namespace yarl {

/// A rectangle and the part of a picture that fills it. Both are given by their corners, so that
/// neighbours share their edges exactly.
struct Patch {
  Vec2 min;
  Vec2 max;
  /// Fractions of the picture, from its bottom left.
  Vec2 sourceMin{0};
  Vec2 sourceMax{1};
};

/// Where and how something is put on the screen.
struct Brush {
  /// To pixels from the bottom left.
  Affine toScreen;
  Colour tint;
  bool additive = false;
  /// Upright on a screen canvas at its usual scale, where sharpness counts for more than smooth
  /// movement.
  bool atRest = false;
};

/// Part of a line of text, in one colour. Its baseline starts at the origin.
struct TextRun {
  std::string_view font;
  std::string_view text;
  float size = 0;
  Colour colour;
  float outline = 0;
  Colour outlineColour;
};

/// Where frames go. This base has a size, guesses the width of text and shows nothing.
class Display {
 public:
  explicit Display(glm::ivec2 size = {1280, 720}) : size_(size) {}
  virtual ~Display() = default;

  /// The game's screen in pixels. It stays as launched, whatever becomes of the window.
  glm::ivec2 size() const { return size_; }

  /// In multiples of the font size.
  virtual float TextWidth(std::string_view font, std::string_view text);
  /// How many runs of text have been turned into pixels so far.
  virtual std::int64_t TextsRasterised() const { return 0; }

  /// See `Quality`.
  virtual void SetQuality(int /*level*/, int /*textureLimit*/) {}
  virtual void Preload(std::string_view /*picture*/) {}
  virtual void PreloadWhenIdle(std::string_view picture) { Preload(picture); }
  /// Frees what was drawn so far; what was only preloaded stays.
  virtual void ReleaseDrawn() {}

  virtual void BeginFrame(Colour /*background*/) {}
  /// Keeps what follows inside a rectangle of the screen.
  virtual void SetClip(Rect /*area*/) {}
  virtual void DrawFill(Rect /*area*/, const Brush& /*brush*/) {}
  /// The first patch tells how large the picture is shown.
  virtual void DrawPicture(std::string_view /*picture*/, std::span<const Patch> /*patches*/,
                           const Brush& /*brush*/) {}
  virtual void DrawText(const TextRun& /*run*/, const Brush& /*brush*/) {}
  /// Debug pages may draw between this and `Present`.
  virtual void EndFrame() {}
  virtual void Present() {}

 private:
  glm::ivec2 size_;
};

}  // namespace yarl
