/*
 * Runs the talk with a neighbour. The control chooses the dialogue from the neighbour's mission,
 * trust and union state, and the view turns it into speech, buttons and a goal line. Clicks travel
 * back through the view's own events to the control, which changes the neighbour and then redraws
 * or hides the window. The handlers work on the neighbour stored at the last opening.
 */
#include "screens/windows/diplomacy/diplomacy_popup.h"

#include <fmt/core.h>

#include "engine/motion/tween.h"
#include "screens/windows/diplomacy/finish_panel.h"
#include "settlement/balance/words.h"
#include "settlement/neighbours/settlement_control.h"

namespace yarl {

void DiplomacyPopupView::SetInfo(const RedsSettlementControl& settlement) {
  settlementText->text = Words::Get("chiefOf" + settlement.SettlementNameString());
  leaderText->text = Words::Get(settlement.LeaderNameString());
  Tween::CancelAll(trustSlider->object());  // It may still be moving for another neighbour.
  trustSlider->SetValue(static_cast<float>(settlement.Trust()));
  portrait->sprite = settlement.LeaderSprite();
}

void DiplomacyPopupView::SetDialogEmpty(bool isFirstMission) {
  SetDialog(Words::Get("noMissions0"), isFirstMission ? Choice::firstMission : Choice::nextMission);
}

void DiplomacyPopupView::SetDialogMission(int settlementNumber, const MissionModel& mission) {
  // Mission 3 of settlement 2 is looked up as `campaign2_mission3`.
  const auto key = fmt::format("campaign{}_mission{}", settlementNumber, mission.missionNumber);
  SetDialog(mission.FillSpeech(Words::Get(key)), Choice::none);
  // Must follow `SetDialog`, which empties the goal line.
  SetGoal(mission.GoalText());
}

void DiplomacyPopupView::SetDialogComplete() {
  SetDialog(Words::Get("missionComplete"), Choice::nextMission);
}

void DiplomacyPopupView::SetDialogFinal(int settlementNumber, bool isOurs) {
  SetDialog(Words::Get(fmt::format("campaign{}_final", settlementNumber)),
            isOurs ? Choice::none : Choice::joinUnion);
}

void DiplomacyPopupView::SetGoal(std::string goal) {
  if (goalBack) goalBack->SetActive(!goal.empty());
  goalText->text = std::move(goal);
}

void DiplomacyPopupView::AnimateTrustSlider(int oldValue, int newValue) {
  constexpr float kSeconds = 1;
  Tween::Value(trustSlider->object(), static_cast<float>(oldValue), static_cast<float>(newValue),
               kSeconds, [slider = trustSlider](float value) { slider->SetValue(value); })
      .InRealTime();
}

void DiplomacyPopupView::OnStart() {
  WhileAlive(takeButton->onClick.Subscribe([this] { takeButtonClick.Raise(); }));
  WhileAlive(offerButton->onClick.Subscribe([this] { offerButtonClick.Raise(); }));
}

// Every dialogue goes through here, so that both buttons and the goal line are set each time and
// nothing lingers from the dialogue before.
void DiplomacyPopupView::SetDialog(std::string_view speech, Choice choice) {
  descriptionText->text = fmt::format("     {}", speech);
  // The caption is also written for choices without a mission to take, but the button is then
  // hidden.
  takeButtonText->text = Words::Get(choice == Choice::firstMission ? "mission" : "nextMission");
  takeButton->object().SetActive(choice == Choice::firstMission || choice == Choice::nextMission);
  offerButton->object().SetActive(choice == Choice::joinUnion);
  SetGoal({});
}

void DiplomacyPopupControl::ShowDiplomacyPopup(RedsSettlementControl& redsSettlement) {
  // Stored first, because both branches below read it.
  settlement_ = redsSettlement;
  view().SetInfo(redsSettlement);
  const MissionModel* mission = redsSettlement.CurrentMission();
  if (mission && mission->IsCompleted()) {
    // `SetInfo` has already put the old trust on the slider, so the animation starts from what is
    // shown.
    HandInMission();
  } else {
    ShowStanding();
  }
  Show();
}

void DiplomacyPopupControl::TakeMission() {
  // With a mission already under way, a press only shows it again and does not take another.
  if (!settlement_->CurrentMission()) settlement_->SetNewMission();
  ShowStanding();
}

void DiplomacyPopupControl::OfferUnion() {
  settlement_->SetIsOurs(true);
  Hide();
  // The finish panel follows only the union with the last neighbour; after any earlier one the
  // talk simply closes.
  if (!SettlementModelsDictionary::IsAllOurs()) return;
  if (const Ref finish = FinishPanelControl::Instance()) finish->Show();
}

void DiplomacyPopupControl::OnEnable() {
  PopupControl::OnEnable();
  WhileEnabled(view().takeButtonClick.Subscribe([this] { TakeMission(); }));
  WhileEnabled(view().offerButtonClick.Subscribe([this] { OfferUnion(); }));
}

void DiplomacyPopupControl::HandInMission() {
  // Trust and bonus text are read before the mission is completed: the slider needs the old value
  // to start from, and the current mission may be gone afterwards.
  const int oldTrust = settlement_->Trust();
  std::string bonus = settlement_->CurrentMission()->GetBonusText();
  settlement_->SetMissionComplete();
  if (settlement_->IsTrustReachedMax()) {
    // Full trust leads straight to the offer of union instead of a next mission.
    view().SetDialogFinal(settlement_->SettlementNumber(), false);
  } else {
    view().SetDialogComplete();
  }
  view().AnimateTrustSlider(oldTrust, settlement_->Trust());
  // Comes last, since either dialogue above would wipe the bonus.
  view().SetGoal(std::move(bonus));
}

/// The dialogue for a neighbour with nothing to hand in.
void DiplomacyPopupControl::ShowStanding() {
  // A current mission goes before full trust, so its goal stays on show until it is handed in.
  if (const MissionModel* mission = settlement_->CurrentMission()) {
    view().SetDialogMission(settlement_->SettlementNumber(), *mission);
  } else if (settlement_->IsTrustReachedMax()) {
    view().SetDialogFinal(settlement_->SettlementNumber(), settlement_->IsOurs());
  } else {
    settlement_->SetIsVisited(true);
    // Trust of 0 gives the button its first-mission caption; from 1 up it speaks of the next
    // mission.
    view().SetDialogEmpty(settlement_->Trust() == 0);
  }
}

}  // namespace yarl
