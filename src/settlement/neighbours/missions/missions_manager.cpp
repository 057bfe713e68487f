/*
 * Shows each neighbour's current mission on a marker and counts the calls for attention on a
 * badge. Markers look their mission up at each call and keep no pointer to it, so a replaced
 * mission leaves nothing stale behind. Events subscribed to in `OnCreate` drive the updates after
 * the first, which `OnStart` makes.
 */
#include "settlement/neighbours/missions/missions_manager.h"

#include <algorithm>
#include <functional>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "screens/widgets/indicator.h"
#include "settlement/economy/huts/decorative_hut_control.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl {

RedsSettlementModel& MissionControl::RedsModel() const {
  return SettlementModelsDictionary::GetRedsSettlementModel(settlementName);
}

const MissionModel* MissionControl::Model() const { return RedsModel().CurrentMission(); }

bool MissionControl::IsCompleted() const { return Model() && Model()->IsCompleted(); }

bool MissionControl::HasNotification() const { return RedsModel().HasNotifications(); }

bool MissionControl::SetMission() {
  const MissionModel* mission = Model();
  iconImage->object().SetActive(mission != nullptr);
  if (!mission) return false;
  SetMissionStatus(mission->IsCompleted());
  goalText->text = mission->GoalText();
  return true;
}

void MissionControl::Check() {
  // Only the icon's colour is renewed; the goal text stays as `SetMission` last wrote it.
  if (Model()) SetMissionStatus(IsCompleted());
}

void MissionControl::SetMissionStatus(bool isCompleted) {
  if (iconImage) iconImage->colour = isCompleted ? whiteColor : whiteAlphaColor;
}

void MissionControl::ShowGoal() { goalBack->SetActive(true); }

void MissionControl::HideGoal() { goalBack->SetActive(false); }

void MissionsManager::SetActiveMissions() {
  // Rebuilt from nothing, so a marker whose mission has gone drops out and none is listed twice.
  activeMissionControls_.clear();
  for (const auto& marker : missionControls) {
    if (marker->SetMission()) activeMissionControls_.push_back(marker);
  }
}

void MissionsManager::SetNotificationNumber() {
  const auto calls = [](const auto& marker) { return marker->HasNotification(); };
  // Counts over all markers, active or not, since `HasNotification` asks the settlement's model
  // and not its mission.
  notificationsIndicator->SetNumber(
      static_cast<int>(std::ranges::count_if(missionControls, calls)));
}

void MissionsManager::Check() {
  for (const auto& marker : activeMissionControls_) marker->Check();
  SetNotificationNumber();
}

void MissionsManager::UpdateAndCheckActiveMission(int /*value*/) {
  SetActiveMissions();
  SetNotificationNumber();
}

void MissionsManager::OnCreate() {
  WhileAlive(DecorativeHutControl::hutUpgraded->Subscribe([this] { Check(); }));
  // A repelled raid needs the full update: the goal text of an attack mission states the raids
  // left, which `Check` would not rewrite.
  WhileAlive(AttackManager::attackReflected->Subscribe(
      std::bind_front(&MissionsManager::UpdateAndCheckActiveMission, this)));
  WhileAlive(ResourceControl::resourceNumberChanged->Subscribe(
      std::bind_front(&MissionsManager::ResourceControl_ResourceNumberChanged, this)));
  WhileAlive(RedsSettlementModel::MissionChanged->Subscribe(
      [this](const MissionModel* /*mission*/) { UpdateAndCheckActiveMission(); }));
}

void MissionsManager::OnStart() { UpdateAndCheckActiveMission(); }

}  // namespace yarl
