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

class TextureSheet final : public Sheet {
 public:
  TextureSheet(SDL_Renderer& renderer, glm::ivec2 size)
      : Sheet(size), texture_(MakeTexture(renderer, size)) {
    SDL_SetTextureScaleMode(texture(), SDL_ScaleModeLinear);
  }

  SDL_Texture* texture() const { return texture_.get(); }

  void Write(int firstRow, std::span<const Pixel> rows) override {
    const SDL_Rect area{0, firstRow, size().x, static_cast<int>(rows.size()) / size().x};
    SDL_UpdateTexture(texture(), &area, rows.data(), size().x * int{sizeof(Pixel)});
  }

 private:
  Texture texture_;
};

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
    vertices_.clear();
    for (const Patch& patch : patches) AddTriangles(patch, brush.toScreen, colour);
    const bool covers = colour.a == SDL_ALPHA_OPAQUE && (!sheet || sheet->opaque);
    const SDL_BlendMode blending = covers ? SDL_BLENDMODE_NONE : PremultipliedBlending();
    SDL_Texture* texture = sheet ? static_cast<const TextureSheet*>(sheet)->texture() : nullptr;
    if (texture) {
      SDL_SetTextureBlendMode(texture, blending);
    } else {
      SDL_SetRenderDrawBlendMode(&renderer_, blending);
    }
    SDL_RenderGeometry(&renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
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
