#pragma once

#include <string_view>

#include "engine/core/ref.h"

namespace yarl {

/// The base of every model that is saved. A model's constructor ends with `LoadAndRegister`; when
/// the model is destroyed it drops out of the save passes by itself.
class SavableObject : public Referable {
 public:
  static constexpr std::string_view TUTOR_STATUS = "TutorStatus";

  virtual ~SavableObject() = default;

  static bool IsTutorCompleted();
  /// Reaches the disk at once.
  static void SetTutorCompleted(bool completed);
  /// There is a game to come back to, even if the tutorial is being repeated now.
  static bool IsHasSave();
  /// A saved count that can be counted on from: never negative, and far from overflowing.
  static int ReadCount(std::string_view key, int fallback);

  /// The saved state once the tutorial is completed, the starting state until then.
  void LoadData();

  virtual void SaveData() = 0;
  virtual void LoadSavedData() = 0;
  /// Takes the starting state and saves it.
  virtual void DeleteData();
  /// Takes the starting state, without reading or writing anything.
  virtual void TutorData() = 0;

 protected:
  void LoadAndRegister();
  /// A saved float that can be reckoned with: not-a-number reads as absent, infinity as the limit,
  /// and a negative one as 0.
  static float ReadAmount(std::string_view key, float fallback);
};

}  // namespace yarl
