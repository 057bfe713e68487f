#pragma once

#include "engine/core/per_run.h"
#include "plugins/offers/interstitial_data.h"

namespace yarl {
namespace Kitwork::InterstitialManager {

enum class BottomBannerOnEnable { Show = 0, Hide = 1 };

/// Shows or hides the banner while it is enabled, and then puts back the state it found.
class BottomBannerManager : public Component {
 public:
  BottomBannerOnEnable bottomBannerOnEnable = BottomBannerOnEnable::Hide;

  void ActivateBottomBanner(bool status);
  void ReturnBottomBanner() { ActivateBottomBanner(previousActivity_); }
  virtual void BannerVisible();

 private:
  void OnEnable() override;
  void OnDisable() override { ReturnBottomBanner(); }

  static inline PerRun<bool> currentActivity{true};
  bool previousActivity_ = true;
};

/// Counts requests to hide the banner, and shows it only when none is left.
class CustomBottomBannerManager : public Component {
 public:
  BottomBannerOnEnable bottomBannerOnEnable = BottomBannerOnEnable::Hide;

  void ActivateBottomBanner(bool value);
  void ReturnBottomBanner() { ActivateBottomBanner(!activity_); }
  virtual void BannerVisible();

 private:
  void OnEnable() override;
  void OnDisable() override { ReturnBottomBanner(); }

  static inline PerRun<int> currentActiveHide;
  bool activity_ = true;
};

}  // namespace Kitwork::InterstitialManager

namespace Kitwork::Extensions {

/// Hears presses on the banner's cross from its start to its destruction.
class AbstractBottomCrossHandler : public Component {
 public:
  virtual void CrossButtonClicked() = 0;

 protected:
  void OnStart() override;
};

}  // namespace Kitwork::Extensions

class CustomBottomCrossHandler : public Kitwork::Extensions::AbstractBottomCrossHandler {
 public:
  Event<> CustomEvent;

  void CrossButtonClicked() override { CustomEvent.Raise(); }
};

/// Opens an offer on a press of the cross, whatever the cooldown.
class CrossClickedOffer : public Kitwork::Extensions::AbstractBottomCrossHandler {
 public:
  const Kitwork::InterstitialManager::InterstitialWindow* interstitialWindow = nullptr;

  void CrossButtonClicked() override {
    if (interstitialWindow) interstitialWindow->ActivateInterstitialWindow(true);
  }
};

}  // namespace yarl
