/*
 * Guesses the width of text per code point, whatever the font: "a b" measures 0.5 + 0.25 + 0.5 =
 * 1.25.
 */
#include "engine/ports/display.h"

#include "engine/core/strings.h"

namespace yarl {

float Display::TextWidth(std::string_view /*font*/, std::string_view text) {
  float width = 0;
  for (const char32_t letter : ToCodePoints(text)) width += letter == ' ' ? 0.25f : 0.5f;
  return width;
}

}  // namespace yarl
