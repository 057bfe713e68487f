#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "settlement/balance/object_keys.h"
#include "settlement/balance/resource_amounts.h"

namespace yarl {

class DataNode;

/// Something that a neighbour asks of the player. It is built from an entry of the missions file or
/// from its own saved form; values that the file leaves open are drawn then, and saved as drawn.
/// Building a mission that cannot be read throws, saying what is wrong with it.
class MissionModel {
 public:
  static constexpr int TRUST_BONUS = 20;

  SettlementName settlementName = SettlementName::Our;
  MissionType missionType = MissionType::level;
  /// Its place in the neighbour's list, from 1.
  int missionNumber = 0;

  /// A mission of the kind that the object names.
  static std::unique_ptr<MissionModel> FromJson(const Json& mission);
  /// A mission's saved text, within the limits of the missions file that missions come from,
  /// whatever document it was kept in. Throws where it cannot be read or goes past them.
  static Json ParseText(std::string_view text);
  /// Throws `DataError` unless an entry of the missions file can be taken: a known kind, a known
  /// hut with the named line of upgrades, known goods of finite amounts, and whole numbers.
  static void CheckEntry(const DataNode& entry);
  virtual ~MissionModel() = default;

  static int TrustBonus() { return TRUST_BONUS; }
  static float InfluenceBonus();

  /// Both texts name resources by their key strings, for a text element to draw as icons.
  virtual std::string GoalText() const { return {}; }
  virtual std::string GetBonusText() const;
  /// Puts the mission's numbers in place of the placeholders in a chief's speech.
  virtual std::string FillSpeech(std::string speech) const { return speech; }

  virtual bool IsCompleted() const { return false; }
  /// Counts the mission and pays for it.
  virtual void SetComplete();

  virtual Json ToJson() const;
  virtual void ParseMission(const Json& mission);

 protected:
  MissionModel() = default;
  MissionModel(SettlementName settlement, MissionType type, int number)
      : settlementName(settlement), missionType(type), missionNumber(number) {}
};

/// Bring one upgrade line of a hut to a level.
class LevelMissionModel final : public MissionModel {
 public:
  HutName hutName = HutName::woodHut;
  UpgradeType upgradeType = UpgradeType::none;
  int hutLevel = 0;

  LevelMissionModel(SettlementName settlement, int number, HutName hut, UpgradeType line,
                    int level);
  explicit LevelMissionModel(const Json& mission) { ParseMission(mission); }
  explicit LevelMissionModel(const std::string& text);

  std::string GoalText() const override;
  std::string FillSpeech(std::string speech) const override;
  bool IsCompleted() const override { return CurrentLevel() >= hutLevel; }
  Json ToJson() const override;
  void ParseMission(const Json& mission) override;

 private:
  int CurrentLevel() const;
};

/// Hand over goods. Settlers are only required, and free places are filled with new settlers.
class ResourceMissionModel final : public MissionModel {
 public:
  ResourceAmounts resources;

  ResourceMissionModel(SettlementName settlement, int number, ResourceAmounts goal);
  explicit ResourceMissionModel(const Json& mission) { ParseMission(mission); }
  explicit ResourceMissionModel(const std::string& text);

  std::string GoalText() const override;
  std::string GetBonusText() const override;
  std::string FillSpeech(std::string speech) const override;
  bool IsCompleted() const override;
  void SetComplete() override;
  Json ToJson() const override;
  void ParseMission(const Json& mission) override;
};

/// Repel some more raids.
class AttackMissionModel final : public MissionModel {
 public:
  /// How many had been repelled when the mission was taken.
  int reflectedAttacks = 0;
  int needToReflectAttacks = 0;

  AttackMissionModel(SettlementName settlement, int number, int reflected, int needToReflect);
  explicit AttackMissionModel(const Json& mission) { ParseMission(mission); }
  explicit AttackMissionModel(const std::string& text);

  static int GetReflectedAttacks();
  /// Never below 0.
  int AttacksLeft() const;

  std::string GoalText() const override;
  std::string FillSpeech(std::string speech) const override;
  bool IsCompleted() const override;
  Json ToJson() const override;
  void ParseMission(const Json& mission) override;
};

}  // namespace yarl
