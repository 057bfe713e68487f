#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace yarl::ZREvents {

/// Fills a start screen with statuses while the day's first interstitial loads. The plug-in offers
/// its operations to the game.
class StatusSequence {
 public:
  /// From now to the end of the sequence, hears that the interstitial has loaded.
  void ListenForInterstitial();

  bool isShowStartPopup();
  bool isShowExitPopup() const { return ListenerReady_; }
  /// The waits between statuses are routines of `runner`.
  void SetStatusInside(Component& runner, std::vector<std::string> statuses, bool isProcess);

 private:
  void NextStatus();
  Routine StatusTimer(float interval);
  void Finish();

  Ref<Component> runner_;
  Subscription onLoaded_;
  std::vector<std::string> statuses_;
  int indexStatus_ = -1;
  bool isProcessStatus_ = false;
  bool fastChange_ = false;
  bool adsLoaded_ = false;
  bool shown_ = false;
  bool firstShow_ = false;
  bool ListenerReady_ = false;
  bool TokenCancel_ = false;
};

}  // namespace yarl::ZREvents
