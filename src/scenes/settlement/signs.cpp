/*
 * Keeps the signs readable at any zoom and clear of the stock bar. Each frame the camera's size
 * and height are compared with those last fitted, and only a change rescales and moves the signs.
 * One added later therefore stays unfitted until the view next changes.
 */
#include "scenes/settlement/signs.h"

#include <cmath>

#include "engine/system/screen.h"
#include "engine/ui/survey.h"
#include "scenes/kit/kit.h"
#include "scenes/settlement/hud.h"
#include "scenes/settlement/layers.h"
#include "scenes/settlement/settlement.h"
#include "screens/camera/custom_camera_zoom.h"

namespace yarl {
namespace {

/// Signs follow the zoom by this power, so that they still seem to belong to the map.
constexpr float kGrowth = 0.25f;
/// In map units.
constexpr float kDeepestSinking = 135;

/// The map units that a pixel of the reference screen spans.
float InterfaceUnit(float viewSize) {
  return 2 * viewSize * kMapUnits * ReferenceScale() / static_cast<float>(Screen::Height());
}

}  // namespace

Object& Signs::Add(Object& parent, std::string name, Vec2 place, float height) {
  Object& sign = kit::Box(parent, std::move(name), kit::At(kit::kCentre, place));
  sign.Add<Canvas>().sortOrder = layers::kSigns;
  // The height on the map is measured once, here, so the parent must already be in its final
  // place.
  signs_.push_back({sign, place.y, sign.LocalToWorld().offset.y * kMapUnits, height});
  return sign;
}

void Signs::OnFrame() {
  const Vec2 view(camera->orthographicSize, camera->object().transform.anchoredPosition.y);
  if (std::exchange(fitted_, view) != view) Fit(view.x, view.y);
}

float Signs::ScaleAt(float viewSize) {
  // At the widest view the factor is 1; at half that size it is about 1.19.
  return InterfaceUnit(viewSize) * std::pow(CustomCameraZoom::GetZoomSizeMax() / viewSize, kGrowth);
}

void Signs::Fit(float viewSize, float viewY) const {
  const float interfaceUnit = InterfaceUnit(viewSize);
  const float scale = ScaleAt(viewSize);
  const float ceiling = (viewY + viewSize) * kMapUnits - kStockBarHeight * interfaceUnit;
  for (const Sign& sign : signs_) {
    // A height of 0 exempts a sign from sinking.
    const float excess = sign.height > 0 ? sign.restingMapY + sign.height * scale - ceiling : 0;
    Transform& place = sign.object->transform;
    place.scale = Vec2(scale);
    // Counted from the resting place, so repeated fits do not add up. An overlap of 40 sinks the
    // sign by 40, one of 200 by 135.
    place.anchoredPosition.y = sign.restingY - std::clamp(excess, 0.f, kDeepestSinking);
  }
}

}  // namespace yarl
