#include "engine/ui/text.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/strings.h"
#include "engine/ports/ports.h"
#include "engine/ui/text_layout.h"

namespace yarl {
namespace {

/// Kept free on either side of a caret, so that all of it shows.
constexpr float kCaretRoom = 2;

const TextLayout& Refreshed(std::shared_ptr<const TextLayout>& kept, const std::string& text,
                            const TextStyle& style, Vec2 box) {
  if (!kept || kept->box != box || kept->text != text || kept->style != style) {
    kept = std::make_shared<TextLayout>(LayOutText(text, style, box));
  }
  return *kept;
}

/// Where the text before the byte ends, had the line not slid.
float Reach(const Text& text, std::size_t byte) {
  const TextLayout& layout = text.Layout();
  const std::string_view before = std::string_view(text.text).substr(0, byte);
  return layout.bounds.origin.x +
         Ports::Current().display->TextWidth(text.style.font, before) * layout.fontSize;
}

}  // namespace

Vec2 Text::PreferredSize() const {
  TextStyle fullSize = style;
  fullSize.minSize = 0;
  const float width = style.overflow == TextStyle::Overflow::wrap ? object().Size().x : 0;
  return glm::ceil(Refreshed(unbounded_, text, fullSize, {width, 0}).bounds.size);
}

void ShowOutsideText(Text& element, std::string_view text) {
  // More than the widest element holds, at the smallest size.
  constexpr std::size_t kMostBytes = 512;
  std::string_view kept = text.substr(0, kMostBytes);
  // Not through the middle of a letter.
  while (!kept.empty() && kept.size() < text.size() &&
         (static_cast<unsigned char>(text[kept.size()]) & 0xC0U) == 0x80U) {
    kept.remove_suffix(1);
  }
  std::u32string shown = ToCodePoints(kept);
  std::ranges::replace_if(
      shown, [](char32_t letter) { return letter < U' '; }, U' ');
  element.style.markup = false;
  element.style.iconFolder.clear();
  element.style.overflow = TextStyle::Overflow::cut;
  element.text = ToUtf8(shown);
}

const TextLayout& Text::Layout() const { return Refreshed(layout_, text, style, object().Size()); }

float Text::CaretX(std::size_t byte) const { return Reach(*this, byte) - Slide(); }

float Text::Slide() const {
  if (!caret) return 0;
  const float least = Reach(*this, *caret) + kCaretRoom - object().Size().x;
  return std::max(least, std::min(Layout().bounds.origin.x, 0.f));
}

const TextLayout& TextMesh::Layout() const { return Refreshed(layout_, text, style, {0, 0}); }

}  // namespace yarl
