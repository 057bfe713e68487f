#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace yarl {

/// How much of each pixel some letters cover, row by row from the top.
struct Coverage {
  glm::ivec2 size;
  /// Where the baseline starts, from the top left.
  glm::ivec2 origin;
  std::vector<std::uint8_t> shares;
};

/// The most bytes of a font's file: the largest that ships takes 2 MB.
inline constexpr std::uint64_t kMostFontBytes = std::uint64_t{32} << 20U;

/// The game's fonts, each opened on first use. A missing one is logged once.
class Fonts {
 public:
  /// Sizes in pixels are rounded to this many steps.
  static constexpr int kStepsPerPixel = 8;

  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  /// In multiples of the font size.
  std::optional<float> Width(std::string_view font, std::string_view text);
  /// With `margin` empty pixels all round; all of it empty when there is nothing to draw.
  Coverage Rasterise(std::string_view font, std::string_view text, int steps, int margin);

 private:
  struct Face;
  const Face* Find(std::string_view font);

  std::map<std::string, std::unique_ptr<Face>, std::less<>> faces_;
};

}  // namespace yarl
