#include "settlement/balance/game_balance_parser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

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

constexpr auto kFile = "blx_configs.json";

PerRun<bool> isParsingDone;

// The maps of amounts, in which a resource named twice is a fault.
constexpr std::string_view kStartStock[] = {"config", "baseParameters", "resourcesInStart"};
constexpr std::string_view kMercyPrice[] = {"config", "baseParameters", "attackParameters",
                                            "mercyPrice"};
constexpr std::string_view kBuildPrice[] = {"config", "hutParameters", "*", "build", "price"};
constexpr std::string_view kUpgradePrice[] = {"config", "hutParameters", "*", "upgrade", "price"};
constexpr std::string_view kLinePrice[] = {"config", "hutParameters", "*", "upgrade", "*", "price"};
constexpr MemberWay kAmountMaps[] = {kStartStock, kMercyPrice, kBuildPrice, kUpgradePrice,
                                     kLinePrice};

Json ReadDocument() {
  const auto text = Resources::Text(kDocument.path, kDocument.limits);
  if (!text) throw DataError(kFile, {}, "the file is missing or cannot be read");
  return ParseDocument(kFile, *text, kDocument.limits, kAmountMaps);
}

ResourceAmounts ReadStartStock(const DataNode& node) {
  ResourceAmounts amounts = node.NotNegativeAmounts();
  for (const ResourceName stock : kStocks) {
    std::ignore = node[ObjectKeys::GetResString(stock)].Number();  // Every one must be there.
  }
  return amounts;
}

/// A share of a stock, in percent. One below 0 would make the loss an amount below 0; one above
/// 100 takes what the stock holds.
int ReadShare(const DataNode& node) {
  const int percentage = node.WholeNumber();
  if (percentage < 0) node.Fail("cannot be negative");
  return percentage;
}

void ReadAttackParameters(const DataNode& attack) {
  // A routine waits a frame at least, so a cooldown of 0 rolls once a frame.
  *AttackManager::attackCooldown = attack["cooldown"].Number();
  *AttackManager::attackProbability = attack["probability"].Number();
  const DataNode lost = attack["lostResourcesPercentage"];
  *AttackManager::minPercentage = ReadShare(lost["min"]);
  *AttackManager::maxPercentage = ReadShare(lost["max"]);
  *AttackManager::mercyPrice = attack["mercyPrice"].NotNegativeAmounts();
  // Raiders of no health fall at the first shot, and a fight in which neither side is hurt ends.
  *RedsManager::damageBase = attack["damage"]["base"].Number();
  *RedsManager::damageCoeff = attack["damage"]["coeff"].Number();
  *RedsManager::healthBase = attack["health"]["base"].Number();
  *RedsManager::healthCoeff = attack["health"]["coeff"].Number();
}

void ReadBaseParameters(const DataNode& base) {
  *ResourceModel::defaultResourceNumberDic = ReadStartStock(base["resourcesInStart"]);
  ReadAttackParameters(base["attackParameters"]);
}

/// A level below the first entry shows the first look.
std::vector<int> ReadSkinLevels(const DataNode& node) {
  std::vector<int> levels;
  for (const DataNode& entry : node.Entries()) {
    const int level = entry.WholeNumber();
    if (!levels.empty() && level < levels.back()) entry.Fail("the levels must not fall");
    levels.push_back(level);
  }
  // The last entry is the hut's highest level.
  if (levels.empty()) node.Fail("a hut needs at least one look");
  return levels;
}

/// A negative factor would make every other level's price negative.
float ReadPriceGrowth(const DataNode& coeff) { return coeff.NotNegative(); }

void ReadSecurity(const DataNode& record, HutParameters& hut) {
  hut.upgradePriceBase = record["upgrade"]["price"].NotNegativeAmounts();
  hut.upgradePriceCoeff = ReadPriceGrowth(record["upgrade"]["coeff"]);
  // A stockade of no strength falls at the first shot, as one that is not built does.
  hut.securityBase = record["security"]["base"].Number();
  hut.securityCoeff = record["security"]["coeff"].Number();
}

/// A rate below 0 would empty the stock that it fills.
constexpr auto kFallingRate = "the rate would fall below 0";

/// The chief's hut makes A x level² + B x level + C, which must not fall below 0 at any level.
HutParameters::Quadratic ReadQuadratic(const DataNode& rate) {
  const HutParameters::Quadratic terms{rate["A"].Number(), rate["B"].Number(), rate["C"].Number()};
  const auto [a, b, c] = terms;
  const auto at = [&](double level) { return (double{a} * level + b) * level + c; };
  const double lowest = [&] {
    if (a < 0 || (a == 0 && b < 0)) return -std::numeric_limits<double>::infinity();
    // Levels are whole, so only the two on either side of the curve's lowest point count.
    const double turn = a == 0 ? 1 : std::max(1.0, -double{b} / (2.0 * a));
    return std::min(at(std::floor(turn)), at(std::ceil(turn)));
  }();
  if (lowest < 0) rate.Fail(kFallingRate);
  return terms;
}

void ReadProduction(const DataNode& record, HutParameters& hut) {
  const DataNode upgrade = record["upgrade"];
  hut.upgradeRatePriceBase = upgrade["rate"]["price"].NotNegativeAmounts();
  hut.upgradeRatePriceCoeff = ReadPriceGrowth(upgrade["rate"]["coeff"]);
  hut.upgradeCapacityPriceBase = upgrade["capacity"]["price"].NotNegativeAmounts();
  hut.upgradeCapacityPriceCoeff = ReadPriceGrowth(upgrade["capacity"]["coeff"]);

  // A store of 0 is full at once; one below 0 would hold less than nothing.
  const DataNode capacity = record["producing"]["capacity"];
  hut.capacityBase = capacity["base"].NotNegative();
  hut.capacityCoeff = capacity["coeff"].NotNegative();

  const DataNode rate = record["producing"]["rate"];
  if (hut.hutType == HutType::yarl) {
    hut.rateCoeff3 = ReadQuadratic(rate);
  } else {
    hut.rateBase = rate["base"].NotNegative();
    // The rate is multiplied by coeff + 1 per level.
    hut.rateCoeff = rate["coeff"].Number();
    if (hut.rateCoeff < -1) rate["coeff"].Fail(kFallingRate);
  }
}

HutParameters ReadHut(const DataNode& record) {
  HutParameters hut;
  hut.buildPriceDic = record["build"]["price"].NotNegativeAmounts();
  hut.hutType = record["type"].Key(ObjectKeys::GetTypeName);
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
