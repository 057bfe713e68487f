#pragma once

#include <map>
#include <string>

#include "plugins/offers/interstitial_data.h"
#include "plugins/utils/abstract_views.h"

namespace yarl::Kitwork::InterstitialManager {

/// Shows one window at a time under its own object. A window's objects are made once and then only
/// hidden and shown.
class InterstitialWindowController : public Component {
 public:
  void OnActivateWindow(const InterstitialWindow* window, bool open);

  /// The window that is showing, or null.
  Object* currentInterstitialWindow() const { return currentInterstitialWindow_.Get(); }

 private:
  void OnEnable() override;
  void Open(const InterstitialWindow& window);
  void HideCurrent();

  std::map<std::string, Ref<Object>> interstitialWindowInPool_;
  Ref<Object> currentInterstitialWindow_;
};

/// The content of an ad window: it asks for a native interstitial and closes when that does. It
/// covers nothing itself, so an ad that never comes is in nobody's way.
class ExampleAdsWindow : public Component {
 public:
  /// Stands for the ad in the template; hidden in play.
  Ref<Object> simulationWindow;
  const InterstitialData* interstitialData = nullptr;

  void CloseWindow() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  bool pausedAudio_ = false;
};

enum class InterstitialAction { Open = 0, Close = 1 };

/// Opens or closes a window, whatever the cooldown.
class InterstitialButton : public Extensions::AbstractButtonView {
 public:
  const InterstitialWindow* interstitialWindow = nullptr;
  InterstitialAction interstitialAction = InterstitialAction::Open;

  void OnButtonClicked() override;
};

class ResetButton : public Extensions::AbstractButtonView {
 public:
  void OnButtonClicked() override;
};

/// Starts the cooldown of a window.
class TimeButton : public Extensions::AbstractButtonView {
 public:
  const InterstitialData* interstitialData = nullptr;

  void OnButtonClicked() override;
};

}  // namespace yarl::Kitwork::InterstitialManager
