/*
 * Measures the map canvas and the screen, and derives from them the largest view and the room the
 * camera has to move. `OnCreate` must measure first, because `GetZoomSizeMax` reads the measured
 * values, and then hands the result to the zoom component beside it. The values lie in per-run
 * statics, so the static methods need a component to have been created. Camera moves for the
 * tutorial and its end run as tweens.
 */
#include "screens/camera/custom_camera_zoom.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/motion/tween.h"
#include "engine/system/screen.h"
#include "engine/ui/canvas.h"
#include "screens/camera/camera_zoom.h"
#include "screens/tutorial/tutorial_step.h"
#include "settlement/persistence/savable_object.h"

namespace yarl {
namespace {

constexpr float kTutorialMoveSeconds = 1;
constexpr float kOpeningSeconds = 3;

// Indexed by the step number, from 0 to 8.
const std::array<Vec2, CustomCameraZoom::kTutorialSteps> tutorialCameraPositions{
    {{-1, -1}, {1, 3}, {3, 3}, {1, 3}, {4, -4}, {1, 3}, {1, 3}, {-1, -1}, {-1, -1}}};

}  // namespace

// An orthographic size is half the view's height. A map of 20 by 10 has the ratio 2: on a screen
// of 2.5 the width is the limit, and the size is 0.5 * 20 / 2.5 = 4; on one of 1.5 the height is,
// and the size is 5.
float CustomCameraZoom::GetZoomSizeMax() {
  return *canvasRatio < *screenRatio ? 0.5f * *canvasPhysicalWidth / *screenRatio
                                     : 0.5f * *canvasPhysicalHeight;
}

// For that map of 20 by 10 and a screen of 2.5, size 4 leaves no room sideways and 1 unit up and
// down. A size past the maximum makes a bound negative.
Vec2 CustomCameraZoom::GetMovingBounds(float currCamSize) {
  return {(*canvasPhysicalWidth - 2 * *screenRatio * currCamSize) * 0.5f,
          (*canvasPhysicalHeight - 2 * currCamSize) * 0.5f};
}

void CustomCameraZoom::SetCamPosForTutor(int stepNumber) {
  if (stepNumber < 0 || stepNumber >= kTutorialSteps) {
    return Log::Error(fmt::format("Tutorial step {} has no camera position", stepNumber));
  }
  if (!*cam) return;
  const Vec2 position = tutorialCameraPositions[static_cast<std::size_t>(stepNumber)];
  Tween::MoveLocal((*cam)->object(), position, kTutorialMoveSeconds).With(Ease::inOutSine);
}

void CustomCameraZoom::CountParameters() const {
  const Vec2 size = canvasRT->Size() * canvasRT->transform.scale;
  *canvasPhysicalWidth = size.x;
  *canvasPhysicalHeight = size.y;
  *canvasRatio = size.x / size.y;
  *screenRatio = Screen::AspectRatio();
}

// The least zoom is the largest orthographic size. Both tweens share their length and easing, so
// that size and position arrive together. The lambda holds its own copy of the reference, since it
// runs long after this method has returned.
void CustomCameraZoom::CamToMinZoomAndCenter() const {
  const Ref<Camera> camera = object().Get<Camera>();
  Tween::Value(object(), camera->orthographicSize, GetZoomSizeMax(), kOpeningSeconds,
               [camera](float size) { camera->orthographicSize = size; })
      .With(Ease::inOutSine);
  Tween::MoveLocal(object(), Vec2(0), kOpeningSeconds).With(Ease::inOutSine);
}

void CustomCameraZoom::OnCreate() {
  CountParameters();
  *cameraZoomClass = object().Get<CameraZoomClass>();
  (*cameraZoomClass)->MaxZoom_ORTOGRAPHIC = GetZoomSizeMax();
  *cam = object().Get<Camera>();
}

void CustomCameraZoom::OnStart() {
  if (SavableObject::IsTutorCompleted()) return;
  // The handler holds `this`, so the subscription must not outlast the component.
  WhileAlive(TutorialStep::tutorialCompleted->Subscribe([this] { CamToMinZoomAndCenter(); }));
}

}  // namespace yarl
