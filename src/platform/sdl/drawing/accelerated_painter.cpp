#include <cmath>
#include <optional>
#include <vector>

#include <glm/vector_relational.hpp>

#include "platform/sdl/drawing/painter.h"
#include "platform/sdl/drawing/shelf_packer.h"
#include "platform/sdl/drawing/texture.h"

namespace yarl {
namespace {

SDL_BlendMode PremultipliedBlending() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Draws that wait to be handed to the renderer together, for as long as they take the same texture
/// the same way: each hand-over costs a software renderer about as much as ten thousand pixels.
class Batch {
 public:
  explicit Batch(SDL_Renderer& renderer) : renderer_(renderer) {}

  /// Null for plain tint.
  void Use(SDL_Texture* texture, SDL_BlendMode blending) {
    if (texture == texture_ && blending == blending_) return;
    Flush();
    texture_ = texture;
    blending_ = blending;
  }

  /// With its source in fractions of the texture, y down, given by `toTexture`.
  void Add(const Patch& patch, const Affine& toScreen, SDL_Color colour, const auto& toTexture) {
    for (const unsigned corner : {0U, 1U, 2U, 2U, 1U, 3U}) {
      const auto pick = [=](Vec2 min, Vec2 max) {
        return Vec2((corner & 1U) != 0 ? max.x : min.x, (corner & 2U) != 0 ? max.y : min.y);
      };
      const Vec2 place = toScreen * pick(patch.min, patch.max);
      const Vec2 source = toTexture(Sheet::Locate(pick(patch.sourceMin, patch.sourceMax)));
      vertices_.push_back({{place.x, place.y}, colour, {source.x, source.y}});
    }
  }

  /// Hands over what waits if it draws from that texture, which is about to change or go.
  void FlushIfUsing(const SDL_Texture* texture) {
    if (texture == texture_) Flush();
  }

  void Flush() {
    if (vertices_.empty()) return;
    if (texture_) {
      SDL_SetTextureBlendMode(texture_, blending_);
    } else {
      SDL_SetRenderDrawBlendMode(&renderer_, blending_);
    }
    SDL_RenderGeometry(&renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       nullptr, 0);
    vertices_.clear();
  }

 private:
  SDL_Renderer& renderer_;
  SDL_Texture* texture_ = nullptr;
  SDL_BlendMode blending_ = SDL_BLENDMODE_NONE;
  std::vector<SDL_Vertex> vertices_;
};

/// A sheet that adds its patches to the batch with their sources where its pixels lie.
class PaintedSheet : public Sheet {
 public:
  explicit PaintedSheet(glm::ivec2 size) : Sheet(size) {}
  virtual void Paint(std::span<const Patch> patches, const Affine& toScreen, SDL_Color colour,
                     SDL_BlendMode blending) const = 0;
};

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

/// A large sheet, in textures of its own. It is made of bands, each allocated when it is first
/// written: all at once, that can take a software renderer many frames' time.
class BandedSheet final : public PaintedSheet {
 public:
  BandedSheet(SDL_Renderer& renderer, Batch& batch, glm::ivec2 size)
      : PaintedSheet(size), renderer_(renderer), batch_(batch) {}
  BandedSheet(const BandedSheet&) = delete;
  BandedSheet& operator=(const BandedSheet&) = delete;
  ~BandedSheet() override {
    for (const Band& band : bands_) batch_.FlushIfUsing(band.texture.get());
  }

  void Paint(std::span<const Patch> patches, const Affine& toScreen, SDL_Color colour,
             SDL_BlendMode blending) const override {
    for (const Band& band : bands_) {
      if (!band.texture) continue;
      batch_.Use(band.texture.get(), blending);
      for (const Patch& patch : patches) {
        if (const auto part = PartIn(band, size().y, patch)) {
          // The band's rows are already in place.
          batch_.Add(*part, toScreen, colour, [](Vec2 source) { return source; });
        }
      }
    }
  }

  void Forget(int firstKept) override {
    for (Band& band : bands_) {
      if (band.end > firstKept) continue;
      batch_.FlushIfUsing(band.texture.get());
      band.texture.reset();
    }
  }

  void Write(int firstRow, std::span<const Pixel> rows) override {
    for (const Band& band : bands_) batch_.FlushIfUsing(band.texture.get());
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
  Batch& batch_;
  std::vector<Band> bands_;
};

/// Textures that many small sheets share, so that they can be drawn in one batch.
class Atlas {
 public:
  /// Each place has a border of one pixel around its sheet, a copy of the sheet's edge, so that
  /// filtering at the edge blends with the sheet's own pixels as it does in a texture of its own.
  static constexpr int kBorder = 1;
  /// The first page is large enough for what a scene shows at once. Those after it are smaller:
  /// they take what windows and zooming add for a while, and go when they empty.
  static constexpr glm::ivec2 kFirstPageSize{2048, 1024};
  static constexpr glm::ivec2 kPageSize{1024, 1024};
  /// With its border: the height of a class of rows.
  static constexpr int kLargestSide = 256;

  struct Page {
    explicit Page(Texture made, glm::ivec2 pageSize)
        : texture(std::move(made)), size(pageSize), packer(pageSize, 2 * kLargestSide) {}

    Texture texture;
    glm::ivec2 size;
    ShelfPacker packer;
  };
  struct Place {
    Page* page;
    glm::ivec2 corner;
  };

  Atlas(SDL_Renderer& renderer, Batch& batch) : renderer_(renderer), batch_(batch) {}

  static bool Takes(glm::ivec2 size) {
    return glm::all(glm::lessThanEqual(size + 2 * kBorder, glm::ivec2(kLargestSide)));
  }

  Batch& batch() { return batch_; }

  Place Take(glm::ivec2 size) {
    const glm::ivec2 bordered = size + 2 * kBorder;
    for (const auto& page : pages_) {
      if (const auto corner = page->packer.Place(bordered)) return {page.get(), *corner};
    }
    const glm::ivec2 pageSize = pages_.empty() ? kFirstPageSize : kPageSize;
    Texture texture = MakeTexture(renderer_, pageSize);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Page& page = *pages_.emplace_back(std::make_unique<Page>(std::move(texture), pageSize));
    return {&page, page.packer.Place(bordered).value()};
  }

  /// A page that empties goes, but for the first, which the next small sheet would only make anew.
  /// Draws that still wait may go on using the place given back: its pixels stay until the place
  /// is written again, which hands them over first.
  void Give(const Place& place, glm::ivec2 size) {
    place.page->packer.Free(place.corner, size + 2 * kBorder);
    if (!place.page->packer.empty() || place.page == pages_.front().get()) return;
    batch_.FlushIfUsing(place.page->texture.get());
    std::erase_if(pages_, [&](const auto& page) { return page.get() == place.page; });
  }

 private:
  SDL_Renderer& renderer_;
  Batch& batch_;
  std::vector<std::unique_ptr<Page>> pages_;
};

/// A small sheet, in a place of a texture that it shares.
class AtlasSheet final : public PaintedSheet {
 public:
  AtlasSheet(Atlas& atlas, glm::ivec2 size)
      : PaintedSheet(size), atlas_(atlas), place_(atlas.Take(size)) {}
  AtlasSheet(const AtlasSheet&) = delete;
  AtlasSheet& operator=(const AtlasSheet&) = delete;
  ~AtlasSheet() override { atlas_.Give(place_, size()); }

  void Paint(std::span<const Patch> patches, const Affine& toScreen, SDL_Color colour,
             SDL_BlendMode blending) const override {
    Batch& batch = atlas_.batch();
    batch.Use(place_.page->texture.get(), blending);
    const Vec2 pageSize = place_.page->size;
    const Vec2 origin = Vec2(place_.corner + Atlas::kBorder) / pageSize;
    const Vec2 scale = Vec2(size()) / pageSize;
    for (const Patch& patch : patches) {
      batch.Add(patch, toScreen, colour, [=](Vec2 source) { return origin + source * scale; });
    }
  }

  /// With the border above the first row and below the last.
  void Write(int firstRow, std::span<const Pixel> rows) override {
    atlas_.batch().FlushIfUsing(place_.page->texture.get());
    const int width = size().x;
    const int end = firstRow + static_cast<int>(rows.size()) / width;
    std::vector<Pixel> bordered;
    const auto add = [&](int row) {
      const auto pixels = rows.subspan(static_cast<std::size_t>(row - firstRow) * width, width);
      bordered.push_back(pixels.front());
      bordered.insert(bordered.end(), pixels.begin(), pixels.end());
      bordered.push_back(pixels.back());
    };
    if (firstRow == 0) add(0);
    for (int row = firstRow; row < end; ++row) add(row);
    if (end == size().y) add(end - 1);
    const int borderedWidth = width + 2 * Atlas::kBorder;
    const SDL_Rect area{place_.corner.x, place_.corner.y + firstRow + (firstRow == 0 ? 0 : 1),
                        borderedWidth, static_cast<int>(bordered.size()) / borderedWidth};
    SDL_UpdateTexture(place_.page->texture.get(), &area, bordered.data(),
                      borderedWidth * int{sizeof(Pixel)});
  }

 private:
  Atlas& atlas_;
  Atlas::Place place_;
};

class AcceleratedPainter final : public Painter {
 public:
  explicit AcceleratedPainter(SDL_Renderer& renderer) : renderer_(renderer) {}

  std::unique_ptr<Sheet> NewSheet(glm::ivec2 size) override {
    if (Atlas::Takes(size)) return std::make_unique<AtlasSheet>(atlas_, size);
    return std::make_unique<BandedSheet>(renderer_, batch_, size);
  }

  void Begin(glm::ivec2 outputSize, Colour background) override {
    output_ = {{0, 0}, outputSize};
    const SDL_Color colour = ToMultiplier(background.WithAlpha(1));
    SDL_SetRenderDrawColor(&renderer_, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderClear(&renderer_);
  }

  void SetClip(Rect area) override {
    batch_.Flush();
    const glm::ivec2 origin = area.origin;
    const glm::ivec2 size = area.size;
    const SDL_Rect clip{origin.x, origin.y, size.x, size.y};
    SDL_RenderSetClipRect(&renderer_, area == output_ ? nullptr : &clip);
  }

  void Paint(const Sheet* sheet, std::span<const Patch> patches, const Brush& brush) override {
    const SDL_Color colour = ToMultiplier(brush.tint, brush.additive);
    const bool covers = colour.a == SDL_ALPHA_OPAQUE && (!sheet || sheet->opaque);
    const SDL_BlendMode blending = covers ? SDL_BLENDMODE_NONE : PremultipliedBlending();
    if (sheet) {
      return static_cast<const PaintedSheet*>(sheet)->Paint(patches, brush.toScreen, colour,
                                                            blending);
    }
    batch_.Use(nullptr, blending);
    for (const Patch& patch : patches) {
      batch_.Add(patch, brush.toScreen, colour, [](Vec2 source) { return source; });
    }
  }

  void End() override { SetClip(output_); }

 private:
  SDL_Renderer& renderer_;
  Rect output_;
  Batch batch_{renderer_};
  Atlas atlas_{renderer_, batch_};
};

}  // namespace

std::unique_ptr<Painter> MakeAcceleratedPainter(SDL_Renderer& renderer) {
  if (SDL_SetRenderDrawBlendMode(&renderer, PremultipliedBlending()) != 0) return nullptr;
  return std::make_unique<AcceleratedPainter>(renderer);
}

}  // namespace yarl
