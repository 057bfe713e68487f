#include "engine/ui/text_layout.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/ports/ports.h"

namespace yarl {
namespace {

using Overflow = TextStyle::Overflow;

constexpr std::string_view kEllipsis = "…";
constexpr std::string_view kOpenColour = "<color=#";
constexpr std::string_view kCloseColour = "</color>";
/// Forgives the rounding in a box that was sized to its text.
constexpr float kSlack = 0.01f;
/// In font sizes: narrower than any letter or space that shows, a hair space being a sixth.
constexpr float kThinnest = 0.1f;
/// What a line that is not broken at the box's width, or a box of no set height, may reach: no
/// window is wider or taller.
constexpr float kLongestLine = 8192;
/// However large the box: more letters than a screen holds at a size that can be read.
constexpr std::size_t kMostClusters = 8192;

PerRun<std::int64_t> layoutCount;

/// A word, a space, a line break or an icon. Widths here are multiples of the font size, so that
/// trying another size measures nothing again.
struct Piece {
  std::string text;
  Sprite icon;
  std::optional<Colour> colour;
  float width = 0;
  bool breaks = true;
  /// Among the text's pieces, for one that has not been broken into letters.
  std::optional<std::size_t> index = {};

  bool IsSpace() const { return breaks && text == " "; }
  bool EndsWord() const { return IsSpace() || text == "\n" || text.ends_with('-'); }
};
using Line = std::vector<Piece>;

float WidthOf(std::span<const Piece> pieces) {
  float width = 0;
  for (const Piece& piece : pieces) width += piece.width;
  return width;
}

bool IsWordByte(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  return code >= 0x80 || code == '_' || std::isalnum(code) != 0;
}

/// Takes `<color=#rrggbb>` or `<color=#rrggbbaa>` off the front of the text.
std::optional<Colour> TakeColourTag(std::string_view& text) {
  if (!text.starts_with(kOpenColour)) return std::nullopt;
  const char* digits = text.data() + kOpenColour.size();
  std::uint32_t value = 0;
  const char* end = std::from_chars(digits, text.data() + text.size(), value, 16).ptr;
  const std::string_view rest = text.substr(end - text.data());
  if (!rest.starts_with('>') || (end - digits != 6 && end - digits != 8)) return std::nullopt;
  text = rest.substr(1);
  if (end - digits == 6) return Colour::Hex(value);
  return Colour::Hex(value >> 8U, static_cast<float>(value & 255U) / 255);
}

/// Breaks one text into lines, at whatever width is asked for.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& style) : style_(style) {
    std::vector<Colour> colours;
    while (!text.empty()) {
      if (const auto colour = style.markup ? TakeColourTag(text) : std::nullopt) {
        colours.push_back(*colour);
      } else if (!colours.empty() && text.starts_with(kCloseColour)) {
        colours.pop_back();
        text.remove_prefix(kCloseColour.size());
      } else {
        const auto word = std::ranges::find_if_not(text, IsWordByte) - text.begin();
        const std::string_view token = text.substr(0, std::max<std::size_t>(word, 1));
        Add(token, colours.empty() ? std::nullopt : std::optional(colours.back()));
        plainText_ += token;
        text.remove_prefix(token.size());
      }
    }
  }

  const std::string& plainText() const { return plainText_; }

  struct Lines {
    std::vector<Line> lines{1};
    /// Of the last line, kept as it grows, so that a long line is not summed again for each word.
    float width = 0;
    bool cut = false;
  };

  Lines Break(float room) const {
    Lines result;
    for (auto start = pieces_.begin(); start != pieces_.end();) {
      auto end = std::find_if(start, pieces_.end(), [](auto& piece) { return piece.EndsWord(); });
      if (end != pieces_.end() && (end == start || end->text.ends_with('-'))) ++end;
      Append(result, {start, end}, room);
      start = end;
    }
    if (style_.overflow == Overflow::cut) result.cut = Shorten(result.lines.back(), room);
    return result;
  }

 private:
  Piece Measured(std::string_view text, std::optional<Colour> colour) const {
    const float width = text == "\n" ? 0 : Ports::Current().display->TextWidth(style_.font, text);
    return {std::string(text), nullptr, colour, width};
  }

  void Add(std::string_view token, std::optional<Colour> colour) {
    if (token == "\r") return;
    letters_.emplace_back();
    const bool lineBreak = token == "\n" && style_.overflow != Overflow::cut;
    if (!lineBreak && static_cast<unsigned char>(token.front()) < ' ') token = " ";
    const Sprite icon = style_.iconFolder.empty()
                            ? nullptr
                            : Pictures::Find(style_.iconFolder + '/' + std::string(token));
    if (!icon) {
      pieces_.push_back(Measured(token, colour));
    } else {
      // An amount and its icon stay on one line.
      if (!pieces_.empty() && pieces_.back().IsSpace()) pieces_.back().breaks = false;
      pieces_.push_back({"", icon, colour, TextLayout::kIconHeight * icon->size.x / icon->size.y});
    }
    pieces_.back().index = pieces_.size() - 1;
  }

  /// Each piece's letters are measured once, however many sizes are tried.
  Line Letters(std::span<const Piece> pieces) const {
    Line letters;
    for (const Piece& piece : pieces) {
      if (piece.icon) letters.push_back(piece);
      if (piece.index) {
        std::optional<Line>& known = letters_[*piece.index];
        if (!known) known = LettersOf(piece);
        letters.insert(letters.end(), known->begin(), known->end());
      } else {
        for (const Piece& letter : LettersOf(piece)) letters.push_back(letter);
      }
    }
    return letters;
  }

  Line LettersOf(const Piece& piece) const {
    Line letters;
    for (const std::string_view letter : Clusters(piece.text)) {
      letters.push_back(Measured(letter, piece.colour));
    }
    return letters;
  }

  void Append(Lines& result, std::span<const Piece> word, float room) const {
    if (word.front().text == "\n") {
      result.lines.emplace_back();
      result.width = 0;
      return;
    }
    if (style_.overflow != Overflow::wrap || word.front().IsSpace() || std::isinf(room)) {
      Extend(result, word);
    } else if (WidthOf(word) > room) {
      result.cut = true;
      for (const Piece& letter : Letters(word)) Wrap(result, {&letter, 1}, room);
    } else {
      Wrap(result, word, room);
    }
  }

  static void Extend(Lines& result, std::span<const Piece> word) {
    result.lines.back().insert(result.lines.back().end(), word.begin(), word.end());
    for (const Piece& piece : word) result.width += piece.width;
  }

  static void Wrap(Lines& result, std::span<const Piece> word, float room) {
    if (Line& line = result.lines.back(); !line.empty() && result.width + WidthOf(word) > room) {
      while (!line.empty() && line.back().IsSpace()) line.pop_back();
      result.lines.emplace_back();
      result.width = 0;
    }
    Extend(result, word);
  }

  /// Ends a line that is too long in an ellipsis, and tells whether it was.
  bool Shorten(Line& line, float room) const {
    if (WidthOf(line) <= room) return false;
    line = Letters(line);
    Piece ellipsis = Measured(kEllipsis, {});
    float width = WidthOf(line) + ellipsis.width;
    for (; !line.empty() && (width > room || line.back().IsSpace()); line.pop_back()) {
      width -= line.back().width;
      ellipsis.colour = line.back().colour;
    }
    line.push_back(ellipsis);
    return true;
  }

  const TextStyle& style_;
  std::string plainText_;
  std::vector<Piece> pieces_;
  mutable std::vector<std::optional<Line>> letters_;
};

/// As many clusters as the box could show at the smallest size, were each as thin as a hair.
std::size_t MostShown(const TextStyle& style, Vec2 box) {
  const auto smallest = static_cast<float>(
      std::max(1, style.minSize > 0 ? std::min(style.minSize, style.size) : style.size));
  const float width = box.x > 0 && style.overflow != Overflow::extend ? box.x : kLongestLine;
  const float height = box.y > 0 ? box.y : kLongestLine;
  // A line that shows in part, and one more.
  const float lines = style.overflow == Overflow::cut
                          ? 1
                          : std::floor(height / (TextLayout::kLineHeight * smallest)) + 2;
  const float perLine = std::ceil(width / (kThinnest * smallest)) + 1;
  return static_cast<std::size_t>(std::min(lines * perLine, static_cast<float>(kMostClusters)));
}

float Share(TextStyle::Align align) {
  return align == TextStyle::Align::start ? 0 : align == TextStyle::Align::centre ? 0.5f : 1;
}

void Measure(TextLayout& layout, const std::vector<Line>& lines) {
  float widest = 0;
  for (const Line& line : lines) widest = std::max(widest, WidthOf(line));
  const float height = static_cast<float>(lines.size()) * TextLayout::kLineHeight;
  const Vec2 size = Vec2(widest, height) * layout.fontSize;
  const Vec2 share{Share(layout.style.horizontal), 1 - Share(layout.style.vertical)};
  layout.bounds = {(layout.box - size) * share, size};
  // The gap above the first line and under the last may stick out.
  const Vec2 inked = size - Vec2(0, TextLayout::kLineHeight - 1) * layout.fontSize;
  layout.overflows = (layout.box.x > 0 && inked.x > layout.box.x + 2 * kSlack) ||
                     (layout.box.y > 0 && inked.y > layout.box.y + kSlack);
}

void Place(TextLayout& layout, const Line& line, float baseline) {
  float x = (layout.box.x - WidthOf(line) * layout.fontSize) * Share(layout.style.horizontal);
  const Piece* former = nullptr;
  for (const Piece& piece : line) {
    if (!former || former->icon || piece.icon || former->colour != piece.colour) {
      layout.runs.push_back({"", piece.icon, piece.colour, {x, baseline}});
    }
    layout.runs.back().text += piece.text;
    layout.runs.back().width += piece.width * layout.fontSize;
    x += piece.width * layout.fontSize;
    former = &piece;
  }
}

/// The front of the text with that many letters. Markup shows none, so it counts apart, as many
/// tags again.
std::string_view ShownPart(std::string_view text, const TextStyle& style, std::size_t most) {
  if (!style.markup) return FirstClusters(text, most);
  std::string_view rest = text;
  for (std::size_t letters = 0, tags = 0; !rest.empty() && tags < most;) {
    std::string_view after = rest;
    if (TakeColourTag(after)) {
      rest = after;
      ++tags;
    } else if (rest.starts_with(kCloseColour)) {
      rest.remove_prefix(kCloseColour.size());
      ++tags;
    } else if (letters < most) {
      rest.remove_prefix(FirstClusters(rest, 1).size());
      ++letters;
    } else {
      break;
    }
  }
  return text.substr(0, text.size() - rest.size());
}

}  // namespace

std::int64_t TextsLaidOut() { return *layoutCount; }

TextLayout LayOutText(const std::string& text, const TextStyle& style, Vec2 box) {
  ++*layoutCount;
  // Past what the box could show, a text costs nothing, however long it is.
  const std::string_view shown = ShownPart(text, style, MostShown(style, box));
  const bool shortened = shown.size() < text.size();
  std::string shaped = WithClustersCut(shown);
  if (shortened) shaped += kEllipsis;
  const Typesetter typesetter(shaped, style);
  TextLayout layout{text, style, box, typesetter.plainText()};
  const float room = box.x > 0 ? box.x + kSlack : std::numeric_limits<float>::infinity();
  Typesetter::Lines broken;
  for (int size = std::max(style.size, 1);; --size) {
    layout.fontSize = static_cast<float>(size);
    broken = typesetter.Break(room / layout.fontSize);
    layout.cut = broken.cut || shortened;
    Measure(layout, broken.lines);
    if (style.minSize <= 0 || size <= style.minSize || !(layout.overflows || layout.cut)) break;
  }
  float baseline = layout.bounds.Max().y -
                   (TextLayout::kLineHeight / 2 + TextLayout::kMidline) * layout.fontSize;
  for (const Line& line : broken.lines) {
    Place(layout, line, baseline);
    baseline -= TextLayout::kLineHeight * layout.fontSize;
  }
  return layout;
}

}  // namespace yarl
