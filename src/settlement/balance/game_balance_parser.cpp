#include "settlement/balance/game_balance_parser.h"

#include <array>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "settlement/balance/data_node.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/huts/decorative_hut_model.h"
#include "settlement/economy/stock/resource_model.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/neighbours/raids/attack_manager.h"

namespace yarl::GameBalanceParser {
namespace {

constexpr auto kResource = "blx_configs";
constexpr auto kFile = "blx_configs.json";

PerRun<bool> isParsingDone;

Json ReadDocument() {
  const auto text = Resources::Text(kResource);
  if (!text) throw DataError(kFile, {}, "the file is missing");
  Json document;
  try {
    document = ParseJson(*text, DocumentLimits::kGameData);
  } catch (const std::runtime_error& failure) {
    throw DataError(kFile, {}, failure.what());
  }
  RefuseRepeatedMembers(kFile, *text);
  return document;
}

ResourceAmounts ReadStartStock(const DataNode& node) {
  ResourceAmounts amounts = node.NotNegativeAmounts();
  for (const ResourceName stock : kStocks) {
    std::ignore = node[ObjectKeys::GetResString(stock)].Number();  // Every one must be there.
  }
  return amounts;
}

/// A share of a stock, in percent.
int ReadShare(const DataNode& node) {
  const int percentage = node.WholeNumber();
  if (percentage < 0 || percentage > 100) node.Fail("must be from 0 to 100");
  return percentage;
}

void ReadAttackParameters(const DataNode& attack) {
  *AttackManager::attackCooldown = attack["cooldown"].Positive();
  *AttackManager::attackProbability = attack["probability"].NotNegative();
  const DataNode lost = attack["lostResourcesPercentage"];
  *AttackManager::minPercentage = ReadShare(lost["min"]);
  *AttackManager::maxPercentage = ReadShare(lost["max"]);
  *AttackManager::mercyPrice = attack["mercyPrice"].NotNegativeAmounts();
  *RedsManager::damageBase = attack["damage"]["base"].Positive();
  *RedsManager::damageCoeff = attack["damage"]["coeff"].NotNegative();
  *RedsManager::healthBase = attack["health"]["base"].Positive();
  *RedsManager::healthCoeff = attack["health"]["coeff"].NotNegative();
}

void ReadBaseParameters(const DataNode& base) {
  *ResourceModel::defaultResourceNumberDic = ReadStartStock(base["resourcesInStart"]);
  ReadAttackParameters(base["attackParameters"]);
}

std::vector<int> ReadSkinLevels(const DataNode& node) {
  std::vector<int> levels;
  for (const DataNode& entry : node.Entries()) {
    const int level = entry.WholeNumber();
    // A hut's first look is that of level 1.
    if (levels.empty() ? level != 1 : level <= levels.back()) {
      entry.Fail("the levels must start at 1 and rise");
    }
    levels.push_back(level);
  }
  if (levels.empty()) node.Fail("a hut needs at least one look");
  return levels;
}

void ReadSecurity(const DataNode& record, HutParameters& hut) {
  hut.upgradePriceBase = record["upgrade"]["price"].Price();
  hut.upgradePriceCoeff = record["upgrade"]["coeff"].Positive();
  hut.securityBase = record["security"]["base"].Positive();
  hut.securityCoeff = record["security"]["coeff"].NotNegative();
}

/// A + B + C is the rate at level 1, and with no term negative it rises from there.
HutParameters::Quadratic ReadQuadratic(const DataNode& rate) {
  const HutParameters::Quadratic terms{rate["A"].NotNegative(), rate["B"].NotNegative(),
                                       rate["C"].NotNegative()};
  if (!(terms.A + terms.B + terms.C > 0)) rate.Fail("the rate must be above 0");
  return terms;
}

void ReadProduction(const DataNode& record, HutParameters& hut) {
  const DataNode upgrade = record["upgrade"];
  hut.upgradeRatePriceBase = upgrade["rate"]["price"].Price();
  hut.upgradeRatePriceCoeff = upgrade["rate"]["coeff"].Positive();
  hut.upgradeCapacityPriceBase = upgrade["capacity"]["price"].Price();
  hut.upgradeCapacityPriceCoeff = upgrade["capacity"]["coeff"].Positive();

  const DataNode capacity = record["producing"]["capacity"];
  hut.capacityBase = capacity["base"].Positive();
  hut.capacityCoeff = capacity["coeff"].Positive();

  const DataNode rate = record["producing"]["rate"];
  if (hut.hutType == HutType::yarl) {
    hut.rateCoeff3 = ReadQuadratic(rate);
  } else {
    hut.rateBase = rate["base"].Positive();
    hut.rateCoeff = rate["coeff"].NotNegative();
  }
}

HutParameters ReadHut(const DataNode& record) {
  HutParameters hut;
  hut.hutType = record["type"].Key(ObjectKeys::GetTypeName);
  hut.buildPriceDic = record["build"]["price"].Price();
  hut.newSkinLevels = ReadSkinLevels(record["newSkinLevels"]);
  if (hut.hutType == HutType::decorative) {
    constexpr auto kProblem = "there is no hut with such type";
    Log::Info(kProblem);
    record["type"].Fail(kProblem);
  }
  if (hut.hutType == HutType::security) {
    ReadSecurity(record, hut);
  } else {
    ReadProduction(record, hut);
  }
  return hut;
}

std::map<HutName, HutParameters> ReadHuts(const DataNode& records) {
  // The order in which the huts are read, which decides the fault that is named first.
  constexpr std::array kReadOrder{HutName::woodHut,    HutName::stoneHut, HutName::ironHut,
                                  HutName::leatherHut, HutName::meatHut,  HutName::fishHut,
                                  HutName::yarlHut,    HutName::tower,    HutName::stockade};
  static_assert(kReadOrder.size() == kHuts.size());
  std::map<HutName, HutParameters> huts;
  for (const HutName hut : kReadOrder) huts[hut] = ReadHut(records[ObjectKeys::GetHutString(hut)]);
  return huts;
}

}  // namespace

void Parse() {
  const Json document = ReadDocument();
  const DataNode config = DataNode(document, kFile)["config"];
  ReadBaseParameters(config["baseParameters"]);
  *DecorativeHutModel::allHuts = ReadHuts(config["hutParameters"]);
  *isParsingDone = true;
}

bool IsParsingDone() { return *isParsingDone; }

ResourceAmounts ParseResources(const Json& node) { return DataNode(node, "resources").Amounts(); }

std::string StrReplaceJson(std::string_view text) { return ReplaceAll(text, "\"", ""); }

}  // namespace yarl::GameBalanceParser
