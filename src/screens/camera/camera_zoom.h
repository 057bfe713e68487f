#pragma once

#include "engine/core/per_run.h"
#include "engine/scene/object.h"

namespace yarl {

class Camera;

/// Lets one finger pan the `Camera` on its object and two zoom it, within the map. It rests while
/// the tutorial runs or a window is open, and leaves alone a gesture that begins on the interface.
class CameraZoomClass : public Component {
 public:
  using TouchEvent = Event<int>;
  /// Raised with 1 or 2 just before that many fingers move the camera, and with 0 when none is
  /// down.
  static inline PerRun<TouchEvent> currentTouchNumber;

  /// The one on this object, taken at the start.
  Ref<Camera> cam;

  /// `CustomCameraZoom` replaces this with the size that fits the map.
  float MaxZoom_ORTOGRAPHIC = 2;
  float MinZoom_ORTOGRAPHIC = 1;
  /// Orthographic size to a pixel of pinch.
  float orthoZoomSpeed = 0.005f;
  /// World units to a pixel of drag.
  float orthoMoveSpeed = 1e-6f;
  float MaxZoom_PERSPECTIVE = 25;
  float MinZoom_PERSPECTIVE = 15;
  /// Degrees to a pixel of pinch.
  float perspectiveZoomSpeed = 0.005f;
  /// When set, spreading the fingers brings an orthographic camera closer.
  bool Inverse = false;
  /// A finger must move further than this many pixels in a frame to count.
  float threshold = 5;

  /// Follows this frame's touches.
  void Mobile();
  static void Touch(int val) { currentTouchNumber->Raise(val); }
  static float sign(bool negative) { return negative ? -1 : 1; }

 private:
  void OnStart() override;
  void OnFrame() override { Mobile(); }
  void Zoom(float spread);
  void Pan(Vec2 drag);
  void KeepWithinMap();
};

/// Keeps the speeds of the `CameraZoomClass` on its object such that the map sticks to the fingers,
/// at any zoom, on any screen and however slowly they move. Add it before that component, so that
/// it has the first word in each frame.
class FingerTracking : public Component {
 private:
  void OnFrame() override;
};

}  // namespace yarl
