#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/object.h"

namespace yarl {

class Camera;
class CameraZoomClass;

/// Fits the camera to the map, and leads it through the tutorial. It stands on the object of the
/// `Camera` and the `CameraZoomClass`. The statics speak of the one created last.
class CustomCameraZoom : public Component {
 public:
  static constexpr int kTutorialSteps = 9;

  /// Those on this component's object.
  static inline PerRun<Ref<Camera>> cam;
  static inline PerRun<Ref<CameraZoomClass>> cameraZoomClass;
  /// The map canvas, centred on the origin.
  Ref<Object> canvasRT;
  /// The map's size in world units, measured once.
  static inline PerRun<float> canvasPhysicalWidth;
  static inline PerRun<float> canvasPhysicalHeight;
  static inline PerRun<float> canvasRatio;
  /// The screen's width over its height.
  static inline PerRun<float> screenRatio{1.f};

  /// The largest orthographic size at which the view stays within the map.
  static float GetZoomSizeMax();
  /// How far from the map's centre the camera may stand at that size.
  static Vec2 GetMovingBounds(float currCamSize);
  /// A step that has no camera position is logged, and the camera stays.
  static void SetCamPosForTutor(int stepNumber);

  /// Measures the map and the screen.
  void CountParameters() const;
  /// Opens the view to the whole map.
  void CamToMinZoomAndCenter() const;

 private:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace yarl
