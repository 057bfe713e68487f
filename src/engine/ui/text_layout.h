#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace yarl {

/// A text broken into lines and placed in a box, whose bottom left is the origin.
struct TextLayout {
  /// These three are multiples of the font size.
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kIconHeight = 1.3f;
  /// From the baseline to the middle of a capital, which is also the middle of the line.
  static constexpr float kMidline = 0.35f;

  /// Letters of one colour, or an icon.
  struct Run {
    std::string text;
    Sprite icon;
    /// Set by markup.
    std::optional<Colour> colour;
    /// The left end of its baseline.
    Vec2 position;
    float width = 0;
  };

  /// What was laid out. A side of the box that is 0 sets no limit.
  std::string text;
  TextStyle style;
  Vec2 box;

  /// Without its markup.
  std::string plainText;
  std::vector<Run> runs;
  /// After shrinking.
  float fontSize = 0;
  Rect bounds;
  bool overflows = false;
  /// A line ends in an ellipsis, or a word had to be broken.
  bool cut = false;
};

TextLayout LayOutText(const std::string& text, const TextStyle& style, Vec2 box);

}  // namespace yarl
