#pragma once

#include "engine/core/json_fwd.h"
#include "engine/ui/controls.h"
#include "settlement/economy/stock/resource_control.h"
#include "support/settlement_test.h"

namespace yarl {

/// A small game without pictures: a loading scene, and a game scene with five huts and their
/// windows. Each hut is a root object named by its key, and the wood and stone huts have
/// collectors.
///
/// Its balance is round. Every stock starts at 100, but for 4 settlers and room for 8 more. Every
/// hut costs 60 wood, and its looks change at levels 1, 3 and 5. A store gains 2.25 a second and
/// holds 10; upgrades cost 10 stone (rate, security) or iron (capacity), and double with each
/// level.
class VillageTest : public SettlementTest {
 public:
  VillageTest();

  /// Launches, and steps until the game scene has started.
  void Enter();
  /// As `Enter`, for a player who has the tutorial behind them.
  void Play();
  void StepIntoGameScene();
  /// Ends the run and leaves the profile as it was before the quit.
  void Kill();
  /// Changes the "config" of the balance that the next launch reads.
  void EditBalance(const std::function<void(Json&)>& edit);

  template <class T = Object>
  static T& At(std::string_view path) {
    Object& object = *Ref(Scenes::Find(path));
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return object.Get<T>();
    }
  }
  static std::string TextAt(std::string_view path) { return At<Text>(path).text; }
  static bool Shows(std::string_view path) { return At(path).IsActive(); }
  static float Stock(ResourceName resource) { return ResourceControl::GetResourceNumber(resource); }

  /// Presses a button, which must be there to press, and steps a frame.
  void Press(std::string_view path);
  /// Buys the hut through its window, leaving the stock as it was.
  void Build(const std::string& hut);

  static void MakeVideoReady();
  static void StartVideo();
  static void CloseVideo();

  /// What the remote configuration's service answers.
  std::string remoteConfig = R"({"offers": {"config": {"Rewards": {"video": true}}}})";

 private:
  void FillPorts(Ports& ports) override;
};

}  // namespace yarl
