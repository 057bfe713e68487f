#pragma once

#include <string_view>
#include <vector>

#include "screens/windows/popup.h"
#include "settlement/balance/resource_amounts.h"

namespace yarl {

class ResourceCounterControl;

/// What a raid costs or brings, until the player has answered.
class RaidResultModel : public PopupModel {
 public:
  ResourceAmounts currentPrice;

  void Owe(ResourceAmounts price);
  bool IsOwed() const { return owed_; }
  /// The price the first time after `Owe`, and nothing from then on.
  ResourceAmounts Claim();

 private:
  bool owed_ = false;
};
using FailPopupModel = RaidResultModel;
using SuccessPopupModel = RaidResultModel;

/// The defeat window, with a face for robbery and one for mercy. Like the victory window, it keeps
/// the first place among its siblings.
class FailPopupView : public PopupView {
 public:
  /// The face that is not in use has scale 0.
  Ref<Object> mercyWindow;
  Ref<Object> robberyWindow;
  Ref<Button> robberyButton;
  Ref<Button> mercyButton;
  ButtonClick robberyButtonClick;
  ButtonClick mercyButtonClick;

  void SetInterface(bool isResourcesLost);
  void VisibilityAnimation(bool isVisible, float seconds) override;

 private:
  void OnStart() override;

  std::string_view moodSound_ = "defeat";
};

class SuccessPopupView : public PopupView {
 public:
  Ref<Button> continueButton;
  ButtonClick continueButtonClick;

  void VisibilityAnimation(bool isVisible, float seconds) override;

 private:
  void OnStart() override;
};

/// A window that applies a raid's result exactly once. Its own button applies the result and closes
/// it; if it is closed in any other way, unloaded or left open at quitting, that counts as a press.
/// A pause applies it too, for a game that is never resumed, but leaves the window up.
template <class T>
class RaidResultControl : public PopupControl<T> {
 public:
  /// One for each resource that the window can show. Both faces of the defeat window share them.
  std::vector<Ref<ResourceCounterControl>> resourceCounters;

 protected:
  /// Applies the result if it is still owed.
  virtual void Pay() = 0;
  /// Does what the window's button does.
  void Answer() {
    Pay();
    this->Hide();
  }
  /// Takes on a result and fills the counters, in the alert colour for a loss.
  void SetResult(ResourceAmounts price, bool isLoss);
  RaidResultModel& model() const { return this->object().template Get<RaidResultModel>(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
};

class FailPopupControl : public RaidResultControl<FailPopupControl> {
 public:
  /// The price is taken from the stock when `isResourcesLost`, and is a gift otherwise.
  void ShowPanel(ResourceAmounts price, bool isResourcesLost);

 private:
  void OnEnable() override;
  void Pay() override;
  void View_RobberyButtonClick();
  void View_MercyButtonClick();
  FailPopupView& view() const { return object().Get<FailPopupView>(); }

  bool isResourcesLost_ = false;
};

class SuccessPopupControl : public RaidResultControl<SuccessPopupControl> {
 public:
  void ShowPanel(ResourceAmounts price);

 private:
  void OnEnable() override;
  void Pay() override;
  void GetResourcesFromReds() { Answer(); }
};

}  // namespace yarl
