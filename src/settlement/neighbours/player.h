#pragma once

#include <string>

#include "settlement/persistence/savable_object.h"

namespace yarl {

/// The chief's saved profile.
class Player final : public SavableObject {
 public:
  static constexpr int DEFAULT_COMPLETEDMISSIONS = 0;

  std::string name;
  /// For all neighbours together.
  int completedMissions = DEFAULT_COMPLETEDMISSIONS;

  /// Loads itself and registers for saving.
  Player();
  static Player& Instance();
  static std::string DefaultPlayerName();

  void SaveData() override;
  void LoadSavedData() override;
  void TutorData() override;
};

namespace YarlNameGenerator {

/// Three random parts, in the current language.
std::string GenerateName();

}  // namespace YarlNameGenerator
}  // namespace yarl
