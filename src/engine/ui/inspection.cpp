/*
 * Finds what can be seen and tapped by running hit tests against a survey of the screen. Items
 * walks the survey and keeps visible texts and tappable controls; FindTouchPoint settles which
 * control is meant, then gives a point or an obstacle. Both leave the search for a point to Probe.
 * Pointers to placed entries hold only as long as the survey they come from.
 */
#include "engine/ui/inspection.h"

#include <array>

#include <glm/geometric.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/survey.h"
#include "engine/ui/text_layout.h"

namespace yarl::Inspection {
namespace {

/// Anything fainter does not count as seen.
constexpr float kLeastOpacity = 0.02f;
/// Fractions of a rectangle at which a touch is tried, from the middle outwards.
constexpr std::array kProbes{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};

std::optional<Rect> ShownPart(const Placed& placed, Rect area) {
  return Overlap(Bounds(placed.toScreen, area), placed.clip);
}

// The target must have a control. The order of the checks decides which obstacle is named when
// several apply.
Reach Probe(std::span<const Placed> survey, const Placed& target) {
  const auto area = ShownPart(target, target.rect);
  if (!area) return {{}, "off the screen"};
  if (!target.control->Answers() || !target.blocksRaycasts) return {{}, "inert"};
  for (const float y : kProbes) {
    for (const float x : kProbes) {
      // Fractions are of the part that shows: if that starts at 100 and is 200 wide, x is tried at
      // 200, 160, 240 and so on.
      const Vec2 point = area->origin + area->size * Vec2(x, y);
      const Placed* hit = HitTest(survey, point);
      // Compares controls, not objects, so a hit on another part of the same control counts.
      if (hit && hit->control == target.control) return {point};
    }
  }
  const Placed* cover = HitTest(survey, area->Centre());
  return {{}, cover ? "covered by " + cover->object->Path() : "not a control"};
}

/// The object if it is a control; else the first control inside it; else the one around it.
const Placed* ControlFor(std::span<const Placed> survey, const Object& object) {
  const Placed* around = nullptr;
  for (const Placed& placed : survey) {
    // An entry may carry the control of another object; only the control's own object is
    // considered.
    if (!placed.control || &placed.control->object() != placed.object) continue;
    if (object.Holds(*placed.object)) return &placed;
    if (placed.object->Holds(object)) around = &placed;
  }
  return around;
}

void DescribeText(std::span<const Placed> fromHere, const TextLayout& layout, Vec2 origin,
                  Item& item) {
  const Placed& placed = fromHere.front();
  const Rect bounds{origin + layout.bounds.origin, layout.bounds.size};
  const auto shown = ShownPart(placed, bounds);
  if (!shown) return;
  if (!item.tappable) item.rect = Bounds(placed.toScreen, bounds);
  item.text = layout.plainText;
  // The y axis's length is the pixels per unit: size 20 with length 3 and a reference scale of 2
  // gives 30.
  item.textSize = layout.fontSize * glm::length(placed.toScreen.yAxis) / ReferenceScale();
  item.overflows = layout.overflows;
  item.cut = layout.cut;
  // Starts after the text's own entry, so only what is drawn later can cover it; parts of its own
  // control do not count.
  const Placed* cover = HitTest(fromHere.subspan(1), shown->Centre());
  item.covered = cover && !(cover->control && cover->control == placed.control);
}

// Opacities multiply: 0.1 on an object tinted 0.1 gives 0.01, which is too faint.
template <class T>
const T* Seen(const Placed& placed) {
  const T* text = placed.object->TryGet<T>();
  return text && text->IsEnabled() && text->colour.a * placed.tint.a >= kLeastOpacity ? text
                                                                                      : nullptr;
}

}  // namespace

std::vector<Item> Items() {
  const auto survey = Survey();
  std::vector<Item> items;
  for (auto placed = survey.begin(); placed != survey.end(); ++placed) {
    Item item{placed->object, Bounds(placed->toScreen, placed->rect)};
    // Probing comes last, as it may take 49 hit tests.
    item.tappable = placed->control && &placed->control->object() == placed->object &&
                    placed->tint.a >= kLeastOpacity && Probe(survey, *placed).point;
    if (const auto* text = Seen<Text>(*placed); text && placed->onCanvas) {
      DescribeText({placed, survey.end()}, text->Layout(), placed->rect.origin, item);
      // Text with a caret slides within its rectangle, so its excess length is not reported.
      if (text->caret) item.overflows = false;
    } else if (const auto* mesh = Seen<TextMesh>(*placed)) {
      DescribeText({placed, survey.end()}, mesh->Layout(), {0, 0}, item);
    }
    if (item.tappable || !item.text.empty()) items.push_back(std::move(item));
  }
  return items;
}

Reach FindTouchPoint(const Object& object) {
  const auto survey = Survey();
  // Also true for a scale of zero, which leaves no area to touch.
  const bool flat = !std::isnormal(LocalToScreen(object).Determinant());
  if (!object.IsActive() || object.IsDoomed() || flat) return {{}, "hidden"};
  if (!Canvas::Around(object)) return {{}, "off the screen"};
  const Placed* target = ControlFor(survey, object);
  if (!target) return {{}, object.TryGet<Button>() ? "hidden" : "not a control"};
  if (target->tint.a < kLeastOpacity) return {{}, "hidden"};
  return Probe(survey, *target);
}

Vec2 SliderPoint(const Slider& slider, float fraction) {
  Survey();
  return LocalToScreen(slider.object()) * slider.PointAt(fraction);
}

}  // namespace yarl::Inspection
