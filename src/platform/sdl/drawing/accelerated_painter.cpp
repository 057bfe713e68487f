#include <cmath>
#include <optional>
#include <vector>

#include "platform/sdl/drawing/painter.h"
#include "platform/sdl/drawing/texture.h"

namespace yarl {
namespace {

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Some rows of a sheet. Its texture also holds the row on either side, for filtering to blend
/// with.
struct Band {
  Texture texture;
  /// In rows of the sheet; an end is the row after the last.
  int top;
  int end;
  int textureTop;
  int textureEnd;
};

/// A large sheet is made of bands, each allocated when it is first written: all at once, that can
/// take a software renderer many frames' time.
class TextureSheet final : public Sheet {
 public:
  TextureSheet(SDL_Renderer& renderer, glm::ivec2 size) : Sheet(size), renderer_(renderer) {}

  std::span<const Band> bands() const { return bands_; }

  void Forget(int firstKept) override {
    for (Band& band : bands_) {
      if (band.end <= firstKept) band.texture.reset();
    }
  }

  void Write(int firstRow, std::span<const Pixel> rows) override {
    const int width = size().x;
    const int end = firstRow + static_cast<int>(rows.size()) / width;
    while (BandedRows() < std::min(end + 1, size().y)) AddBand();
    for (const Band& band : bands_) {
      const int from = std::max(firstRow, band.textureTop);
      const SDL_Rect area{0, from - band.textureTop, width, std::min(end, band.textureEnd) - from};
      if (area.h <= 0) continue;
      const Pixel& first = rows[static_cast<std::size_t>(from - firstRow) * width];
      SDL_UpdateTexture(band.texture.get(), &area, &first, width * int{sizeof(Pixel)});
    }
  }

 private:
  int BandedRows() const { return bands_.empty() ? 0 : bands_.back().end; }

  void AddBand() {
    constexpr int kMostPixels = 1 << 19;
    const int top = BandedRows();
    const int end = std::min(top + kMostPixels / size().x, size().y);
    const int textureTop = std::max(top - 1, 0);
    const int textureEnd = std::min(end + 1, size().y);
    Texture texture = MakeTexture(renderer_, {size().x, textureEnd - textureTop});
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    bands_.push_back({std::move(texture), top, end, textureTop, textureEnd});
  }

  SDL_Renderer& renderer_;
  std::vector<Band> bands_;
};

/// The part of the patch that lies in the band, with its source in fractions of the band's texture.
std::optional<Patch> PartIn(const Band& band, int sheetHeight, Patch patch) {
  if (band.end - band.top == sheetHeight) return patch;
  const Patch whole = patch;
  const auto rowOf = [=](Vec2 source) {
    return Sheet::Locate(source).y * static_cast<float>(sheetHeight);
  };
  const auto cut = [&](Vec2& place, Vec2& source) {
    const float row =
        std::clamp(rowOf(source), static_cast<float>(band.top), static_cast<float>(band.end));
    const float share =
        (row - rowOf(whole.sourceMin)) / (rowOf(whole.sourceMax) - rowOf(whole.sourceMin));
    place.y = std::lerp(whole.min.y, whole.max.y, share);
    source.y = (static_cast<float>(band.textureEnd) - row) /
               static_cast<float>(band.textureEnd - band.textureTop);
  };
  cut(patch.min, patch.sourceMin);
  cut(patch.max, patch.sourceMax);
  return patch.sourceMin.y == patch.sourceMax.y ? std::nullopt : std::optional(patch);
}

class AcceleratedPainter final : public Painter {
 public:
  explicit AcceleratedPainter(SDL_Renderer& renderer) : renderer_(renderer) {}

  std::unique_ptr<Sheet> NewSheet(glm::ivec2 size) override {
    return std::make_unique<TextureSheet>(renderer_, size);
  }

  void Begin(glm::ivec2 outputSize, Colour background) override {
    output_ = {{0, 0}, outputSize};
    const SDL_Color colour = ToMultiplier(background.WithAlpha(1));
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(&renderer_);
  }

  void SetClip(Rect area) override {
    const glm::ivec2 origin = area.origin;
    const glm::ivec2 size = area.size;
    const SDL_Rect clip{origin.x, origin.y, size.x, size.y};
    SDL_RenderSetClipRect(&renderer_, area == output_ ? nullptr : &clip);
  }

  void Paint(const Sheet* sheet, std::span<const Patch> patches, const Brush& brush) override {
    const SDL_Color colour = ToMultiplier(brush.tint, brush.additive);
    const bool covers = colour.a == SDL_ALPHA_OPAQUE && (!sheet || sheet->opaque);
    const SDL_BlendMode blending = covers ? SDL_BLENDMODE_NONE : PremultipliedBlending();
    if (!sheet) {
      for (const Patch& patch : patches) AddTriangles(patch, brush.toScreen, colour);
      SDL_SetRenderDrawBlendMode(&renderer_, blending);
      return DrawTriangles(nullptr);
    }
    for (const Band& band : static_cast<const TextureSheet*>(sheet)->bands()) {
      if (!band.texture) continue;
      for (const Patch& patch : patches) {
        if (const auto part = PartIn(band, sheet->size().y, patch))
          AddTriangles(*part, brush.toScreen, colour);
      }
      SDL_SetTextureBlendMode(band.texture.get(), blending);
      DrawTriangles(band.texture.get());
    }
  }

  void End() override { SetClip(output_); }

 private:
  void AddTriangles(const Patch& patch, const Affine& toScreen, SDL_Color colour) {
    for (const unsigned corner : {0U, 1U, 2U, 2U, 1U, 3U}) {
      const auto pick = [=](Vec2 min, Vec2 max) {
        return Vec2((corner & 1U) != 0 ? max.x : min.x, (corner & 2U) != 0 ? max.y : min.y);
      };
      const Vec2 place = toScreen * pick(patch.min, patch.max);
      const Vec2 source = Sheet::Locate(pick(patch.sourceMin, patch.sourceMax));
      vertices_.push_back({{place.x, place.y}, colour, {source.x, source.y}});
    }
  }

  void DrawTriangles(SDL_Texture* texture) {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
    vertices_.clear();
  }

  SDL_Renderer& renderer_;
  Rect output_;
  std::vector<SDL_Vertex> vertices_;
};

}  // namespace

std::unique_ptr<Painter> MakeAcceleratedPainter(SDL_Renderer& renderer) {
  if (SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlending()) != 0) return nullptr;
  return std::make_unique<AcceleratedPainter>(renderer);
}

}  // namespace yarl
