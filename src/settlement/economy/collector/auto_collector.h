#pragma once

#include <memory>

#include "engine/scene/object.h"
#include "settlement/economy/collector/auto_collector_model.h"

namespace yarl {

class Button;
class ProducingHutControl;
class Text;

/// The button that offers a collector, and the countdown that replaces the store's counter while
/// one runs. All of it belongs inside the hut's store display, so that an empty plot shows none.
class AutoCollectorView : public Component {
 public:
  static constexpr int SECONDS_PER_MINUTE = 60;

  /// Built inactive; it shows while a video is ready.
  Ref<Button> autoCollectButton;
  /// An object around the button.
  Ref<Object> autoCollectButtonHolder;
  /// The hut's usual counter.
  Ref<Object> counterObject;
  /// Built inactive.
  Ref<Object> timerObject;
  Ref<Text> timerText;

  /// Shows the countdown, or else the counter and the button's holder.
  void SetActive(bool value) const;
  void ShowButton(bool shown) const;
  void ChangeValue(int time) const;
};

/// For a rewarded video, collects a hut's store every second for five minutes. A collector that was
/// running when the game was left starts afresh. It goes on the hut's own object.
class AutoCollectorController : public Component {
 public:
  static constexpr int TIMER_VALUE = 300;

  Ref<ProducingHutControl> hutControl;
  Ref<AutoCollectorView> collectorView;
  HutName hutName = HutName::woodHut;

 private:
  void OnCreate() override;
  void OnEnable() override;

  void Init();
  void PrepareReward() const { collectorView->ShowButton(true); }
  void OnShowReward() const { collectorView->ShowButton(false); }
  void ShowReward();
  void SuccessReward() { StartCollect(); }

  void StartCollect();
  void RunTimer();
  void AutoCollectTick() const;
  void StopAutoCollect();

  /// Null until play starts.
  std::unique_ptr<AutoCollectorModel> collectorModel_;
  RoutineHandle autoCollectRoutine_;
};

}  // namespace yarl
