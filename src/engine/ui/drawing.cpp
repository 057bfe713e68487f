/*
 * Turns the surveyed objects into calls on the display, one frame at a time. DrawCanvases sets
 * each visible object's clip and hands its enabled components to a Draughtsman, which chooses by
 * kind how to draw them. The functions before that class only work out geometry, cutting a picture
 * into patches with source corners as fractions. The clip is set once per object, so a component
 * that narrows it has to put it back.
 */
#include "engine/ui/drawing.h"

#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "engine/ports/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/survey.h"
#include "engine/ui/text_layout.h"

namespace yarl {
namespace {

constexpr float kLeastOpacity = 1.f / 255;
constexpr float kCaretWidth = 2;

/// The picture at its own proportions, as large as fits into the rectangle.
Patch Contained(Rect rect, Vec2 pictureSize) {
  // The smaller ratio belongs to the side that runs out first. A 100 by 50 picture in a 200 by 200
  // rectangle has ratios 2 and 4, and so is drawn 200 by 100.
  const Vec2 ratio = rect.size / pictureSize;
  const Vec2 half = pictureSize * std::min(ratio.x, ratio.y) / 2.f;
  return {rect.Centre() - half, rect.Centre() + half};
}

/// As much of the picture's middle as has the rectangle's proportions.
Patch Covering(Rect rect, Vec2 pictureSize) {
  // For the same 100 by 50 picture and 200 by 200 rectangle, the half is (0.25, 0.5): the full
  // height shows, and the width from 0.25 to 0.75.
  const Vec2 ratio = rect.size / pictureSize;
  const Vec2 half = ratio / std::max(ratio.x, ratio.y) / 2.f;
  return {rect.origin, rect.Max(), 0.5f - half, 0.5f + half};
}

// Cuts the drawn area and its source at the same fraction, so the picture is uncovered rather than
// squeezed.
Patch LeftShare(Patch patch, float share) {
  patch.max.x = std::lerp(patch.min.x, patch.max.x, share);
  patch.sourceMax.x = std::lerp(patch.sourceMin.x, patch.sourceMax.x, share);
  return patch;
}

std::vector<Patch> Sliced(Rect rect, const Picture& picture) {
  const Vec2 low{picture.border.left, picture.border.bottom};
  const Vec2 high{picture.border.right, picture.border.top};
  // Borders that do not fit shrink alike, so that corners keep their shape.
  const Vec2 room = rect.size / (low + high);
  // Borders of 20 and 20 in a width of 30 give 0.75, which then scales all four. An axis without
  // borders divides to infinity, and the 1 wins.
  const float scale = std::min({1.f, room.x, room.y});
  const Vec2 inner = rect.origin + low * scale;
  // The maximum keeps rounding from putting the upper inner edge below the lower one when the
  // borders use up all the room.
  const std::array edges{rect.origin, inner, glm::max(inner, rect.Max() - high * scale),
                         rect.Max()};
  // The source cuts stay unscaled: shrunken borders still show their whole part of the picture.
  const std::array cuts{Vec2(0), low / picture.size, 1.f - high / picture.size, Vec2(1)};
  std::vector<Patch> patches;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto corner = [=](const auto& grid, int far) {
        return Vec2(grid[column + far].x, grid[row + far].y);
      };
      const Patch patch{corner(edges, 0), corner(edges, 1), corner(cuts, 0), corner(cuts, 1)};
      // Missing borders and a used-up middle leave empty cells, which are dropped.
      if (patch.min.x < patch.max.x && patch.min.y < patch.max.y) patches.push_back(patch);
    }
  }
  return patches;
}

// Needs a sprite, which DrawImage has checked; sliced images have also left by then.
Patch Fitted(Rect rect, const Image& image) {
  switch (image.fit) {
    case Image::Fit::contain: return Contained(rect, image.sprite->size);
    case Image::Fit::cover: return Covering(rect, image.sprite->size);
    default: return {rect.origin, rect.Max()};
  }
}

/// Draws the components of one object.
class Draughtsman {
 public:
  // Keeps references, so it must not outlive the display or the placed entry. The dip applies
  // after the object's own transform.
  Draughtsman(Display& display, const Placed& placed)
      : display_(display), placed_(placed), toScreen_(placed.dip * placed.toScreen) {}

  void Draw(const Component& component) const {
    const UiKind kind = KindOf(component);
    if (IsGraphic(kind)) {
      const auto& graphic = static_cast<const Graphic&>(component);
      const Brush brush{toScreen_, placed_.tint * graphic.colour, false, IsAtRest()};
      if (!placed_.onCanvas || brush.tint.a < kLeastOpacity) return;
      if (kind == UiKind::image) return DrawImage(static_cast<const Image&>(graphic), brush);
      // Text goes without the brush, because DrawRuns works out tint and opacity for each run.
      if (kind == UiKind::text) return DrawText(static_cast<const Text&>(graphic));
      if (kind == UiKind::fill && Shows(placed_.rect)) display_.DrawFill(placed_.rect, brush);
    } else if (const auto* mesh = As<TextMesh>(component)) {
      DrawRuns(mesh->Layout(), {0, 0}, mesh->colour);
    }
  }

 private:
  // Tests the bounding box on the screen, so a turned area may pass although only its box touches
  // the clip.
  bool Shows(Rect area) const {
    return area.size.x > 0 && area.size.y > 0 && Overlap(Bounds(toScreen_, area), placed_.clip);
  }

  void DrawImage(const Image& image, Brush brush) const {
    const float share = std::min(image.fillAmount, 1.f);
    // The negated comparison turns away a NaN share as well as zero and negative ones.
    if (!image.sprite || !(share > 0) || !Shows(placed_.rect)) return;
    brush.additive = image.additive;
    if (image.fit == Image::Fit::sliced) {
      // A part-filled bar keeps its rounded end.
      const Rect filled{placed_.rect.origin, placed_.rect.size * Vec2(share, 1)};
      return display_.DrawPicture(image.sprite->name, Sliced(filled, *image.sprite), brush);
    }
    const std::array patches{LeftShare(Fitted(placed_.rect, image), share)};
    display_.DrawPicture(image.sprite->name, patches, brush);
  }

  void DrawText(const Text& text) const {
    const Vec2 origin = placed_.rect.origin;
    if (!text.caret) {
      if (!text.text.empty()) DrawRuns(text.Layout(), origin, text.colour);
      return;
    }
    // Text with a caret is confined to its own rectangle, as sliding it would otherwise show it
    // outside.
    const auto box = Overlap(Bounds(toScreen_, placed_.rect), placed_.clip);
    if (!box) return;
    display_.SetClip(*box);
    DrawRuns(text.Layout(), origin - Vec2(text.Slide(), 0), text.colour);
    // The caret shows for the first two thirds of each second.
    if (Time::Now(Timeline::real) % kTicksPerSecond < kTicksPerSecond * 2 / 3) {
      const Rect line = text.Layout().bounds;
      const Vec2 foot = origin + Vec2(text.CaretX(*text.caret), line.origin.y);
      display_.DrawFill({foot, {kCaretWidth, line.size.y}},
                        {toScreen_, placed_.tint * text.colour});
    }
    // Later components of this object rely on the clip that DrawCanvases set.
    display_.SetClip(placed_.clip);
  }

  void DrawRuns(const TextLayout& layout, Vec2 origin, Colour colour) const {
    const float size = layout.fontSize;
    for (const TextLayout::Run& run : layout.runs) {
      const Vec2 start = origin + run.position;
      Brush brush{toScreen_ * Affine{.offset = start}, placed_.tint, false, IsAtRest()};
      // Opacity travels in the brush alone; the text's own colour is passed with an alpha of 1, so
      // that it does not count twice.
      brush.tint.a *= colour.a * run.colour.value_or(Colour{}).a;
      // A margin of one font size on each side allows for glyphs that stick out: at size 20, a run
      // 100 wide is tested as 140 by 60.
      const Rect surroundings{start - size, Vec2(run.width, size) + 2 * size};
      if (brush.tint.a < kLeastOpacity || !Shows(surroundings)) continue;
      if (run.icon) {
        const float middle = TextLayout::kMidline * size;
        const float half = TextLayout::kIconHeight * size / 2;
        const std::array patches{Patch{{0, middle - half}, {run.width, middle + half}}};
        display_.DrawPicture(run.icon->name, patches, brush);
      } else {
        const TextStyle& style = layout.style;
        display_.DrawText({style.font, run.text, size, run.colour.value_or(colour).WithAlpha(1),
                           style.outline, style.outlineColour},
                          brush);
      }
    }
  }

  // Compares exactly, so the slightest turn or extra scale makes it false; the offset plays no
  // part.
  bool IsAtRest() const {
    const float scale = placed_.canvasScale;
    return toScreen_.xAxis == Vec2(scale, 0) && toScreen_.yAxis == Vec2(0, scale);
  }

  Display& display_;
  const Placed& placed_;
  Affine toScreen_;
};

}  // namespace

void DrawCanvases(Display& display) {
  const Camera* camera = Camera::Main();
  display.BeginFrame(camera ? camera->background : Colour{0, 0, 0});
  for (const Placed& placed : Survey()) {
    // Skips the object before any display call, as its tint multiplies into everything it draws.
    if (placed.tint.a < kLeastOpacity) continue;
    display.SetClip(placed.clip);
    const Draughtsman draughtsman(display, placed);
    for (const auto& component : placed.object->components()) {
      if (component->IsEnabled()) draughtsman.Draw(*component);
    }
  }
  display.EndFrame();
}

}  // namespace yarl
