#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "settlement/balance/object_keys.h"

namespace yarl {

class Image;
class Indicator;
class MissionModel;
class RedsSettlementModel;
class Text;

/// The marker of one neighbour's mission: an icon that is pale until the goal is met, and a panel
/// that spells the goal out. The builder binds `ShowGoal` and `HideGoal` to the marker's input.
class MissionControl : public Component {
 public:
  static constexpr Colour whiteColor{};
  static constexpr Colour whiteAlphaColor = whiteColor.WithAlpha(0.6f);

  SettlementName settlementName = SettlementName::Oskirra;
  /// Its object is switched off, with all under it, while the neighbour has no mission.
  Ref<Image> iconImage;
  Ref<Object> goalBack;
  Ref<Text> goalText;

  RedsSettlementModel& RedsModel() const;
  /// Null when there is no mission.
  const MissionModel* Model() const;
  bool IsCompleted() const;
  bool HasNotification() const;

  /// Answers whether there is a mission to show.
  bool SetMission();
  void Check();
  void SetMissionStatus(bool isCompleted);
  void ShowGoal();
  void HideGoal();
};

/// Keeps the markers, and the badge that counts the neighbours calling for attention, in step with
/// the settlement.
class MissionsManager : public Component {
 public:
  std::vector<Ref<MissionControl>> missionControls;
  Ref<Indicator> notificationsIndicator;

  void SetActiveMissions();
  void SetNotificationNumber();
  void Check();
  void UpdateAndCheckActiveMission(int value = 0);
  void ResourceControl_ResourceNumberChanged(ResourceName /*resName*/, float /*value*/) { Check(); }

 private:
  void OnCreate() override;
  void OnStart() override;

  std::vector<Ref<MissionControl>> activeMissionControls_;
};

}  // namespace yarl
