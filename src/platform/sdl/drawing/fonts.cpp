/*
 * Measures and draws text with SDL_ttf. Both Width and Rasterise go through Find, which loads a
 * font on first use and keeps it in faces_. Width asks the ruler, whose size stays fixed, while
 * Rasterise sets the pen to the wanted size on each call and copies out the opacity of what it
 * draws.
 */
#include "platform/sdl/drawing/fonts.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/resources.h"

namespace yarl {
namespace {

/// Large, so that whole pixels are a fine measure.
constexpr int kRulerSize = 512;
/// At 72 dots to the inch a point is a pixel.
constexpr unsigned kDotsPerInch = 72 / Fonts::kStepsPerPixel;

using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

// The stream reads `bytes` in place, so they must outlive the font. The 1 makes SDL_ttf close the
// stream, even when opening fails.
Font Open(const std::string& bytes, int hinting) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Font font(source ? TTF_OpenFontRW(source, 1, kRulerSize) : nullptr, &TTF_CloseFont);
  if (font) TTF_SetFontHinting(font.get(), hinting);
  return font;
}

/// From the top of the rendered text to its baseline; an accent on a capital pushes that down.
int Ascent(TTF_Font& font, std::string_view text) {
  int ascent = TTF_FontAscent(&font);
  for (const char32_t letter : ToCodePoints(text)) {
    int top = 0;
    TTF_GlyphMetrics32(&font, letter, nullptr, nullptr, nullptr, &top, nullptr);
    ascent = std::max(ascent, top);
  }
  return ascent;
}

}  // namespace

/// Opened twice, because a change of size throws away what a font has learnt of its letters.
struct Fonts::Face {
  explicit Face(std::string file) : bytes(std::move(file)) {}

  // Declared before the fonts, so that it is filled before they open and freed after they close.
  std::string bytes;
  Font ruler = Open(bytes, TTF_HINTING_NONE);
  Font pen = Open(bytes, TTF_HINTING_LIGHT_SUBPIXEL);
};

Fonts::Fonts() {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Fonts::~Fonts() {
  // The fonts must be closed before SDL_ttf shuts down.
  faces_.clear();
  TTF_Quit();
}

const Fonts::Face* Fonts::Find(std::string_view font) {
  if (const auto known = faces_.find(font); known != faces_.end()) return known->second.get();
  auto face = std::make_unique<Face>(
      Resources::File(fmt::format("fonts/{}.ttf", font), kMostFontBytes).value_or(""));
  if (!face->ruler || !face->pen) {
    Log::Error(fmt::format("The font \"{}\" cannot be read", font));
    face.reset();
  }
  // A null face is stored too, so a font that failed is neither read nor logged again.
  return faces_.emplace(font, std::move(face)).first->second.get();
}

std::optional<float> Fonts::Width(std::string_view font, std::string_view text) {
  const Face* face = Find(font);
  int width = 0;
  if (!face || TTF_SizeUTF8(face->ruler.get(), std::string(text).c_str(), &width, nullptr) != 0) {
    return std::nullopt;
  }
  // A width of 1280 at the ruler's size of 512 gives 2.5.
  return static_cast<float>(width) / kRulerSize;
}

Coverage Fonts::Rasterise(std::string_view font, std::string_view text, int steps, int margin) {
  const Face* face = Find(font);
  // At 9 dots to the inch, 100 steps make 100 * 9 / 72 = 12.5 pixels.
  if (!face || TTF_SetFontSizeDPI(face->pen.get(), steps, kDotsPerInch, kDotsPerInch) != 0) {
    return {};
  }
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> letters(
      TTF_RenderUTF8_Blended(face->pen.get(), std::string(text).c_str(), {255, 255, 255, 255}),
      &SDL_FreeSurface);
  if (!letters) return {};
  // Letters of 40 by 20 with an ascent of 15 and a margin of 2 give a size of 44 by 24 and an
  // origin of (2, 17).
  Coverage coverage{glm::ivec2(letters->w, letters->h) + 2 * margin,
                    glm::ivec2(0, Ascent(*face->pen, text)) + margin};
  coverage.shares.resize(static_cast<std::size_t>(coverage.size.x) * coverage.size.y);
  for (int y = 0; y < letters->h; ++y) {
    const Uint32* from = static_cast<const Uint32*>(letters->pixels) + y * (letters->pitch / 4);
    std::uint8_t* to = &coverage.shares[(y + margin) * coverage.size.x + margin];
    // The letters are drawn in white, so only the alpha, in the top byte, tells the coverage.
    for (int x = 0; x < letters->w; ++x) to[x] = static_cast<std::uint8_t>(from[x] >> 24U);
  }
  return coverage;
}

}  // namespace yarl
