/*
 * Turns each frame's touches into movement of the camera. `Mobile` rules out the frames that must
 * not count, announces the number of fingers, and passes the change in distance between two
 * fingers to `Zoom` or the movement of one to `Pan`. For an orthographic camera both end in
 * `KeepWithinMap`. `FingerTracking` only writes the settings that `Mobile` then reads in the same
 * frame.
 */
#include "screens/camera/camera_zoom.h"

#include <glm/geometric.hpp>

#include "engine/system/input.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "screens/camera/custom_camera_zoom.h"
#include "screens/tutorial/tutorial_panel.h"

namespace yarl {
namespace {

/// Unlike `std::clamp`, this bears bounds that have crossed, as rounding leaves them at full view.
float Clamp(float value, float low, float high) {
  // With low 0.001 and high -0.001, a value of 0 gives 0.001 and a value of 1 gives -0.001;
  // `std::clamp` has undefined behaviour there.
  return value < low ? low : std::min(value, high);
}

/// By how many pixels two fingers have moved apart in this frame.
float Spread(const Touch& a, const Touch& b) {
  // Fingers at x 100 and 300 that moved by -10 and 10 were 180 apart and are now 200, which gives
  // 20. Pinching gives a negative number.
  return glm::distance(a.position, b.position) -
         glm::distance(a.position - a.delta, b.position - b.delta);
}

}  // namespace

void CameraZoomClass::Mobile() {
  if (*TutorialPanelControl::IsTutorialShow || !PopupControlBase::AllPopupsClosed()) return;
  const auto touches = Input::Touches();
  // Raised in each such frame, not just on release, and before the pointer is asked.
  if (touches.empty()) return Touch(0);
  if (!Pointer::Current().ReachesWorld()) return;
  const auto moved = [this](const auto& touch) { return glm::length(touch.delta) > threshold; };
  // One moving finger of the two is enough to zoom.
  if (touches.size() > 2 || std::ranges::none_of(touches, moved)) return;
  Touch(static_cast<int>(touches.size()));
  if (touches.size() == 2) {
    Zoom(Spread(touches[0], touches[1]));
  } else {
    Pan(touches[0].delta);
  }
}

void CameraZoomClass::OnStart() { cam = object().Get<Camera>(); }

void CameraZoomClass::Zoom(float spread) {
  if (!cam->orthographic) {
    cam->fieldOfView = Clamp(cam->fieldOfView + spread * perspectiveZoomSpeed, MinZoom_PERSPECTIVE,
                             MaxZoom_PERSPECTIVE);
    return;
  }
  cam->orthographicSize = Clamp(cam->orthographicSize + spread * orthoZoomSpeed * sign(Inverse),
                                MinZoom_ORTOGRAPHIC, MaxZoom_ORTOGRAPHIC);
  KeepWithinMap();
}

void CameraZoomClass::Pan(Vec2 drag) {
  if (!cam->orthographic) return Log::Info("there's no realisation for moving perspective camera");
  // The camera goes against the drag, so that the map follows the finger.
  object().SetLocalPosition(object().LocalPosition() - orthoMoveSpeed * drag);
  KeepWithinMap();
}

void CameraZoomClass::KeepWithinMap() {
  // The room to move shrinks as the size grows, so zooming out at the map's edge has to pull the
  // camera inwards too.
  const Vec2 bounds = CustomCameraZoom::GetMovingBounds(cam->orthographicSize);
  const Vec2 at = object().LocalPosition();
  object().SetLocalPosition({Clamp(at.x, -bounds.x, bounds.x), Clamp(at.y, -bounds.y, bounds.y)});
}

void FingerTracking::OnFrame() {
  const auto touches = Input::Touches();
  if (touches.empty()) return;
  const float size = object().Get<Camera>().orthographicSize;
  auto& zoom = object().Get<CameraZoomClass>();
  // The comparison in `Mobile` is strict, so a resting finger still does not count.
  zoom.threshold = 0;
  zoom.Inverse = true;
  // The view is twice the size in height: at size 5 on 1000 pixels, a pixel is 0.01 units.
  zoom.orthoMoveSpeed = 2 * size / static_cast<float>(Screen::Height());
  // With size 2 and fingers now 400 pixels apart after 300, the speed below is 0.005. The spread
  // of 100 then takes off 0.5 and leaves 1.5, which is 2 * 300 / 400.
  if (touches.size() != 2) return;
  // At this speed the view shrinks by the very factor by which the fingers have spread.
  zoom.orthoZoomSpeed =
      size / std::max(glm::distance(touches[0].position, touches[1].position), 1.f);
}

}  // namespace yarl
