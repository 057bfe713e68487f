/*
 * Connects the settlements on the region map to their models and views. The controls hold only a
 * settlement name and look the model up at each use, so they can come and go without losing state.
 * Changes go to the model first and then to the view or to the listeners.
 */
#include "settlement/neighbours/settlement_control.h"

#include "screens/windows/diplomacy/diplomacy_popup.h"
#include "settlement/neighbours/settlement_view.h"

namespace yarl {

SettlementModel& SettlementControl::Model() const {
  return SettlementModelsDictionary::GetSettlementModel(settlementName);
}

SettlementView& SettlementControl::View() const { return object().Get<SettlementView>(); }

void SettlementControl::OnEnable() { setViewCor_ = Start(UnfoldNamePlate()); }

Routine SettlementControl::UnfoldNamePlate() {
  co_await RealSeconds(1);
  // Ownership is read after the wait, so a change during that second is shown.
  View().SetView(Model().IsOurs());
}

RedsSettlementModel& RedsSettlementControl::RedsModel() const {
  return SettlementModelsDictionary::GetRedsSettlementModel(settlementName);
}

RedsSettlementView& RedsSettlementControl::RedsView() const {
  return object().Get<RedsSettlementView>();
}

Sprite RedsSettlementControl::LeaderSprite() const { return RedsView().leaderSprite; }

void RedsSettlementControl::SetIsOurs(bool ours) {
  RedsModel().SetIsOurs(ours);
  View().SetProgressElements(ours);
}

void RedsSettlementControl::SetIsVisited(bool visited) {
  RedsModel().isVisited = visited;
  // Raised on each call with true, even for a neighbour already visited, and never on a reset to
  // false.
  if (visited) IsVisitedChanged->Raise();
}

void RedsSettlementControl::SetMissionsCounter() {
  RedsView().SetMissionsCounter(RedsModel().HasNotifications() ? 1 : 0);
}

void RedsSettlementControl::SetMissionComplete() {
  RedsSettlementModel& model = RedsModel();
  MissionModel* mission = model.CurrentMission();
  if (!mission) return;
  mission->SetComplete();
  // The bonus must be read before the mission is dropped, because dropping it destroys the object.
  // The sum is not capped here: 95 and 10 make 105, which still counts as the maximum.
  model.trust += mission->TrustBonus();
  model.SetCurrentMission(nullptr);
  ++model.completedMissions;
  // Raised last, so that listeners find the trust, the count and the empty mission in place.
  missionCompleted->Raise();
}

void RedsSettlementControl::SetNewMission() {
  RedsModel().SetCurrentMission(RedsModel().NextMission());
  SetMissionsCounter();
}

void RedsSettlementControl::OnEnable() {
  SettlementControl::OnEnable();
  SetMissionsCounter();
  WhileEnabled(RedsView().settlButton->onClick.Subscribe([this] { OpenDiplomacy(); }));
  // The event is shared by all neighbours, and each refreshes its badge on it, since a badge can
  // depend on the missions done for the others.
  WhileEnabled(missionCompleted->Subscribe([this] { SetMissionsCounter(); }));
}

void RedsSettlementControl::OpenDiplomacy() {
  if (const Ref window = DiplomacyPopupControl::Instance()) window->ShowDiplomacyPopup(*this);
}

}  // namespace yarl
