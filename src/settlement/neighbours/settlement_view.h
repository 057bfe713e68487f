#pragma once

#include "engine/motion/animator.h"
#include "engine/ui/controls.h"

namespace yarl {

class Indicator;

/// A settlement's name plate and flag. Game time stands still on the region map, so the flag's
/// animator should run in real time.
class SettlementView : public Component {
 public:
  static constexpr float LEAN_TIME = 0.5f;
  static constexpr Colour TEXT_CHANGE_COLOR{0, 0, 0, 1};

  /// Follows the parameter "isOurs".
  Ref<Animator> flagAnimator;
  /// Transparent until the plate has unfolded.
  Ref<Text> nameText;
  /// The plate, whose height grows from `minWidth` to that of the name plus `deltaHeight`.
  Ref<Object> nameBack;
  float minWidth = 0;
  float deltaHeight = 10;

  /// Unfolds the plate, and then shows the name and the flag.
  void SetView(bool isOurs);
  void ShowElementsInstantly(bool isOurs);
  void SetProgressElements(bool isOurs);
  void ChangeNameBackWidth(float newWidth);

 private:
  bool isOurs_ = false;
};

class RedsSettlementView : public SettlementView {
 public:
  Ref<Indicator> indicator;
  Ref<Button> settlButton;
  /// The portrait for the diplomacy window.
  Sprite leaderSprite;

  int currentAttentionsCount() const { return currentAttentionsCount_; }
  void SetMissionsCounter(int number);

 private:
  int currentAttentionsCount_ = 0;
};

}  // namespace yarl
