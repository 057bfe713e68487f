/*
 * Turns the start and finish of a fight into animator flags for the tower, and into the range,
 * value and visibility of a slider for the stockade.
 */
#include "settlement/economy/huts/security_hut_view.h"

#include "engine/ui/controls.h"

namespace yarl {

void TowerHutView::Show() const {
  Animate("isAlive", true);
  Animate("isShooting", true);
}

// Undoes Show in reverse, so that "isShooting" is not left on after "isAlive" goes off.
void TowerHutView::Hide() const {
  Animate("isShooting", false);
  Animate("isAlive", false);
}

void StockadeHutView::ShowHealthSlider(float maxHealth) const {
  healthSlider->SetMaxValue(maxHealth);
  healthSlider->object().SetActive(true);
}

void StockadeHutView::ShowHealth(float health) const { healthSlider->SetValue(health); }

void StockadeHutView::HideHealthSlider() const { healthSlider->object().SetActive(false); }

}  // namespace yarl
