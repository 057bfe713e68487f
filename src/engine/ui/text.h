#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/picture.h"

namespace yarl {

struct TextStyle {
  enum class Align { start, centre, end };
  enum class Overflow {
    /// One line for each line of the text, however long.
    extend,
    wrap,
    /// One line, cut with an ellipsis.
    cut,
  };

  /// A font's name, such as "body" for "fonts/body.ttf". Every build has "body", "bold", "title".
  std::string font = "body";
  int size = 20;
  /// When set, text that does not fit its rectangle shrinks, but not below this.
  int minSize = 0;
  Align horizontal = Align::centre;
  /// From the top.
  Align vertical = Align::centre;
  Overflow overflow = Overflow::extend;
  float outline = 0;
  Colour outlineColour{0, 0, 0};
  /// Reads `<color=#rrggbbaa>` and `</color>`. Off for anything a player or a server wrote.
  bool markup = false;
  /// When set, a whole word that names a picture in this folder is drawn as that picture.
  std::string iconFolder = {};

  bool operator==(const TextStyle&) const = default;
};

struct TextLayout;

/// How many texts have been laid out in this run.
std::int64_t TextsLaidOut();

/// UTF-8 text in its object's rectangle. It is laid out only when it has changed and is looked at.
class Text : public Graphic {
 public:
  Text() : Graphic(UiKind::text) {}

  std::string text;
  TextStyle style;
  /// While a line is being edited: the byte before which the caret stands. The line then slides
  /// to keep the caret inside the rectangle.
  std::optional<std::size_t> caret;

  /// The room that the text takes, at the object's width if it wraps.
  Vec2 PreferredSize() const;
  /// Measured from the bottom left of the rectangle.
  const TextLayout& Layout() const;
  /// Where a caret before that byte would be drawn, from the left of the rectangle.
  float CaretX(std::size_t byte) const;
  /// How far the line has slid to the left for the caret's sake.
  float Slide() const;

 private:
  mutable std::shared_ptr<const TextLayout> layout_;
  mutable std::shared_ptr<const TextLayout> unbounded_;
};

/// Shows a text that the game did not write (a server's, the native side's, a player's) as plain
/// letters on one line of the element, ending in an ellipsis where it is too long. Only as much of
/// it is kept as any element could show, however long it came.
void ShowOutsideText(Text& element, std::string_view text);

/// Text that stands in the world without a canvas or a rectangle, centred on its object. Its size
/// is in the object's own units. Under a canvas it is drawn in its turn; elsewhere, over all world
/// canvases.
class TextMesh : public Component {
 public:
  TextMesh() : Component(KindNumber(UiKind::textMesh)) {}

  std::string text;
  TextStyle style;
  Colour colour;

  const TextLayout& Layout() const;

 private:
  mutable std::shared_ptr<const TextLayout> layout_;
};

}  // namespace yarl
