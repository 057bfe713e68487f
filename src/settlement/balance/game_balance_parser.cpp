#include "settlement/balance/game_balance_parser.h"

#include <set>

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

/// A parsed document shows only the last of two namesakes, so they are looked for as it is read.
void RefuseRepeatedMembers(std::string_view text) {
  struct OpenObject {
    std::string path;
    std::set<std::string> names = {};
  };
  std::vector<OpenObject> open;
  std::string path;
  const auto watch = [&](int, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start)
      open.push_back({open.empty() ? "" : path + "."});
    if (event == Json::parse_event_t::object_end) open.pop_back();
    if (event == Json::parse_event_t::key) {
      const auto name = parsed.get<std::string>();
      path = open.back().path + name;
      if (!open.back().names.insert(name).second) throw DataError(kFile, path, "named twice");
    }
    return true;
  };
  std::ignore = ParseJson(text, watch);
}

Json ReadDocument() {
  const auto text = Resources::Text(kResource);
  if (!text) throw DataError(kFile, {}, "the file is missing");
  Json document;
  try {
    document = ParseJson(*text);
  } catch (const std::runtime_error& failure) {
    throw DataError(kFile, {}, failure.what());
  }
  RefuseRepeatedMembers(*text);
  return document;
}

ResourceAmounts ReadStartStock(const DataNode& node) {
  ResourceAmounts amounts = node.Amounts();
  for (const ResourceName stock : kStocks) {
    const DataNode amount = node[ObjectKeys::GetResString(stock)];
    if (amount.Number() < 0) amount.Fail("a stock cannot be negative");
  }
  return amounts;
}

void ReadAttackParameters(const DataNode& attack) {
  *AttackManager::attackCooldown = attack["cooldown"].Number();
  *AttackManager::attackProbability = attack["probability"].Number();
  *AttackManager::minPercentage = attack["lostResourcesPercentage"]["min"].WholeNumber();
  *AttackManager::maxPercentage = attack["lostResourcesPercentage"]["max"].WholeNumber();
  *AttackManager::mercyPrice = attack["mercyPrice"].Amounts();
  *RedsManager::damageBase = attack["damage"]["base"].Number();
  *RedsManager::damageCoeff = attack["damage"]["coeff"].Number();
  *RedsManager::healthBase = attack["health"]["base"].Number();
  *RedsManager::healthCoeff = attack["health"]["coeff"].Number();
}

void ReadBaseParameters(const DataNode& base) {
  *ResourceModel::defaultResourceNumberDic = ReadStartStock(base["resourcesInStart"]);
  ReadAttackParameters(base["attackParameters"]);
}

std::vector<int> ReadSkinLevels(const DataNode& node) {
  std::vector<int> levels;
  for (const DataNode& entry : node.Entries()) levels.push_back(entry.WholeNumber());
  if (levels.empty()) node.Fail("a hut needs at least one look");
  return levels;
}

void ReadSecurity(const DataNode& record, HutParameters& hut) {
  hut.upgradePriceBase = record["upgrade"]["price"].Amounts();
  hut.upgradePriceCoeff = record["upgrade"]["coeff"].Number();
  hut.securityBase = record["security"]["base"].Number();
  hut.securityCoeff = record["security"]["coeff"].Number();
}

void ReadProduction(const DataNode& record, HutParameters& hut) {
  const DataNode upgrade = record["upgrade"];
  hut.upgradeRatePriceBase = upgrade["rate"]["price"].Amounts();
  hut.upgradeRatePriceCoeff = upgrade["rate"]["coeff"].Number();
  hut.upgradeCapacityPriceBase = upgrade["capacity"]["price"].Amounts();
  hut.upgradeCapacityPriceCoeff = upgrade["capacity"]["coeff"].Number();

  const DataNode capacity = record["producing"]["capacity"];
  hut.capacityBase = capacity["base"].Number();
  hut.capacityCoeff = capacity["coeff"].Number();

  const DataNode rate = record["producing"]["rate"];
  if (hut.hutType == HutType::yarl) {
    hut.rateCoeff3 = {rate["A"].Number(), rate["B"].Number(), rate["C"].Number()};
  } else {
    hut.rateBase = rate["base"].Number();
    hut.rateCoeff = rate["coeff"].Number();
  }
}

HutParameters ReadHut(const DataNode& record) {
  HutParameters hut;
  hut.buildPriceDic = record["build"]["price"].Amounts();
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
  std::map<HutName, HutParameters> huts;
  for (const HutName hut : kHuts) huts[hut] = ReadHut(records[ObjectKeys::GetHutString(hut)]);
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
