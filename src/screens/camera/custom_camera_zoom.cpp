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

const std::array<Vec2, CustomCameraZoom::kTutorialSteps> tutorialCameraPositions{
    {{-1, -1}, {1, 3}, {3, 3}, {1, 3}, {4, -4}, {1, 3}, {1, 3}, {-1, -1}, {-1, -1}}};

struct Fit {
  Ref<Object> camera;
  /// In world units.
  Vec2 mapSize;
  float screenRatio = 1;
};
PerRun<Fit> fit;

}  // namespace

float CustomCameraZoom::GetZoomSizeMax() {
  const Vec2 map = fit->mapSize;
  return map.x / map.y < fit->screenRatio ? 0.5f * map.x / fit->screenRatio : 0.5f * map.y;
}

Vec2 CustomCameraZoom::GetMovingBounds(float currCamSize) {
  const Vec2 view(2 * fit->screenRatio * currCamSize, 2 * currCamSize);
  return (fit->mapSize - view) * 0.5f;
}

void CustomCameraZoom::SetCamPosForTutor(int stepNumber) {
  if (stepNumber < 0 || stepNumber >= kTutorialSteps) {
    return Log::Error(fmt::format("Tutorial step {} has no camera position", stepNumber));
  }
  if (!fit->camera) return;
  const Vec2 position = tutorialCameraPositions[static_cast<std::size_t>(stepNumber)];
  Tween::MoveLocal(*fit->camera, position, kTutorialMoveSeconds).With(Ease::inOutSine);
}

void CustomCameraZoom::CountParameters() const {
  fit->mapSize = canvasRT->Size() * canvasRT->transform.scale;
  fit->screenRatio = Screen::AspectRatio();
}

void CustomCameraZoom::CamToMinZoomAndCenter() const {
  const Ref<Camera> camera = object().Get<Camera>();
  Tween::Value(object(), camera->orthographicSize, GetZoomSizeMax(), kOpeningSeconds,
               [camera](float size) { camera->orthographicSize = size; })
      .With(Ease::inOutSine);
  Tween::MoveLocal(object(), Vec2(0), kOpeningSeconds).With(Ease::inOutSine);
}

void CustomCameraZoom::OnCreate() {
  CountParameters();
  object().Get<CameraZoomClass>().MaxZoom_ORTOGRAPHIC = GetZoomSizeMax();
  fit->camera = object();
}

void CustomCameraZoom::OnStart() {
  if (SavableObject::IsTutorCompleted()) return;
  WhileAlive(TutorialStep::tutorialCompleted->Subscribe([this] { CamToMinZoomAndCenter(); }));
}

}  // namespace yarl
