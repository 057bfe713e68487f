/*
 * Passes open and close requests to the event relay, and an entry's interval to the shared
 * cooldown, where zero or less changes nothing.
 */
#include "plugins/offers/interstitial_data.h"

#include "plugins/offers/interstitial_event_manager.h"

namespace yarl::Kitwork::InterstitialManager {

void InterstitialWindow::ActivateInterstitialWindow(bool open) const {
  InterstitialEventManager::ActivateInterstitialWindow(this, open);
}

void InterstitialData::AddTime() const { InterstitialTimerManager::AddTime(interval); }

}  // namespace yarl::Kitwork::InterstitialManager
