/*
 * Shows and hides the ad banner for two components: one swaps a shared state and remembers what it
 * replaced, the other counts hides in a shared counter. The shared part lasts for the run, so
 * instances act on one another.
 */
#include "plugins/offers/banners.h"

#include "plugins/events/ad.h"

namespace yarl::Kitwork {
namespace InterstitialManager {
namespace {

void ShowBanner(bool visible) {
  ZREvents::Ad::Banner::SetBannerVisible(visible);
  if (visible) ZREvents::Ad::EnableCross(false);
}

}  // namespace

void BottomBannerManager::OnEnable() {
  ActivateBottomBanner(bottomBannerOnEnable == BottomBannerOnEnable::Show);
}

void BottomBannerManager::ActivateBottomBanner(bool status) {
  previousActivity_ = std::exchange(*currentActivity, status);
  BannerVisible();
}

void BottomBannerManager::BannerVisible() { ShowBanner(*currentActivity); }

void CustomBottomBannerManager::OnEnable() {
  ActivateBottomBanner(bottomBannerOnEnable == BottomBannerOnEnable::Show);
}

void CustomBottomBannerManager::ActivateBottomBanner(bool value) {
  activity_ = value;
  BannerVisible();
}

void CustomBottomBannerManager::BannerVisible() {
  int& hides = *currentActiveHide;
  // Two hides give 2; the first show leaves 1 and the banner hidden, the second gives 0 and shows
  // it. The floor keeps a show without a hide at 0, since -1 would fail the test below.
  hides = activity_ ? std::max(hides - 1, 0) : hides + 1;
  if (!activity_ || hides == 0) ShowBanner(activity_);
}

}  // namespace InterstitialManager

void Extensions::AbstractBottomCrossHandler::OnStart() {
  WhileAlive(ZREvents::Ad::CrossClicked->Subscribe([this] { CrossButtonClicked(); }));
}

}  // namespace yarl::Kitwork
