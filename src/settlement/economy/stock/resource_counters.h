#pragma once

#include "engine/ui/controls.h"
#include "settlement/balance/enumerations.h"

namespace yarl {

namespace ResourceView {

/// The resource's icon; null when it has none.
Sprite GetResourceSprite(ResourceName resName);

}  // namespace ResourceView

/// An icon and the amount in stock. It fills both in when it is created; later amounts come from
/// its bar's `ResourceControl` or from its window.
class ResourceCounterNew : public Component {
 public:
  ResourceName resourceName = ResourceName::wood;
  Ref<Image> resourceIcon;
  Ref<Text> resourceNumber;

  /// Changes the icon with it, but not the amount.
  void SetResourceName(ResourceName newResourceName);
  void SetResourceIcon();
  /// Shows what is in stock.
  void SetResourceNumber();
  /// Free settlers are followed by all settlers, in brackets.
  void SetResourceNumber(float value);

 protected:
  void OnCreate() override;
};

/// A counter that the player can choose, as in the market.
class ResourceToggle : public ResourceCounterNew {
 public:
  Ref<Toggle> resourceToggle;
};

/// An amount that turns to the alert colour when it cannot be met, and hides its object at zero.
class ResourceCounterView : public Component {
 public:
  /// The builder gives it its picture.
  Ref<Image> resourceIcon;
  Ref<Text> numberText;
  bool showIfZero = false;
  Colour defaultColor;
  Colour alertColor = Colour::Hex(0xff3600);

  /// A failure is logged, and the counter stays as it was.
  void ChangeNumberText(float newValue, bool isEnough);
};

/// One resource's share of a price or a reward.
class ResourceCounterControl : public ResourceCounterView {
 public:
  ResourceName resName = ResourceName::wood;
  /// The amount last set.
  float resValue = 0;

  ResourceName GetResourceName() const { return resName; }
  Sprite GetResourceSprite() const { return resourceIcon->sprite; }
  void SetResourceNumber(float number, float numberOfAvailable);
  /// Shows the amount as covered.
  void SetResourceNumber(float number);
};

}  // namespace yarl
