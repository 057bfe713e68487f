/*
 * Fits screen canvases to the display and works out the transforms from objects to pixels. A
 * screen canvas is sized when it is enabled, and again when its scaler sees a new match value.
 * Objects elsewhere go through the main camera, or through a default view of the origin when there
 * is none.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/per_run.h"
#include "engine/ports/ports.h"

namespace yarl {
namespace {

constexpr float kCameraHeight = 10;

/// In the order in which they were last enabled.
PerRun<std::vector<Ref<Camera>>> cameras;

Vec2 ScreenSize() { return Ports::Current().display->size(); }

// Puts `centre` in the middle of the screen. With a half height of 5 on 720 pixels, a unit is 720
// / 10 = 72 pixels.
Affine LookAt(Vec2 centre, float halfHeight) {
  const float scale = ScreenSize().y / (2 * halfHeight);
  return {{scale, 0}, {0, scale}, ScreenSize() / 2.f - centre * scale};
}

}  // namespace

// Parents are asked first, so the object's own canvas counts only when none is above it.
Canvas* Canvas::Around(const Object& object) {
  Canvas* outer = object.parent() ? Around(*object.parent()) : nullptr;
  return outer ? outer : FirstOf<Canvas>(object);
}

void Canvas::CoverScreen() {
  if (space != Space::screen || Around(object()) != this) return;
  const auto* scaler = object().TryGet<CanvasScaler>();
  const float scale = scaler ? scaler->ScaleFactor() : 1;
  // The size is divided by the scale that is then applied to it, so the canvas covers exactly the
  // screen.
  object().transform = {.anchoredPosition = ScreenSize() / 2.f,
                        .sizeDelta = ScreenSize() / scale,
                        .scale = Vec2(scale)};
}

float CanvasScaler::ScaleFactor() const {
  const Vec2 ratio = ScreenSize() / referenceSize;
  // A weighted geometric mean. On 2560 by 720 with a reference of 1280 by 720 the ratios are 2 and
  // 1: a match of 0 gives 2, 1 gives 1 and 0.5 about 1.41. `showsWhole` would cap all of these at
  // 1.
  const float matched =
      std::pow(ratio.x, 1 - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
  return showsWhole ? std::min({matched, ratio.x, ratio.y}) : matched;
}

void CanvasScaler::OnFrame() {
  // `appliedMatch_` starts empty, so the first frame applies the scale too.
  if (std::exchange(appliedMatch_, matchWidthOrHeight) == matchWidthOrHeight) return;
  if (auto* canvas = FirstOf<Canvas>(object())) canvas->CoverScreen();
}

Camera* Camera::Main() {
  // NOLINTNEXTLINE(modernize-loop-convert): clang 14 cannot build std::views::reverse of this.
  for (auto camera = cameras->rbegin(); camera != cameras->rend(); ++camera) {
    if (*camera && (*camera)->IsLive()) return camera->Get();
  }
  return nullptr;
}

void Camera::OnEnable() {
  // A camera enabled again moves to the end, and references to cameras that are gone are dropped.
  std::erase_if(*cameras, [this](const Ref<Camera>& known) { return !known || &*known == this; });
  cameras->emplace_back(this);
}

Affine Camera::WorldToScreen() const {
  // At 60 degrees the perspective half height is 10 * tan(30°), about 5.77 units.
  const float halfHeight =
      orthographic ? orthographicSize : kCameraHeight * std::tan(glm::radians(fieldOfView) / 2);
  return LookAt(object().LocalToWorld().offset, halfHeight);
}

Affine LocalToScreen(const Object& object) {
  const Canvas* canvas = Canvas::Around(object);
  if (canvas && canvas->space == Canvas::Space::screen) return object.LocalToWorld();
  const Camera* camera = Camera::Main();
  const Affine view = camera ? camera->WorldToScreen() : LookAt({0, 0}, Camera().orthographicSize);
  return view * object.LocalToWorld();
}

}  // namespace yarl
