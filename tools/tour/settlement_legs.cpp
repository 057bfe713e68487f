/*
 * Leads the tour through the settlement itself: the tutorial, the empty plots and refusals, the
 * growth of the huts, and the raids. Apart from the tutorial, each leg begins one game after
 * another on saves shaped for the stops that follow. Most windows are opened by taps, but fights
 * and the two spare windows are started by direct calls. A stop's name begins with its group,
 * which also names the folder of its picture.
 */
#include <fmt/core.h>

#include "engine/scene/scenes.h"
#include "playtest/tutorial_arrow.h"
#include "scenes/title_scene.h"
#include "screens/windows/huts/upgrade_popup.h"
#include "screens/windows/raids/attack_popup.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/huts/decorative_hut_control.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "tour/guide.h"

namespace yarl::Tour {
namespace {

constexpr int kDay = 24 * 3600;

// Relies on each hut's object bearing its key as a name. For the group "huts" and the button
// "info", the wood hut gives the stop "huts-woodHut" and the path "woodHut/info".
void VisitEveryHut(Guide& guide, const std::string& group, const char* button, const char* window) {
  for (const HutName hut : kHuts) {
    const std::string key = ObjectKeys::GetHutString(hut);
    guide.Visit(fmt::format("{}-{}", group, key), fmt::format("{}/{}", key, button), window);
  }
}

/// While a video is ready, it is offered in place of a refusal.
void SpendVideo(Guide& guide, const std::string& button) {
  guide.AwaitButton(button, 60);
  guide.game.Tap(button);
  guide.Stop("ads-video", 2);
  // The map button can be tapped again once nothing covers it, which tells that the video is over.
  // If that takes more than 30 seconds, the tour fails here.
  guide.AwaitButton("hud/map", 30);
}

SavedGame MidGame() {
  SavedGame saved = SavedGame::Settled(5, 1234);
  saved.huts["yarlHut"] = 3;
  saved.huts["tower"] = saved.huts["stockade"] = 4;
  return saved;
}

/// A long fight also gets a look at its middle. The view finds the fight by itself.
void ShowFight(Guide& guide, const std::string& outcome, const std::string& window,
               bool isLong = false) {
  // The manager is used without a check for null, so this needs a game that has begun.
  Scenes::FindFirst<AttackManager>()->StartFighting();
  guide.Stop("raids-before-" + outcome, 3.6f);
  if (isLong) guide.Stop("raids-during-" + outcome, 3);
  // The last shot, and the loser going down or off.
  const auto& raiders = *Scenes::FindFirst<RedsManager>();
  const auto& defence = *Scenes::FindFirst<SettlementManager>();
  // Either side's end will do, so the same wait serves fights that are won and fights that are
  // lost.
  guide.game.WaitUntil([&] { return raiders.currentHealth() <= 0 || defence.currentHealth() <= 0; },
                       300);
  guide.Stop("raids-end-" + outcome, 0.3f);
  guide.AwaitButton(window + "/continue", 300);
  guide.Stop("raids-" + outcome);
  guide.game.Tap(window + "/continue");
}

}  // namespace

void ShowTutorial(Guide& guide) {
  Driver& game = guide.game;
  // A fresh profile in place of Begin, because launching a saved game marks the tutorial as
  // completed.
  guide.TakeNewProfile();
  game.Launch();
  // The title scene is awaited first, since WaitForGame would run past the loading picture.
  game.WaitUntil([title = TitleScene().name] { return Scenes::ActiveName() == title; }, 30);
  guide.Stop("tutorial-loading", 0.05f);
  game.WaitForGame();
  // An arrow's target is null between two steps, so a short gap must not end the loop. Five
  // seconds without a target mean that the tutorial is over.
  for (int press = 1; game.WaitUntil(ArrowTarget, 5); ++press) {
    guide.Stop(fmt::format("tutorial-press{}", press), 1.1f);
    game.Follow(1);
  }
  guide.Stop("settlement-new");
}

void ShowPlots(Guide& guide) {
  Driver& game = guide.game;
  // An empty save has no huts standing, so every plot can show its build window.
  guide.Begin({});
  VisitEveryHut(guide, "plots", "build", "BuildPanel");

  // Three huts stand so that their info windows can be opened, and with no wood or influence the
  // purchases below are refused.
  guide.Begin({.huts = {{"yarlHut", 1}, {"woodHut", 1}, {"tower", 1}},
               .stock = {{"wood", 0}, {"influence", 0}}});
  // Must come before the refusals, or the video would be offered in their place.
  SpendVideo(guide, "woodHut/autoCollect");
  // Each row gives the button that opens a window, the window, the button to press in it, and the
  // name of the stop. The iron hut is not in the save, so it is reached by "build" and the others
  // by "info".
  for (const auto& [opener, window, button, stop] :
       {std::tuple{"ironHut/build", "BuildPanel", "buy", "buy"},
        {"woodHut/info", "InfoPanel", "rate/buy", "upgrade"},
        {"tower/info", "InfoPanel", "security/buy", "security"},
        {"yarlHut/info", "InfoPanel", "invite", "invite"},
        {"yarlHut/info", "InfoPanel", "capacity/buy", "hall"}}) {
    game.Tap(opener);
    game.Tap(fmt::format("{}/{}", window, button));
    guide.Stop(fmt::format("refusals-{}", stop), 1);
    guide.Close(window);
  }
  guide.Stop("settlement-collector");
}

void ShowGrowth(Guide& guide) {
  Driver& game = guide.game;
  guide.Begin(SavedGame::Settled(1, 87));
  guide.Stop("settlement-young", 5);
  guide.Begin({.huts = {{"woodHut", 4}, {"yarlHut", 2}}});
  guide.Visit("huts-new-look", "woodHut/info", "InfoPanel");
  // The room is recounted before it is read, and then exactly that many settlers are added, which
  // leaves the hall full.
  ResourceControl::RecountPlace();
  const float room = ResourceControl::GetResourceNumber(ResourceName::place);
  ResourceControl::AddResources(ResourceName::population, room);
  guide.Visit("huts-full-hall", "yarlHut/info", "InfoPanel");
  guide.Begin(MidGame());
  guide.Stop("settlement-grown", 5);
  VisitEveryHut(guide, "huts", "info", "InfoPanel");

  guide.Begin(SavedGame::Settled(12, 888'000));
  game.Relaunch(kDay);  // Full stores have the widest bubbles.
  game.WaitForGame();
  guide.Stop("settlement-finished", 5);
  for (const std::string hut : {"leatherHut", "yarlHut", "stockade"}) {
    guide.Visit("huts-finished-" + hut, hut + "/info", "InfoPanel");
  }
  game.Pinch(8);
  guide.Stop("settlement-closest");

  auto& woodcutter = Scenes::Find("woodHut")->Get<DecorativeHutControl>();
  // Shown by a direct call, with the purchases taken from the wood hut's own control.
  UpgradePopupControl::Instance()->ShowUpgradePopup(woodcutter.GetUpgradePurchases());
  guide.Stop("spare-upgrade");
}

void ShowRaids(Guide& guide) {
  guide.Begin(SavedGame::Settled(1, 500));  // The hall and the defences at their first level.
  ShowFight(guide, "first", "SuccessPopup", true);

  SavedGame saved = MidGame();
  // The other huts stay as they are in the middle of the game; only the defences are raised, so
  // that this fight is won.
  saved.huts["tower"] = saved.huts["stockade"] = 20;
  guide.Begin(saved);
  ShowFight(guide, "victory", "SuccessPopup");

  // Both fights are lost with the defences at level 1. Only the stores differ, 888,000 of each
  // stock against none, which gives the two outcomes to picture.
  for (const auto& [outcome, plenty] : {std::pair{"defeat", 888'000.f}, {"mercy", 0.f}}) {
    saved = SavedGame::Settled(5, plenty);
    saved.huts["tower"] = saved.huts["stockade"] = 1;
    guide.Begin(saved);
    ShowFight(guide, outcome, "FailPopup");
  }
  AttackPopupControl::Instance()->ShowPanel();
  guide.Stop("spare-warning");
}

}  // namespace yarl::Tour
