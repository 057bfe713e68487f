#pragma once

#include <typeindex>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "settlement/balance/resource_amounts.h"

namespace yarl {

class PopupControlBase;
class RedsManager;
class SettlementManager;

/// The raid cycle: once the leather hut stands it rolls for a raid after each cooldown, fights it
/// out, shows the result, and begins again when that window has gone. Its object must stay active,
/// or a fight is cut short.
class AttackManager : public Component {
 public:
  using AttackStateChanged = Event<bool>;
  using IntEvent = Event<int>;

  static constexpr int MAX_PERCENTAGE = 101;
  static constexpr int DEFAULT_ATTACKSCOUNT = 0;
  static constexpr int DEFAULT_REFLECTEDATTACKSCOUNT = 0;

  /// Seconds of game time.
  static inline PerRun<float> attackCooldown{30.f};
  /// Percent.
  static inline PerRun<float> attackProbability{25.f};
  static inline PerRun<float> coefAttackProb{1.f};
  /// The share of each stock that a defeat costs; the upper bound is excluded.
  static inline PerRun<int> minPercentage{10};
  static inline PerRun<int> maxPercentage{30};
  /// What raiders leave behind when there is nothing to take.
  static inline PerRun<ResourceAmounts> mercyPrice{
      ResourceAmounts{{ResourceName::fish, 50}, {ResourceName::meat, 50}}};
  static inline PerRun<float> receivedInfluenceCoeff{50.f};

  static inline PerRun<int> attacksCount{DEFAULT_ATTACKSCOUNT};
  static inline PerRun<int> reflectedAttacksCount{DEFAULT_REFLECTEDATTACKSCOUNT};

  /// True when a fight starts, false when its result is up.
  static inline PerRun<AttackStateChanged> attackStateChanged;
  /// With the number of exchanges fought.
  static inline PerRun<IntEvent> attackReflected;

  Ref<RedsManager> reds;
  Ref<SettlementManager> settlement;
  /// The windows that shrink out of sight while a result shows, as in `typeid(InfoPopupControl)`.
  /// They are named by type because windows come and go.
  std::vector<std::type_index> hidingPopups;

  static void SaveData();
  static void LoadData();
  static bool HasSavedData();
  static void DeleteData();
  static void SetCoefAttackProb(float coefficient) { *coefAttackProb = coefficient; }

  /// Each call rolls anew.
  static bool isAttackGenerated();
  static ResourceAmounts failPrice();
  static ResourceAmounts successPrice();
  static bool isPriceZero(const ResourceAmounts& failPriceValue);

  /// Starts the cooldown afresh.
  void StartGeneration();
  void StopGeneration() { generatingCor_.Stop(); }
  void StartFighting();
  void StopFighting() { fightingCor_.Stop(); }
  void ShowHidePanels(bool show);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StartGenerationHandler();
  Routine AttackGeneration();
  Routine Fighting();
  void ShowDefeat();
  void ShowVictory(int exchanges);
  void AwaitAnswer(PopupControlBase* window);
  void Instance_OnVisibilityChanged(bool isVisible);

  RoutineHandle generatingCor_;
  RoutineHandle fightingCor_;
  Subscription hutBuilt_;
  Subscription resultWindow_;
};

}  // namespace yarl
