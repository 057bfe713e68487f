/*
 * Walks the scene and kept trees from parent to child and flattens them into one list, back to
 * front. Visit hands each child a copy of its parent's Placed, so transform, tint, clip and
 * raycast blocking build up on the way down without reaching siblings. An enabled canvas opens a
 * layer of its own, and sorting the layers gives the drawing order. HitTest reads the list from
 * its end, so what is drawn last is touched first.
 */
#include "engine/ui/survey.h"

#include <deque>

#include <glm/common.hpp>

#include "engine/ports/ports.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/layout.h"

namespace yarl {
namespace {

constexpr Colour kPressedTint{0.84f, 0.84f, 0.84f};
constexpr Colour kInertTint{0.8f, 0.8f, 0.8f, 0.7f};
constexpr float kPressedScale = 0.95f;

/// What one canvas draws in its turn.
struct Layer {
  // The order of these names is the drawing order. Turns compare depth first and sort order
  // second, so {world, 50} comes before {looseInWorld, 0}, and that before {screen, -1}.
  enum class Depth { world, looseInWorld, screen };
  std::pair<Depth, int> turn;
  std::vector<Placed> objects;
};
/// A deque, so that a layer stays put while those inside it are added.
using Layers = std::deque<Layer>;

void ApplyLook(const Control& control, Placed& placed) {
  if (!control.showsState) return;
  if (!control.interactable) {
    placed.tint = placed.tint * kInertTint;
  } else if (control.IsPressed() && KindOf(control) != UiKind::scrollView) {
    placed.tint = placed.tint * kPressedTint;
    if (dynamic_cast<const Slider*>(&control)) return;
    // Scaling works from the screen's origin, and the shift puts the centre back: a centre at x =
    // 200 scales to 190, and the shift adds 10.
    const Vec2 shift = (placed.toScreen * placed.rect.Centre()) * (1 - kPressedScale);
    placed.dip = placed.dip * Affine{{kPressedScale, 0}, {0, kPressedScale}, shift};
  }
}

void Apply(Component& component, Placed& placed) {
  const UiKind kind = KindOf(component);
  if (IsGraphic(kind)) {
    const auto& graphic = static_cast<const Graphic&>(component);
    placed.catchesTouches |= graphic.catchesTouches && graphic.IsEnabled();
  } else if (IsControl(kind)) {
    auto& control = static_cast<Control&>(component);
    // Leaves the control inherited from above in place, so touches on this object go to that one.
    if (!control.CatchesTouches()) return;
    placed.control = &control;
    placed.catchesTouches = true;
    ApplyLook(control, placed);
    if (kind == UiKind::scrollView) {
      placed.clip = Overlap(placed.clip, Bounds(placed.toScreen, placed.rect)).value_or(Rect{});
    }
  } else if (const auto* group = As<CanvasGroup>(component); group && group->IsEnabled()) {
    placed.tint.a *= std::clamp(group->alpha, 0.f, 1.f);
    placed.blocksRaycasts &= group->blocksRaycasts;
  }
}

Layer& Enter(const Canvas& canvas, Placed& placed, Layers& layers) {
  // Only the outermost canvas may set the transform and scale. One nested in it keeps what it
  // inherits and just gets its own layer.
  if (!std::exchange(placed.onCanvas, true) && canvas.space == Canvas::Space::screen) {
    placed.toScreen = canvas.object().LocalToWorld();
    placed.canvasScale = placed.toScreen.xAxis.x;
  }
  const auto depth = placed.canvasScale > 0 ? Layer::Depth::screen : Layer::Depth::world;
  return layers.emplace_back(Layer{{depth, canvas.sortOrder}});
}

/// `placed` comes in as the parent's, which is neither inactive nor doomed.
void Visit(Object& object, Placed placed, Layer* layer, Layers& layers) {
  if (!object.IsActiveSelf() || object.IsDoomedSelf()) return;
  placed.object = &object;
  placed.rect = object.LocalRect();
  placed.toScreen = placed.toScreen * object.LocalToParent();
  placed.catchesTouches = false;
  if (const auto* canvas = FirstOf<Canvas>(object)) {
    if (!canvas->IsEnabled()) return;
    layer = &Enter(*canvas, placed, layers);
  }
  if (!std::isnormal(placed.toScreen.Determinant())) return;
  for (const auto& component : object.components()) Apply(*component, placed);
  // Waits until the loop is done, so that a group counts whether it stands before or after the
  // graphic among the components.
  placed.catchesTouches &= placed.onCanvas && placed.blocksRaycasts;
  if (!object.components().empty()) layer->objects.push_back(placed);
  for (const auto& child : object.children()) Visit(*child, placed, layer, layers);
}

}  // namespace

std::vector<Placed> Survey() {
  Layers layers{Layer{{Layer::Depth::looseInWorld, 0}}};
  for (Object* root : {&World::Current().scene(), &World::Current().kept()}) {
    // Comes before the walk, which copies rectangles and transforms into the list.
    RebuildLayout(*root);
    const Placed top{.toScreen = LocalToScreen(*root),
                     .clip = {{0, 0}, Ports::Current().display->size()}};
    for (const auto& child : root->children()) Visit(*child, top, &layers.front(), layers);
  }
  // Stable, so that canvases of equal turn stay in the order in which the walk met them.
  std::ranges::stable_sort(layers, {}, &Layer::turn);
  std::vector<Placed> survey;
  for (const Layer& layer : layers) {
    survey.insert(survey.end(), layer.objects.begin(), layer.objects.end());
  }
  return survey;
}

const Placed* HitTest(std::span<const Placed> survey, Vec2 point) {
  const auto hit = std::find_if(survey.rbegin(), survey.rend(), [=](const Placed& placed) {
    // The inverse exists, because Visit lists no object whose determinant is 0.
    return placed.catchesTouches && placed.clip.Contains(point) &&
           placed.rect.Contains(placed.toScreen.Inverse() * point);
  });
  return hit == survey.rend() ? nullptr : &*hit;
}

Rect Bounds(const Affine& map, Rect rect) {
  // The mapped sides are added without their signs: a 100 x 40 rectangle after a quarter turn has
  // sides (0, 100) and (-40, 0), which gives 40 x 100.
  const Vec2 size = glm::abs(map.xAxis * rect.size.x) + glm::abs(map.yAxis * rect.size.y);
  return {map * rect.Centre() - size / 2.f, size};
}

std::optional<Rect> Overlap(Rect a, Rect b) {
  const Vec2 origin = glm::max(a.origin, b.origin);
  const Vec2 size = glm::min(a.Max(), b.Max()) - origin;
  // Rectangles that only share an edge have a size of 0 here and do not overlap.
  if (size.x > 0 && size.y > 0) return Rect{origin, size};
  return std::nullopt;
}

float ReferenceScale() {
  const Vec2 ratio = Vec2(Ports::Current().display->size()) / CanvasScaler().referenceSize;
  return std::min(ratio.x, ratio.y);
}

}  // namespace yarl
