#pragma once

#include <optional>

#include "engine/scene/object.h"
#include "engine/ui/kinds.h"

namespace yarl {

/// The top of a tree of things to draw and touch. Canvases are drawn by rising `sortOrder`, world
/// ones first. One inside another stays in the outer one's space and groups, but is drawn in its
/// own turn.
class Canvas : public Component {
 public:
  Canvas() : Component(KindNumber(UiKind::canvas)) {}

  enum class Space { screen, world };
  /// A screen canvas sizes its own object to cover the screen. A world canvas keeps the size and
  /// scale it was given, and is seen through the camera.
  Space space = Space::screen;
  int sortOrder = 0;

  /// The outermost canvas on or above the object, or null.
  static Canvas* Around(const Object& object);
  /// Does nothing for a world canvas or one inside another.
  void CoverScreen();

 private:
  void OnEnable() override { CoverScreen(); }
};

/// Scales the screen canvas on its object, so that a design for one size fits the screen.
class CanvasScaler : public Component {
 public:
  Vec2 referenceSize{1280, 720};
  /// 0 fits the width, 1 the height.
  float matchWidthOrHeight = 0;
  /// Scales no further than leaves all of the reference size on the screen.
  bool showsWhole = false;

  /// Screen pixels to a canvas unit.
  float ScaleFactor() const;

 private:
  void OnFrame() override;

  std::optional<float> appliedMatch_;
};

/// Fades and silences its object with everything under it.
class CanvasGroup : public Component {
 public:
  CanvasGroup() : Component(KindNumber(UiKind::canvasGroup)) {}

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// Looks at the world canvases from its object's position. The one enabled last is in charge.
class Camera : public Component {
 public:
  static Camera* Main();

  bool orthographic = true;
  /// Half the visible height, in world units.
  float orthographicSize = 5;
  /// Degrees from top to bottom, for a perspective camera ten units above the world.
  float fieldOfView = 60;
  Colour background{0, 0, 0};

  /// To pixels from the bottom left.
  Affine WorldToScreen() const;

 private:
  void OnEnable() override;
};

/// From the object's own space to pixels from the bottom left, through the camera unless it is on
/// a screen canvas.
Affine LocalToScreen(const Object& object);

}  // namespace yarl
