#pragma once

#include "settlement/economy/huts/decorative_hut_view.h"

namespace yarl {

class Slider;

/// Defensive huts have nothing to show in common beyond what every hut has.
using SecurityHutView = DecorativeHutView;

/// The look's animator is told "isAlive" and "isShooting" for as long as a fight lasts.
class TowerHutView : public SecurityHutView {
 public:
  void Show() const;
  void Hide() const;
};

class StockadeHutView : public SecurityHutView {
 public:
  /// On an object of its own, built inactive.
  Ref<Slider> healthSlider;

  void ShowHealthSlider(float maxHealth) const;
  void ShowHealth(float health) const;
  void HideHealthSlider() const;
};

}  // namespace yarl
