/*
 * Switches plank and lock together, so the two cannot disagree about the price.
 */
#include "screens/widgets/unaffordable_look.h"

namespace yarl {

void UnaffordableLook::Show(bool isAffordable) const {
  plank->sprite = isAffordable ? affordable : unaffordable;
  lock->SetActive(!isAffordable);
}

}  // namespace yarl
