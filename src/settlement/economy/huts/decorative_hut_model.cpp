/*
 * Keeps one hut's built flag and level, saves and restores them under keys made from the hut's
 * name, and works out prices from the balance record. Every price goes through Grown, which raises
 * a base amount by a constant factor per level. Derived models reuse Grown, ReadLevel and
 * NoSuchUpgrade for their own upgrade lines.
 */
#include "settlement/economy/huts/decorative_hut_model.h"

#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/storage/stores.h"
#include "settlement/balance/object_keys.h"

namespace yarl {
namespace {

constexpr auto kBuildStatus = "BuildStatus";
constexpr auto kLevel = "Level";
/// Far beyond what prices allow, and far below where sums of levels overflow.
constexpr int kHighestLevel = 100'000;

}  // namespace

DecorativeHutModel::DecorativeHutModel(HutName hut, bool loadData)
    : hutName(hut), hutNameString(ObjectKeys::GetHutString(hut)), parameters(allHuts->at(hut)) {
  // Virtual calls made during this constructor reach this class's versions, so a derived model
  // leaves loadData false here and loads from its own constructor.
  if (loadData) LoadAndRegister();
}

int DecorativeHutModel::lastSkinChangingLevel() const {
  return parameters.newSkinLevels.at(parameters.newSkinLevels.size() - 1);
}

ResourceAmounts DecorativeHutModel::GetUpgradePrice(UpgradeType type) const {
  // The hut's single level serves both of these types; anything else is a line it does not have.
  if (type != UpgradeType::none && type != UpgradeType::security) return NoSuchUpgrade();
  return Grown(parameters.upgradePriceBase, parameters.upgradePriceCoeff, level);
}

bool DecorativeHutModel::CheckLevel(int wanted, bool /*allCharacteristics*/) const {
  return level >= wanted;
}

void DecorativeHutModel::SaveData() {
  FileStore::SetBool(hutNameString + kBuildStatus, isBuilt);
  FileStore::SetInt(hutNameString + kLevel, level);
}

void DecorativeHutModel::LoadSavedData() {
  isBuilt = FileStore::GetBool(hutNameString + kBuildStatus, DEFAULT_BUILDSTATUS);
  level = ReadLevel(kLevel, DEFAULT_LEVEL);
}

void DecorativeHutModel::TutorData() {
  isBuilt = DEFAULT_BUILDSTATUS;
  level = DEFAULT_LEVEL;
}

float DecorativeHutModel::Grown(float base, float factor, int atLevel) {
  constexpr float kLimit = std::numeric_limits<float>::max();
  // Zero times an infinite power would be NaN, which the clamp below would let through.
  if (base == 0) return 0;  // Even where the power overflows.
  // The exponent is one less than the level: base 100 and factor 1.5 give 100 at level 1 and 225
  // at level 3.
  return std::clamp(base * std::pow(factor, static_cast<float>(atLevel) - 1), -kLimit, kLimit);
}

ResourceAmounts DecorativeHutModel::Grown(const ResourceAmounts& base, float factor, int atLevel) {
  ResourceAmounts price;
  for (const auto& [resource, amount] : base) price.Add(resource, Grown(amount, factor, atLevel));
  return price;
}

ResourceAmounts DecorativeHutModel::NoSuchUpgrade() {
  Log::Info("trying to get price for nonexistent upgrade");
  return {};
}

int DecorativeHutModel::ReadLevel(const char* suffix, int fallback) const {
  // A saved 0 or a negative number becomes 1.
  return std::clamp(FileStore::GetInt(hutNameString + suffix, fallback), 1, kHighestLevel);
}

}  // namespace yarl
