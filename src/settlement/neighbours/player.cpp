/*
 * Keeps the chief's name and mission total in `FileStore` under two fixed keys, and makes up a
 * name when none is stored. `Instance()` gives the one object of the run. Both a first load and a
 * tutorial reset draw the name through `GenerateName()`.
 */
#include "settlement/neighbours/player.h"

#include <fmt/core.h>

#include "engine/core/per_run.h"
#include "engine/core/random.h"
#include "engine/storage/stores.h"
#include "settlement/balance/words.h"

namespace yarl {
namespace {

constexpr std::string_view kNameKey = "playerName";
constexpr std::string_view kCompletedMissionsKey = "CompletedMissions";

// `Random::Range` leaves out its upper bound, so 10 draws 0 to 9, and the word list needs an entry
// for each of these numbers.
constexpr int yarlPart0Count = 10;
constexpr int yarlPart1Count = 10;
constexpr int yarlPart2Count = 10;

PerRun<Player> instance;

std::string NamePart(int part, int variants) {
  return Words::Get(fmt::format("yarl_name_part_{}_{}", part, Random::Range(0, variants)));
}

}  // namespace

Player::Player() { LoadAndRegister(); }

Player& Player::Instance() { return *instance; }

std::string Player::DefaultPlayerName() { return YarlNameGenerator::GenerateName(); }

void Player::SaveData() {
  FileStore::SetString(kNameKey, name);
  FileStore::SetInt(kCompletedMissionsKey, completedMissions);
}

void Player::LoadSavedData() {
  // Only a missing key brings a random name; a stored empty name is kept.
  name = FileStore::HasString(kNameKey) ? FileStore::GetString(kNameKey) : DefaultPlayerName();
  completedMissions = ReadCount(kCompletedMissionsKey, DEFAULT_COMPLETEDMISSIONS);
}

void Player::TutorData() {
  name = DefaultPlayerName();
  completedMissions = DEFAULT_COMPLETEDMISSIONS;
}

std::string YarlNameGenerator::GenerateName() {
  // Statements, not arguments: the order of the draws must not depend on the compiler.
  std::string name = NamePart(0, yarlPart0Count);
  name += ' ' + NamePart(1, yarlPart1Count);
  name += ' ' + NamePart(2, yarlPart2Count);
  return name;
}

}  // namespace yarl
