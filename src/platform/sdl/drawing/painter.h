#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/ports/display.h"

struct SDL_Renderer;

namespace yarl {

/// 0xAARRGGBB, its colours already multiplied by its opacity, so that filtering drags no dark
/// fringe out of the transparent surroundings.
using Pixel = std::uint32_t;

constexpr Pixel PackPixel(unsigned red, unsigned green, unsigned blue, unsigned alpha) {
  return alpha << 24U | red << 16U | green << 8U | blue;
}

/// Pixels that one painter can draw from.
class Sheet {
 public:
  explicit Sheet(glm::ivec2 size) : size_(size) {}
  virtual ~Sheet() = default;

  glm::ivec2 size() const { return size_; }
  std::size_t Bytes() const { return sizeof(Pixel) * size_.x * size_.y; }
  /// From fractions of the picture, y up, to fractions of the sheet, y down.
  static Vec2 Locate(Vec2 source) { return {source.x, 1 - source.y}; }
  /// Whole rows, counted from the top.
  virtual void Write(int firstRow, std::span<const Pixel> rows) = 0;
  /// Frees what it can of the rows above that one, which are not drawn again.
  virtual void Forget(int /*firstKept*/) {}

  bool opaque = false;

 private:
  glm::ivec2 size_;
};

/// Puts filtered, tinted patches on a renderer's output. Its screen is that output, in pixels from
/// the top left.
class Painter {
 public:
  virtual ~Painter() = default;

  virtual std::unique_ptr<Sheet> NewSheet(glm::ivec2 size) = 0;
  virtual void Begin(glm::ivec2 outputSize, Colour background) = 0;
  /// In whole pixels.
  virtual void SetClip(Rect area) = 0;
  /// Without a sheet, the patches are plain tint.
  virtual void Paint(const Sheet* sheet, std::span<const Patch> patches, const Brush& brush) = 0;
  virtual void End() = 0;
};

/// Leaves the work to the renderer. Null if that cannot blend as a painter must.
std::unique_ptr<Painter> MakeAcceleratedPainter(SDL_Renderer& renderer);
/// Works the same picture out itself, since SDL's software renderer neither filters nor places
/// anything between pixels.
std::unique_ptr<Painter> MakeSoftwarePainter(SDL_Renderer& renderer);

}  // namespace yarl
