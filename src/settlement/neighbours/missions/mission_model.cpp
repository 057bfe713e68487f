/*
 * Builds, checks, describes, pays for and saves the missions that neighbours set. `FromJson` picks
 * the class by the `type` member, and that class's constructor runs `ParseMission`, which reads
 * the shared members through the base, then its own, and settles what was left open. `CheckEntry`
 * looks at an entry without building a mission, so it draws nothing and needs no live stock or hut
 * levels. Completion is not stored: each kind compares its goal with the present state of the
 * settlement whenever it is asked.
 */
#include "settlement/neighbours/missions/mission_model.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "settlement/balance/data_node.h"
#include "settlement/balance/numbers_converter.h"
#include "settlement/balance/words.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/missions/reds_mission_parser.h"
#include "settlement/neighbours/player.h"
#include "settlement/neighbours/raids/attack_manager.h"

namespace yarl {
namespace {

/// Stands in the missions file for a number that is settled when the mission is taken.
constexpr int kLeftOpen = -1;

DataNode Field(const Json& mission, std::string_view name) {
  return DataNode(mission, "mission")[name];
}

/// Any whole number: a goal of 0 or less is met at once. A missing one reads 0.
int ReadInteger(const Json& mission, std::string_view name) {
  return Field(mission, name).WholeNumber();
}

/// Never more than a stock holds, however full the stock is.
float DrawAmount(ResourceName resource) {
  const float stock = ResourceControl::GetResourceNumber(resource);
  // The added 100 keeps the goal well above zero when the stock is empty: a stock of 0 gives 110
  // to 200, and a stock of 400 gives 550 to 1000.
  const float drawn = RoundHalfEven((stock + 100) * Random::Range(1.1f, 2.f));
  return std::min(drawn, ResourceControl::kMostAmount);
}

constexpr auto kNoSuchLine = "the hut has no such line of upgrades";

// A hut whose resource is `nothing` accepts the lines other than rate and capacity, and any other
// hut accepts just those two. For a hut without a resource and the line `rate`, both flags are
// true, so the answer is false.
bool HasLine(HutName hut, UpgradeType line) {
  const bool defends = ObjectKeys::GetHutsResource(hut) == ResourceName::nothing;
  const bool produces = line == UpgradeType::rate || line == UpgradeType::capacity;
  return defends != produces;
}

void CheckLevel(const DataNode& entry) {
  const HutName hut = entry["hutName"].Key(ObjectKeys::GetHutName);
  const DataNode line = entry["upgradeType"];
  if (!HasLine(hut, line.Key(ObjectKeys::GetUpgradeType))) {
    line.Fail(kNoSuchLine);
  }
  // Read only for the failure that a bad value raises. The mark -1 passes, since it is a whole
  // number, and `ParseMission` settles it when the mission is taken.
  std::ignore = entry["hutLevel"].WholeNumber();
}

void CheckAttacks(const DataNode& entry) {
  std::ignore = entry["reflectedAttacks"].WholeNumber();
  std::ignore = entry["needToReflectAttacks"].WholeNumber();
}

std::string AmountText(float amount) {
  return NumbersConverter::ConvertNumberToString(amount, true);
}

std::string BonusLine(ResourceName resource, std::string_view amount) {
  return fmt::format("+  {}  {}", ObjectKeys::GetResString(resource), amount);
}

}  // namespace

std::unique_ptr<MissionModel> MissionModel::FromJson(const Json& mission) {
  const MissionType type = Field(mission, "type").Key(ObjectKeys::GetMissionType);
  if (type == MissionType::level) return std::make_unique<LevelMissionModel>(mission);
  if (type == MissionType::resource) return std::make_unique<ResourceMissionModel>(mission);
  // Whatever is neither a level nor a resource mission is taken as an attack mission, here and in
  // `CheckEntry`, so a new kind needs a branch in both.
  return std::make_unique<AttackMissionModel>(mission);
}

Json MissionModel::ParseText(std::string_view text) {
  return ParseJson(text, RedsMissionParser::kDocument.limits);
}

void MissionModel::CheckEntry(const DataNode& entry) {
  const MissionType type = entry["type"].Key(ObjectKeys::GetMissionType);
  if (type == MissionType::level) {
    CheckLevel(entry);
  } else if (type == MissionType::resource) {
    // A negative amount is left open, and an empty goal is met at once.
    std::ignore = entry["resources"].Amounts();
  } else {
    CheckAttacks(entry);
  }
}

// Worked out from the hut's rate level at the moment of the call, so the bonus shown in a text and
// the one paid later differ if the hut is upgraded in between. Level 3 gives 150.
float MissionModel::InfluenceBonus() {
  constexpr float kPerRateLevel = 50;
  const int level = HutModelsDictionary::GetRateLevel(HutName::yarlHut);
  return RoundHalfEven(static_cast<float>(level) * kPerRateLevel);
}

std::string MissionModel::GetBonusText() const {
  return BonusLine(ResourceName::influence, std::to_string(ToInt(InfluenceBonus())));
}

// The goal is not tested here, and each call counts and pays again, so callers should ask
// `IsCompleted` first and call this once.
void MissionModel::SetComplete() {
  ++Player::Instance().completedMissions;
  ResourceControl::AddResources(ResourceName::influence, InfluenceBonus());
}

// The overrides add their own members to this object. The names must stay the same as those
// `ParseMission` reads, or a saved mission cannot be read back.
Json MissionModel::ToJson() const {
  return {{"settlement", ObjectKeys::GetSettlString(settlementName)},
          {"number", missionNumber},
          {"type", ObjectKeys::GetMissionString(missionType)}};
}

void MissionModel::ParseMission(const Json& mission) {
  settlementName = Field(mission, "settlement").Key(ObjectKeys::GetSettlName);
  missionType = Field(mission, "type").Key(ObjectKeys::GetMissionType);
  missionNumber = ReadInteger(mission, "number");
}

LevelMissionModel::LevelMissionModel(SettlementName settlement, int number, HutName hut,
                                     UpgradeType line, int level)
    : MissionModel(settlement, MissionType::level, number),
      hutName(hut),
      upgradeType(line),
      hutLevel(level) {}

LevelMissionModel::LevelMissionModel(const std::string& text)
    : LevelMissionModel(ParseText(text)) {}

std::string LevelMissionModel::GoalText() const {
  std::string text =
      fmt::format("{}: {}\n", Words::Get("upgrade"), Words::Get(ObjectKeys::GetHutString(hutName)));
  if (upgradeType != UpgradeType::security) {
    text += fmt::format("{}: {}\n", Words::Get("type"),
                        Words::Get(ObjectKeys::GetUpgradeString(upgradeType)));
  }
  return text + fmt::format("{}: {}", Words::Get("level"), hutLevel);
}

std::string LevelMissionModel::FillSpeech(std::string speech) const {
  return ReplaceAll(speech, "levelNumber", std::to_string(hutLevel));
}

Json LevelMissionModel::ToJson() const {
  Json mission = MissionModel::ToJson();
  mission["hutName"] = ObjectKeys::GetHutString(hutName);
  mission["upgradeType"] = ObjectKeys::GetUpgradeString(upgradeType);
  mission["hutLevel"] = hutLevel;
  return mission;
}

// Runs from this class's own constructor, where the virtual call reaches this override. Called
// from the base constructor instead, it would run the base version and leave the hut, line and
// level unread.
void LevelMissionModel::ParseMission(const Json& mission) {
  MissionModel::ParseMission(mission);
  hutName = Field(mission, "hutName").Key(ObjectKeys::GetHutName);
  upgradeType = Field(mission, "upgradeType").Key(ObjectKeys::GetUpgradeType);
  hutLevel = ReadInteger(mission, "hutLevel");
  // Tested before `CurrentLevel` is used, because that method treats every line other than rate
  // and capacity as security.
  if (!HasLine(hutName, upgradeType)) {
    Field(mission, "upgradeType").Fail(kNoSuchLine);
  }
  // An open goal is set relative to the level the hut has now, so it is not met at once: a hut at
  // level 4 and a draw of 3 give a goal of 7.
  if (hutLevel == kLeftOpen) hutLevel = CurrentLevel() + Random::Range(3, 6);
  Log::Info("create level mission model");
}

int LevelMissionModel::CurrentLevel() const {
  if (upgradeType == UpgradeType::rate) return HutModelsDictionary::GetRateLevel(hutName);
  if (upgradeType == UpgradeType::capacity) return HutModelsDictionary::GetCapacityLevel(hutName);
  return HutModelsDictionary::GetSecurityLevel(hutName);
}

ResourceMissionModel::ResourceMissionModel(SettlementName settlement, int number,
                                           ResourceAmounts goal)
    : MissionModel(settlement, MissionType::resource, number), resources(std::move(goal)) {}

ResourceMissionModel::ResourceMissionModel(const std::string& text)
    : ResourceMissionModel(ParseText(text)) {}

std::string ResourceMissionModel::GoalText() const {
  std::string text = Words::Get("need") + '\n';
  for (const auto& [resource, amount] : resources) {
    text += fmt::format("{}  {}    ", ObjectKeys::GetResString(resource), AmountText(amount));
  }
  return text;
}

std::string ResourceMissionModel::GetBonusText() const {
  std::string text = MissionModel::GetBonusText();
  // The `place` amount of the goal is shown as a reward of settlers, because `SetComplete` adds
  // that many to the population.
  if (const auto settlers = resources.Find(ResourceName::place)) {
    text += '\n' + BonusLine(ResourceName::population, AmountText(*settlers));
  }
  return text;
}

std::string ResourceMissionModel::FillSpeech(std::string speech) const {
  for (const auto& [resource, amount] : resources) {
    // Speeches must spell the placeholder as the resource's key string followed by `Number`. A
    // placeholder for a resource outside the goal is left as it stands.
    const std::string placeholder = ObjectKeys::GetResString(resource) + "Number";
    speech = ReplaceAll(speech, placeholder, AmountText(amount));
  }
  return speech;
}

bool ResourceMissionModel::IsCompleted() const {
  return ResourceControl::IsEnoughResources(resources);
}

void ResourceMissionModel::SetComplete() {
  // The influence is paid before the goods are taken, so a goal that asks for influence is spent
  // from a stock that already includes the bonus.
  MissionModel::SetComplete();
  ResourceAmounts goods;
  // Sorts the goal into what is given, what is only required and what is spent. With 5 `place`, 10
  // `population` and 300 `wood`, 5 settlers are added, the 10 are left alone and only the wood
  // goes into `goods`.
  for (const auto& [resource, amount] : resources) {
    if (resource == ResourceName::place) {
      ResourceControl::AddResources(ResourceName::population, amount);
    } else if (resource != ResourceName::population) {
      goods.Add(resource, amount);
    }
  }
  // From here on the mission holds only the goods spent, so a goal or bonus text made later no
  // longer mentions settlers.
  resources = std::move(goods);
  if (!ResourceControl::TrySpendResources(resources)) Log::Info("can't complete resource mission");
}

Json ResourceMissionModel::ToJson() const {
  Json goal = Json::object();
  for (const auto& [resource, amount] : resources) {
    constexpr float kMost = ResourceControl::kMostAmount;
    // JSON has no infinity, so an overflowed amount is brought back to the limit and reads as a
    // number on the next load.
    goal[ObjectKeys::GetResString(resource)] = std::clamp(amount, -kMost, kMost);
  }
  Json mission = MissionModel::ToJson();
  mission["resources"] = std::move(goal);
  return mission;
}

void ResourceMissionModel::ParseMission(const Json& mission) {
  MissionModel::ParseMission(mission);
  // An amount that had overflowed used to be saved as null. It is drawn anew.
  Json goal = Member(mission, "resources");
  if (goal.is_object()) {
    for (Json& amount : goal) {
      if (amount.is_null()) amount = kLeftOpen;
    }
  }
  // Emptied first, so that parsing again does not mix in an earlier goal.
  resources = {};
  for (const auto& [resource, amount] : DataNode(goal, "mission", "resources").Amounts()) {
    // Any negative amount counts as left open, not just -1, while 0 is kept as it is.
    resources.Add(resource, amount < 0 ? DrawAmount(resource) : amount);
  }
}

AttackMissionModel::AttackMissionModel(SettlementName settlement, int number, int reflected,
                                       int needToReflect)
    : MissionModel(settlement, MissionType::attack, number),
      reflectedAttacks(reflected),
      needToReflectAttacks(needToReflect) {}

AttackMissionModel::AttackMissionModel(const std::string& text)
    : AttackMissionModel(ParseText(text)) {}

int AttackMissionModel::GetReflectedAttacks() { return *AttackManager::reflectedAttacksCount; }

int AttackMissionModel::AttacksLeft() const {
  // Added as doubles, since two large whole numbers from the file could overflow an int. Taken
  // after 7 repelled raids with 3 to go, the goal is 10: after 9 raids 1 is left, and after 12 the
  // -2 is raised to 0.
  const double goal = static_cast<double>(reflectedAttacks) + needToReflectAttacks;
  return std::max(ToInt(goal - GetReflectedAttacks()), 0);
}

std::string AttackMissionModel::GoalText() const {
  return fmt::format("{}: {}", Words::Get("attacksNumber"), AttacksLeft());
}

std::string AttackMissionModel::FillSpeech(std::string speech) const {
  return ReplaceAll(speech, "attackNumber", std::to_string(AttacksLeft()));
}

bool AttackMissionModel::IsCompleted() const {
  Log::Info(fmt::format("AttackManager.reflectedAttacksCount {}", GetReflectedAttacks()));
  Log::Info(fmt::format("reflectedAttacks {}", reflectedAttacks));
  Log::Info(fmt::format("needToReflectAttacks {}", needToReflectAttacks));
  return AttacksLeft() == 0;
}

Json AttackMissionModel::ToJson() const {
  Json mission = MissionModel::ToJson();
  // The starting count is saved along with the goal, because taking it afresh on loading would
  // wipe out the progress made so far.
  mission["reflectedAttacks"] = reflectedAttacks;
  mission["needToReflectAttacks"] = needToReflectAttacks;
  return mission;
}

void AttackMissionModel::ParseMission(const Json& mission) {
  MissionModel::ParseMission(mission);
  reflectedAttacks = ReadInteger(mission, "reflectedAttacks");
  needToReflectAttacks = ReadInteger(mission, "needToReflectAttacks");
  // Starting from the present total makes only later raids count towards the goal.
  if (reflectedAttacks == kLeftOpen) reflectedAttacks = GetReflectedAttacks();
  if (needToReflectAttacks == kLeftOpen) needToReflectAttacks = Random::Range(1, 4);
  Log::Info("create attack mission model");
}

}  // namespace yarl
