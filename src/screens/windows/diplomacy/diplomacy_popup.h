#pragma once

#include <string>
#include <string_view>

#include "screens/widgets/custom_button.h"
#include "screens/windows/popup.h"

namespace yarl {

class MissionModel;
class RedsSettlementControl;

using DiplomacyPopupModel = PopupModel;

/// A neighbour's chief, the trust bar, and what the chief has to say.
class DiplomacyPopupView : public PopupView {
 public:
  Ref<Image> portrait;
  Ref<Text> settlementText;
  Ref<Text> leaderText;
  /// The builder sets its maximum to 100.
  Ref<Slider> trustSlider;
  Ref<Text> descriptionText;
  /// The goal or the bonus, which names resources by key string: give it an `iconFolder`.
  Ref<Text> goalText;
  /// Shows only while there is such a line. May be left unset.
  Ref<Object> goalBack;
  /// The buttons' objects are switched on and off.
  Ref<CustomButton> takeButton;
  Ref<Text> takeButtonText;
  Ref<CustomButton> offerButton;
  ButtonClick takeButtonClick;
  ButtonClick offerButtonClick;

  void SetInfo(const RedsSettlementControl& settlement);
  void SetDialogEmpty(bool isFirstMission);
  void SetDialogMission(int settlementNumber, const MissionModel& mission);
  void SetDialogComplete();
  void SetDialogFinal(int settlementNumber, bool isOurs);
  void SetGoal(std::string goal);
  /// In real time, since the game stands still on the region map.
  void AnimateTrustSlider(int oldValue, int newValue);

 private:
  enum class Choice { none, firstMission, nextMission, joinUnion };

  void OnStart() override;
  void SetDialog(std::string_view speech, Choice choice);
};

/// The talk with a neighbour. It opens over the region map, so the map's window manager needs its
/// template, and that of the finish panel.
class DiplomacyPopupControl : public PopupControl<DiplomacyPopupControl> {
 public:
  /// A mission whose goal is met is handed in as the window opens.
  void ShowDiplomacyPopup(RedsSettlementControl& redsSettlement);
  void TakeMission();
  void OfferUnion();

 private:
  void OnEnable() override;
  void HandInMission();
  void ShowStanding();
  DiplomacyPopupView& view() const { return object().Get<DiplomacyPopupView>(); }

  Ref<RedsSettlementControl> settlement_;
};

}  // namespace yarl
