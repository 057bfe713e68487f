#pragma once

#include <map>
#include <string>

#include "engine/core/per_run.h"
#include "settlement/balance/hut_parameters.h"
#include "settlement/persistence/savable_object.h"

namespace yarl {

/// What every hut has: whether it stands, its level and its balance record. The game's own models
/// come from `HutModelsDictionary`.
class DecorativeHutModel : public SavableObject {
 public:
  static constexpr bool DEFAULT_BUILDSTATUS = false;
  static constexpr int DEFAULT_LEVEL = 1;
  /// From the balance document.
  static inline PerRun<std::map<HutName, HutParameters>> allHuts;

  const HutName hutName;
  const std::string hutNameString;
  const HutParameters parameters;
  bool isBuilt = DEFAULT_BUILDSTATUS;
  int level = DEFAULT_LEVEL;

  /// Throws `std::out_of_range` when the balance has no record of the hut.
  explicit DecorativeHutModel(HutName hut, bool loadData = false);

  int lastSkinChangingLevel() const;
  const ResourceAmounts& GetBuildPrice() const { return parameters.buildPriceDic; }
  /// A line that the hut does not have is logged, and costs nothing.
  virtual ResourceAmounts GetUpgradePrice(UpgradeType type) const;
  /// Whether the level is reached: by all of the hut's lines, or by any.
  virtual bool CheckLevel(int wanted, bool allCharacteristics) const;

  void SaveData() override;
  void LoadSavedData() override;
  void TutorData() override;

 protected:
  /// `base` at level 1, and `factor` times more with each level. It stops short of infinity.
  static float Grown(float base, float factor, int atLevel);
  static ResourceAmounts Grown(const ResourceAmounts& base, float factor, int atLevel);
  static ResourceAmounts NoSuchUpgrade();
  /// The saved level under this hut's key with that suffix, brought into a sane range.
  int ReadLevel(const char* suffix, int fallback) const;
};

}  // namespace yarl
