#pragma once

#include <map>

#include "engine/core/per_run.h"
#include "settlement/balance/resource_amounts.h"
#include "settlement/persistence/savable_object.h"

namespace yarl {

/// The settlement's stock as it is saved. Changes go through `ResourceControl`, which announces
/// them.
class ResourceModel final : public SavableObject {
 public:
  static constexpr float DEFAULT_INFLUENCEFROMREDS = 0;
  /// The start stock, from the balance document.
  static inline PerRun<ResourceAmounts> defaultResourceNumberDic;

  /// An amount for each of `kStocks`.
  std::map<ResourceName, float> resourceDataDic;
  /// Everyone who lives here; the `population` stock counts only those still free for work.
  float populationOfSettlement = 0;
  /// All the influence that repelled raids have brought.
  float influenceFromReds = DEFAULT_INFLUENCEFROMREDS;

  ResourceModel() { LoadAndRegister(); }

  void SaveData() override;
  void LoadSavedData() override;
  void TutorData() override;
};

}  // namespace yarl
