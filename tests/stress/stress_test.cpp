/*
 * Plays the whole game with hurried raids and offers and checks that it stays sound. The
 * constructor seeds the game and writes altered configs, so that they are in place before a
 * launch. The launch methods build a save and start from it. The camera and raid checks first call
 * ReturnToSettlement, which taps until Showing is empty, no tutorial runs and the settings button
 * can be tapped.
 */
#include "stress/stress_test.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/ui/canvas.h"
#include "playtest/saved_game.h"
#include "playtest/tutorial_arrow.h"
#include "screens/flow/map_manager.h"
#include "screens/windows/popup.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/settlement_model.h"
#include "settlement/persistence/game_scene_manager.h"
#include "stress/samples.h"

namespace yarl::Stress {
namespace {

constexpr int kSecondsBetweenRaids = 20;
constexpr int kSecondsBetweenOffers = 30;
constexpr int kMostTapsToLeave = 150;
constexpr std::array kWaysOut{"close", "continue"};
/// What covers the game without being one of its windows.
constexpr std::array kOverlays{"OfferWindow", "AdInterstitial", "AdVideo"};

// Adds to the shared total but sets the neighbour's own numbers, so call it once for each
// neighbour. LaunchMidGame adds 5 + 5 + 2 = 12 missions, and 5 missions give a trust of 100.
void Befriend(SavedGame& saved, const std::string& neighbour, int missions, bool ours) {
  constexpr int kTrustPerMission = 20;
  saved.numbers[neighbour + "CompletedMissions"] = missions;
  saved.numbers[neighbour + "Trust"] = missions * kTrustPerMission;
  saved.flags[neighbour + "IsOurs"] = ours;
  saved.numbers["CompletedMissions"] += missions;
}

/// The save puts the chief on the leaderboard, as the end of a real tutorial does.
void LaunchAndSave(const SavedGame& saved, Driver& game) {
  saved.Launch(game);
  game.Pause();
  game.Resume();
}

// Goes `depth` levels down, so 3 reaches the children of grandchildren. An inactive object hides
// all that is below it, so its branch is skipped.
void NoteOverlays(const Object& parent, int depth, std::set<std::string>& names) {
  for (const auto& object : parent.children()) {
    if (!object->IsActiveSelf()) continue;
    if (std::ranges::count(kOverlays, object->name) > 0) names.insert(object->name);
    if (depth > 1) NoteOverlays(*object, depth - 1, names);
  }
}

}  // namespace

StressTest::StressTest() {
  game.seed = dice.Seed();

  Json balance = ParseJson(Shipped("blx_configs.json"));
  Json& raids = balance["config"]["baseParameters"]["attackParameters"];
  raids.at("cooldown") = kSecondsBetweenRaids;
  raids.at("probability") = AttackManager::MAX_PERCENTAGE;
  data.Write("blx_configs.json", WriteJson(balance));

  Json remote = ParseJson(Shipped("default_storage_config.json"));
  Json& offers = remote["offers"]["config"];
  for (Json& window : offers.at("Interstitial")) window.at("interval") = kSecondsBetweenOffers;
  for (Json& mark : offers.at("InterstitialKeys")) mark = true;
  data.Write("default_storage_config.json", WriteJson(remote));
}

void StressTest::LaunchMidGame() {
  SavedGame saved = SavedGame::Settled(3, 3000);
  for (const char* hut : {"ironHut", "meatHut", "tower"}) saved.huts.erase(hut);
  Befriend(saved, "Oskirra", 5, true);
  Befriend(saved, "Tanuvek", 5, false);
  Befriend(saved, "Ilvoro", 2, false);
  LaunchAndSave(saved, game);
}

void StressTest::LaunchFinishedGame() {
  SavedGame saved = SavedGame::Settled(15, 1e6);
  saved.huts["tower"] = saved.huts["stockade"] = 40;
  const std::string last = ObjectKeys::GetSettlString(redsSettlements.back());
  for (const SettlementName name : redsSettlements) {
    // The last neighbour has its five missions too but is not ours yet, which leaves it to the
    // taps below.
    Befriend(saved, ObjectKeys::GetSettlString(name), 5, name != redsSettlements.back());
  }
  LaunchAndSave(saved, game);
  ReturnToSettlement();
  for (const std::string& path : {std::string("hud/map"), "region/" + last, std::string("union")}) {
    game.Tap(path);
    game.Wait(0.5f);
  }
}

void StressTest::ExpectSound() {
  // Taking the lines also forgets them, so an exception reported here is not reported again by a
  // later check.
  EXPECT_THAT(game.TakeLog(LogType::Exception), testing::IsEmpty());
  // Returns at once if the game has ended, as the checks below need it running.
  ASSERT_TRUE(game.IsRunning());
  EXPECT_TRUE(Time::Scale() == 1 || !Showing().empty()) << "time stands still with nothing open";
  if (!GameSceneManager::Instance()) return;
  for (const ResourceName stock : kStocks) {
    EXPECT_GE(ResourceControl::GetResourceNumber(stock), 0) << ObjectKeys::GetResString(stock);
  }
}

// Each pass makes one tap at most, and a pass that only waits uses up the budget as well. After
// 150 passes it throws, naming what still shows.
void StressTest::ReturnToSettlement() {
  for (int taps = 0; taps < kMostTapsToLeave; ++taps) {
    game.WaitForGame();
    if (Showing().empty() && !IsTutorialRunning() && game.CanTap("hud/settings")) return;
    if (!TakeAWayOut()) game.Wait(0.5f);
  }
  throw std::runtime_error(fmt::format("there is no way out of [{}]", fmt::join(Showing(), ", ")));
}

// Takes the first tappable "close" or "continue" on the screen, and only without one follows the
// tutorial's arrow. False means that nothing was tapped, so the caller waits before it looks
// again.
bool StressTest::TakeAWayOut() {
  for (const ScreenItem& item : game.Screen()) {
    if (!item.tappable || std::ranges::count(kWaysOut, item.object->name) == 0) continue;
    game.Tap(*item.object);
    return true;
  }
  const Object* asked = IsTutorialRunning() ? ArrowTarget() : nullptr;
  // A target that no touch reaches just now is no failure, as it may come free in a later pass.
  if (!asked || !Inspection::FindTouchPoint(*asked).point) return false;
  game.Tap(*asked);
  return true;
}

void StressTest::ExpectCameraMoves() {
  // A raid's result or an offer may come up in the middle of a try.
  for (int tries = 0; tries < 4; ++tries) {
    ReturnToSettlement();
    const float size = Camera::Main()->orthographicSize;
    game.Pinch(0.5f);
    const float wide = Camera::Main()->orthographicSize;
    game.Pinch(2);
    const Vec2 position = Camera::Main()->object().LocalPosition();
    const Vec2 middle = Vec2(game.options.size) / 2.f;
    game.Drag(middle, middle + Vec2(position.x > 0 ? 40 : -40, 0));
    // At a limit of the zoom one of the two pinches may change nothing, so a change by either is
    // enough.
    const bool zoomed = wide != size || wide != Camera::Main()->orthographicSize;
    if (zoomed && Camera::Main()->object().LocalPosition() != position) return;
  }
  ADD_FAILURE() << "the camera is frozen";
}

void StressTest::ExpectRaidComes() {
  constexpr int kMostInterruptions = 10;
  if (!HutModelsDictionary::GetBuildStatus(HutName::leatherHut)) return;
  // Counted once before the first try, so a raid that comes while ReturnToSettlement is tapping is
  // not missed.
  const auto raided = [before = *AttackManager::attacksCount] {
    return *AttackManager::attacksCount > before;
  };
  for (int tries = 0; tries < kMostInterruptions; ++tries) {
    ReturnToSettlement();
    // Waits 21 seconds, one more than the gap set in the constructor.
    if (game.WaitUntil(raided, kSecondsBetweenRaids + 1)) return;
  }
  ADD_FAILURE() << "the raids have ended";
}

std::set<std::string> StressTest::Showing() {
  std::set<std::string> names;
  if (MapManager::IsOpen()) names.insert("region");
  NoteOverlays(World::Current().kept(), 3, names);
  // The overlays are not popups, so they are noted before this early return.
  if (PopupControlBase::AllPopupsClosed()) return names;
  Scenes::FindFirst<PopupControlBase>([&](const PopupControlBase& window) {
    if (window.isVisible()) names.insert(window.object().name);
    return false;
  });
  return names;
}

}  // namespace yarl::Stress
