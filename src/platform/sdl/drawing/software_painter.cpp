/*
 * Draws patches in main memory and hands the finished frame to SDL as one texture. `Begin` fills
 * the frame with the background and resets the clip, `Paint` blends patches over it in the order
 * given, and `End` uploads and copies it to the renderer. For each screen pixel, `PaintPatch` maps
 * the centre back into the patch, samples the sheet there, tints the result and lays it over the
 * frame. Pixels hold colour already multiplied by opacity, which is what the blending in `Over`
 * relies on.
 */
#include <vector>

#include <glm/common.hpp>

#include "platform/sdl/drawing/painter.h"
#include "platform/sdl/drawing/texture.h"

namespace yarl {
namespace {

/// Every other channel, so that one multiplication serves two.
constexpr Pixel kLanes = 0x00FF00FF;
constexpr Pixel kWhite = 0xFFFFFFFF;

/// `weight` runs from 0, for all of `a`, to 256.
Pixel Mix(Pixel a, Pixel b, unsigned weight) {
  // Half of 256 in each lane, to round. A lane reaches at most 255 * 256 + 128 = 65408, which fits
  // its 16 bits, so nothing carries into the next channel.
  constexpr Pixel kHalf = 0x00800080;
  const Pixel even = (a & kLanes) * (256 - weight) + (b & kLanes) * weight + kHalf;
  const Pixel odd = (a >> 8U & kLanes) * (256 - weight) + (b >> 8U & kLanes) * weight + kHalf;
  return (even >> 8U & kLanes) | (odd & ~kLanes);
}

// Adding 127 before dividing by 255 rounds to the nearest, and a multiplier of 255 leaves a
// channel as it was.
Pixel Multiply(Pixel pixel, SDL_Color by) {
  return PackPixel(((pixel >> 16U & 255U) * by.r + 127) / 255,
                   ((pixel >> 8U & 255U) * by.g + 127) / 255, ((pixel & 255U) * by.b + 127) / 255,
                   ((pixel >> 24U) * by.a + 127) / 255);
}

Pixel Over(Pixel top, Pixel bottom) {
  const unsigned alpha = top >> 24U;
  if (alpha == 255) return top;
  // Stretches opacity from 0..255 to 0..256, the range of a weight: 0 stays 0 and keeps the bottom
  // whole, 127 stays 127, 128 becomes 129.
  bottom = Mix(bottom, 0, alpha + alpha / 128);
  const auto add = [](Pixel a, Pixel b) {
    const Pixel sum = (a & kLanes) + (b & kLanes);
    // A lane that overflows sets its ninth bit, which is spread into 255 to cap it: 200 + 100 =
    // 300 has that bit, so the channel becomes 255.
    return (sum | (sum >> 8U & 0x00010001U) * 255) & kLanes;
  };
  return add(top, bottom) | add(top >> 8U, bottom >> 8U) << 8U;
}

class MemorySheet final : public Sheet {
 public:
  explicit MemorySheet(glm::ivec2 size)
      : Sheet(size), width_(size.x), height_(size.y), pixels_(Bytes() / sizeof(Pixel)) {}

  // Takes whole rows, packed without gaps, which must end within the sheet.
  void Write(int firstRow, std::span<const Pixel> rows) override {
    std::ranges::copy(rows, pixels_.begin() + std::ptrdiff_t{firstRow} * width_);
  }

  /// Between the four pixels around a point, which is given in 256ths of a pixel.
  Pixel Sample(int x, int y) const {
    // A pixel's centre lies 128 into it. So 320 becomes 192: three quarters of the way from pixel
    // 0 to pixel 1.
    x = std::clamp(x - 128, 0, (width_ - 1) * 256);
    y = std::clamp(y - 128, 0, (height_ - 1) * 256);
    const unsigned across = x % 256;
    const unsigned down = y % 256;
    const Pixel* upper = pixels_.data() + std::ptrdiff_t{y / 256} * width_ + x / 256;
    // At the last row or column the clamp leaves no remainder, so the neighbour is the pixel
    // itself and nothing past the edge is read.
    const Pixel* lower = down > 0 ? upper + width_ : upper;
    const int right = across > 0 ? 1 : 0;
    return Mix(Mix(*upper, upper[right], across), Mix(*lower, lower[right], across), down);
  }

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

class SoftwarePainter final : public Painter {
 public:
  explicit SoftwarePainter(SDL_Renderer& renderer) : renderer_(renderer) {}

  std::unique_ptr<Sheet> NewSheet(glm::ivec2 size) override {
    return std::make_unique<MemorySheet>(size);
  }

  void Begin(glm::ivec2 outputSize, Colour background) override {
    if (!texture_ || outputSize != size_) texture_ = MakeTexture(renderer_, outputSize);
    size_ = outputSize;
    clip_ = {{0, 0}, size_};
    frame_.assign(static_cast<std::size_t>(size_.x) * size_.y,
                  Multiply(kWhite, ToMultiplier(background.WithAlpha(1))));
  }

  // `Reach` bounds the pixels by this area alone, so it must lie within the output.
  void SetClip(Rect area) override { clip_ = area; }

  void Paint(const Sheet* sheet, std::span<const Patch> patches, const Brush& brush) override {
    for (const Patch& patch : patches) {
      // The cast holds only for sheets made by this painter's `NewSheet`; null paints plain white,
      // which the tint colours.
      PaintPatch(static_cast<const MemorySheet*>(sheet), patch, brush);
    }
  }

  void End() override {
    SDL_UpdateTexture(texture_.get(), nullptr, frame_.data(), size_.x * int{sizeof(Pixel)});
    // Without blending the frame replaces what the renderer held.
    SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(&renderer_, texture_.get(), nullptr, nullptr);
  }

 private:
  /// The first pixel that the patch may touch, and the one past the last.
  std::pair<glm::ivec2, glm::ivec2> Reach(const Patch& patch, const Affine& toScreen) const {
    const Vec2 half = (patch.max - patch.min) / 2.f;
    const Vec2 centre = toScreen * (patch.min + half);
    // Half the box around the transformed patch. A 10 x 10 patch turned by 45 degrees gives 5 *
    // 0.707 twice, about 7.07 each way.
    const Vec2 radius = glm::abs(toScreen.xAxis * half.x) + glm::abs(toScreen.yAxis * half.y);
    return {glm::clamp(centre - radius, clip_.origin, clip_.Max()),
            glm::clamp(centre + radius + 1.f, clip_.origin, clip_.Max())};
  }

  /// A pixel belongs to the patch that holds its centre, so neighbours neither gape nor overlap.
  void PaintPatch(const MemorySheet* sheet, const Patch& patch, const Brush& brush) {
    const SDL_Color tint = ToMultiplier(brush.tint, brush.additive);
    // True unless all four multipliers are 255; worked out once so that untinted patches skip the
    // multiplication at every pixel.
    const bool tinted = Multiply(kWhite, tint) != kWhite;
    const Affine toLocal = brush.toScreen.Inverse();
    const auto texel = [=](Vec2 source) {
      // In 256ths of a sheet pixel, as `Sample` takes them; the added half makes the later cast to
      // int round.
      return sheet ? Sheet::Locate(source) * Vec2(sheet->size()) * 256.f + 0.5f : Vec2(0);
    };
    const Vec2 first = texel(patch.sourceMin);
    // Sheet distance for each local unit: 64 sheet pixels across a patch 32 wide give 64 * 256 /
    // 32 = 512, or two pixels a unit.
    const Vec2 pace = (texel(patch.sourceMax) - first) / (patch.max - patch.min);
    const auto [from, to] = Reach(patch, brush.toScreen);
    for (int y = from.y; y < to.y; ++y) {
      const Vec2 rowStart = toLocal * Vec2(0.5f, static_cast<float>(y) + 0.5f);
      Pixel* row = &frame_[static_cast<std::size_t>(y) * size_.x];
      for (int x = from.x; x < to.x; ++x) {
        // Multiplied out from column 0 instead of summed step by step, so that rounding errors do
        // not build up along the row.
        const float u = rowStart.x + toLocal.xAxis.x * static_cast<float>(x);
        const float v = rowStart.y + toLocal.xAxis.y * static_cast<float>(x);
        if (u < patch.min.x || u >= patch.max.x || v < patch.min.y || v >= patch.max.y) continue;
        const Pixel paint =
            sheet ? sheet->Sample(static_cast<int>(first.x + (u - patch.min.x) * pace.x),
                                  static_cast<int>(first.y + (v - patch.min.y) * pace.y))
                  : kWhite;
        // A zero pixel would leave the frame unchanged, so blending it is skipped.
        if (paint != 0) row[x] = Over(tinted ? Multiply(paint, tint) : paint, row[x]);
      }
    }
  }

  SDL_Renderer& renderer_;
  Texture texture_{nullptr, &SDL_DestroyTexture};
  glm::ivec2 size_;
  Rect clip_;
  std::vector<Pixel> frame_;
};

}  // namespace

std::unique_ptr<Painter> MakeSoftwarePainter(SDL_Renderer& renderer) {
  return std::make_unique<SoftwarePainter>(renderer);
}

}  // namespace yarl
