/*
 * Places the game's screen, whose y axis points up, on an output of any size whose y axis points
 * down, and sends fills, pictures and text there through a painter. BeginFrame works out the
 * mapping, ages both caches and starts the painter, so it must come before any drawing; EndFrame
 * finishes the painter's work and Present shows it. Without a window, the same calls draw on a
 * surface in memory that is made when first needed.
 */
#include "platform/sdl/sdl_display.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <SDL_image.h>
#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "platform/sdl/drawing/picture_cache.h"
#include "platform/sdl/drawing/text_cache.h"
#include "platform/sdl/sdl_memory.h"

namespace yarl {
namespace {

Surface MakeSurface(glm::ivec2 size, SDL_PixelFormatEnum format) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, format);
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, &SDL_FreeSurface};
}

/// A renderer that works in software keeps its textures in this process, where pictures come and go
/// in blocks of hundreds of kilobytes. After the first such block is freed, the C library would map
/// only larger ones apart and keep what the others leave for reuse, which zooming seldom reuses; at
/// a fixed size, the memory of every picture that goes is handed back at once.
void HandBackFreedPictures() {
#if defined(__GLIBC__)
  // This is 128 KiB. Setting the threshold at all also stops glibc from raising it by itself, and
  // it holds for the whole process.
  constexpr int kMappedApart = 128 << 10;
  mallopt(M_MMAP_THRESHOLD, kMappedApart);
#endif
}

/// The part of the patch whose source lies between those heights.
std::optional<Patch> Between(const Patch& patch, float low, float high) {
  const float from = patch.sourceMin.y;
  const float to = patch.sourceMax.y;
  // A flipped patch has its source ends reversed, hence the min and max. A source without height
  // ends here too, which keeps the division below from being by zero.
  if (std::max(low, std::min(from, to)) >= std::min(high, std::max(from, to))) return std::nullopt;
  const auto place = [&](float source) {
    return std::lerp(patch.min.y, patch.max.y, (source - from) / (to - from));
  };
  Patch part = patch;
  part.sourceMin.y = std::clamp(from, low, high);
  part.sourceMax.y = std::clamp(to, low, high);
  // For a patch from 0 to 100 with source 0 to 1, the part from 0.25 up covers 25 to 100. Flipped,
  // it covers 0 to 75.
  part.min.y = place(part.sourceMin.y);
  part.max.y = place(part.sourceMax.y);
  return part;
}

glm::ivec2 OutputSize(SDL_Renderer& renderer) {
  glm::ivec2 size;
  SDL_GetRendererOutputSize(&renderer, &size.x, &size.y);
  // A window may have no extent, and the scale must not become zero.
  return glm::max(size, 1);
}

}  // namespace

// Members are destroyed from the last to the first: the caches with their sheets go before the
// painter, and the painter before a renderer in memory and its surface. Keep that order when
// adding one.
struct SdlDisplay::State {
  explicit State(SDL_Renderer* windowRenderer)
      : renderer(windowRenderer), pictures(windowRenderer != nullptr) {}

  Brush OnOutput(Brush brush) const {
    brush.toScreen = toOutput * brush.toScreen;
    return brush;
  }

  void MakePainter() {
    // The software painter is made only if the accelerated one is not to be had. Once there is a
    // painter, further calls do nothing.
    if (!painter) painter = MakeAcceleratedPainter(*renderer);
    if (!painter) painter = MakeSoftwarePainter(*renderer);
  }

  /// These two take the place of a window.
  Surface memory{nullptr, &SDL_FreeSurface};
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> memoryRenderer{
      nullptr, &SDL_DestroyRenderer};

  // Not owned here. It is the window's or memoryRenderer's, and null until a display without a
  // window first needs it.
  SDL_Renderer* renderer;
  std::unique_ptr<Painter> painter;
  PictureCache pictures;
  Fonts fonts;
  TextCache texts{fonts};
  Affine toOutput;
  Rect clip;
};

SdlDisplay::SdlDisplay(SDL_Renderer& renderer, glm::ivec2 size)
    : Display(size), state_(std::make_unique<State>(&renderer)) {
  HandBackFreedPictures();
  state_->MakePainter();
}

SdlDisplay::SdlDisplay(glm::ivec2 size) : Display(size), state_(std::make_unique<State>(nullptr)) {}
SdlDisplay::~SdlDisplay() = default;

Rect SdlDisplay::Letterbox(Vec2 screen, Vec2 output) {
  const Vec2 ratio = output / screen;
  // The smaller ratio makes the whole screen fit. A screen of 1280 by 720 on 1920 by 1200 becomes
  // 1920 by 1080, with 60 pixels free above and below.
  const Vec2 size = glm::max(glm::round(screen * std::min(ratio.x, ratio.y)), 1.f);
  return {glm::floor((output - size) / 2.f), size};
}

SDL_Renderer& SdlDisplay::renderer() {
  // The surface has the size of the game's screen, so such a display is drawn without scaling.
  if (!state_->renderer) {
    state_->memory = MakeSurface(size(), SDL_PIXELFORMAT_RGB888);
    state_->memoryRenderer.reset(SDL_CreateSoftwareRenderer(state_->memory.get()));
    if (!state_->memoryRenderer) throw std::runtime_error(SDL_GetError());
    state_->renderer = state_->memoryRenderer.get();
  }
  return *state_->renderer;
}

void SdlDisplay::SavePng(const std::filesystem::path& file) {
  const Surface shot = MakeSurface(OutputSize(renderer()), SDL_PIXELFORMAT_RGB24);
  // SDL does not promise what the back buffer holds after a present, so a window's frame must be
  // read before Present.
  if (SDL_RenderReadPixels(&renderer(), nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels,
                           shot->pitch) != 0 ||
      IMG_SavePNG(shot.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

std::size_t SdlDisplay::PictureBytes() const { return state_->pictures.Bytes(); }

float SdlDisplay::TextWidth(std::string_view font, std::string_view text) {
  const auto width = state_->fonts.Width(font, text);
  // A font that cannot give a width leaves the answer to the base class.
  return width ? *width : Display::TextWidth(font, text);
}

std::int64_t SdlDisplay::TextsRasterised() const { return state_->texts.rasterised(); }

void SdlDisplay::SetQuality(int level, int textureLimit) {
  state_->pictures.SetQuality(level, textureLimit);
}

void SdlDisplay::Preload(std::string_view picture) {
  // Without a window there may never be a frame to be ready for.
  if (!state_->renderer || state_->memory) return;
  state_->pictures.Preload(*state_->painter, picture,
                           Letterbox(size(), OutputSize(renderer())).size);
}

void SdlDisplay::PreloadWhenIdle(std::string_view picture) {
  // With a window the constructor has already made the painter, so it can be used before the first
  // frame. Without one it may still be null.
  if (!state_->renderer || state_->memory) return;
  state_->pictures.PreloadWhenIdle(*state_->painter, picture,
                                   Letterbox(size(), OutputSize(renderer())).size);
}

void SdlDisplay::ReleaseDrawn() {
  state_->pictures.ReleaseDrawn();
  state_->texts.Clear();
}

void SdlDisplay::BeginFrame(Colour background) {
  const glm::ivec2 output = OutputSize(renderer());
  const Rect box = Letterbox(size(), output);
  const Vec2 scale = box.size / Vec2(size());
  // On an output of 1920 by 1200 with a screen 720 high, y 0 lands at 1140 and y 720 at 60.
  state_->toOutput = {{scale.x, 0}, {0, -scale.y}, {box.origin.x, box.Max().y}};
  state_->pictures.NextFrame();
  state_->texts.NextFrame();
  // A display without a window gets its painter here, after renderer() above has made what it
  // paints on.
  state_->MakePainter();
  const bool barred = box.size != Vec2(output);
  state_->painter->Begin(output, barred ? Colour{0, 0, 0} : background);
  // Forgetting the last clip makes the next call reach the painter even if the area is the same as
  // before.
  state_->clip = {};
  SetClip({{0, 0}, size()});
  // With bars, the painter began with black all over, so the background is filled in within the
  // box alone.
  if (barred) DrawFill({{0, 0}, size()}, {{}, background.WithAlpha(1)});
}

void SdlDisplay::SetClip(Rect area) {
  if (std::exchange(state_->clip, area) == area) return;
  const auto corner = [this](Vec2 point) {
    // Corners are rounded rather than sizes, so areas that share an edge still meet at the same
    // pixel.
    return glm::round(state_->toOutput * glm::clamp(point, Vec2(0), Vec2(size())));
  };
  const Vec2 topLeft = corner({area.origin.x, area.Max().y});
  state_->painter->SetClip({topLeft, corner({area.Max().x, area.origin.y}) - topLeft});
}

void SdlDisplay::DrawFill(Rect area, const Brush& brush) {
  const Patch patch{area.origin, area.Max()};
  // A fill is a patch without a sheet.
  state_->painter->Paint(nullptr, {&patch, 1}, state_->OnOutput(brush));
}

void SdlDisplay::DrawPicture(std::string_view picture, std::span<const Patch> patches,
                             const Brush& brush) {
  if (patches.empty()) return;
  const Brush placed = state_->OnOutput(brush);
  const Patch& first = patches.front();
  const Vec2 scale{glm::length(placed.toScreen.xAxis), glm::length(placed.toScreen.yAxis)};
  // The size in output pixels that the whole picture would have: a patch 100 wide showing half of
  // it, at scale 1.5, gives 300. The first patch speaks for all.
  const Vec2 shown = (first.max - first.min) / (first.sourceMax - first.sourceMin) * scale;
  const PictureCache::Shown copy =
      state_->pictures.Get(*state_->painter, picture, shown, brush.atRest);
  if (!copy.rest) {
    if (copy.sheet) state_->painter->Paint(copy.sheet, patches, placed);
    return;
  }
  // Sources count from the bottom.
  const float seam = 1 - copy.split;
  // A copy may come in two sheets, with the split counted from the top. A split of 0.75 puts the
  // seam at 0.25; a patch that crosses it is cut in two, one part for each sheet.
  std::vector<Patch> above;
  std::vector<Patch> below;
  for (const Patch& patch : patches) {
    if (const auto part = Between(patch, seam, 1)) above.push_back(*part);
    if (const auto part = Between(patch, 0, seam)) below.push_back(*part);
  }
  state_->painter->Paint(copy.sheet, above, placed);
  state_->painter->Paint(copy.rest, below, placed);
}

void SdlDisplay::DrawText(const TextRun& run, const Brush& brush) {
  Guarded([&] { state_->texts.Paint(*state_->painter, run, state_->OnOutput(brush)); });
}

void SdlDisplay::EndFrame() { state_->painter->End(); }

void SdlDisplay::Present() {
  // A display without a window that has drawn nothing has no renderer yet, and none is made for
  // this.
  if (state_->renderer) SDL_RenderPresent(state_->renderer);
}

}  // namespace yarl
