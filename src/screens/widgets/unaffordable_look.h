#pragma once

#include "engine/ui/image.h"

namespace yarl {

/// Sets a buy button apart while the stock does not cover its price: another plank and a lock.
/// The button stays pressable, so that a press can still say what is missing.
class UnaffordableLook : public Component {
 public:
  Ref<Image> plank;
  Sprite affordable;
  Sprite unaffordable;
  /// Shows only while the stock falls short.
  Ref<Object> lock;

  void Show(bool isAffordable) const;
};

}  // namespace yarl
