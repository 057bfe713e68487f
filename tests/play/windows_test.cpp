#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"
#include "screens/windows/huts/info_popup.h"
#include "screens/windows/huts/invite_settlers_button.h"
#include "settlement/economy/stock/resource_control.h"

namespace yarl {
namespace {

using testing::Contains;
using WindowsPlay = PlayTest;

TEST_F(WindowsPlay, AHutsStoreIsCollectedFromItsWindowButTheHallsPeopleAreNot) {
  SavedGame::Settled(1, 0).Launch(game);
  game.Tap("woodHut/info");
  game.Wait(5);
  game.Tap("InfoPanel/pickUp");
  EXPECT_GT(game.State()["stock"]["wood"], 0);
  game.Tap("InfoPanel/close");

  game.Tap("yarlHut/info");
  game.Wait(0.5f);
  EXPECT_FALSE(game.CanTap("InfoPanel/pickUp"));
  EXPECT_THAT(Texts("InfoPanel/frame/body/blocks/pickUp"),
              testing::ElementsAre(testing::HasSubstr(" / "), "Settlers / room"));
}

TEST_F(WindowsPlay, WhatTheStockCannotPayForLooksSoAndSaysSoOverTheWindow) {
  SavedGame saved = SavedGame::Settled(1, 0);
  saved.stock["influence"] = 0;
  saved.Launch(game);
  const auto locked = [](const char* button) {
    const Object* lock = Scenes::Find(std::string("InfoPanel/") + button + "/lockPicture");
    return lock && lock->IsActive();
  };
  const auto rectOf = [this](std::string_view path) {
    const auto items = game.Screen();
    const auto item = std::ranges::find_if(
        items, [&](const ScreenItem& shown) { return shown.path.ends_with(path); });
    return item == items.end() ? std::optional<Rect>() : item->rect;
  };

  game.Tap("woodHut/info");
  // While a video is ready, it is offered in place of the button.
  game.Tap("InfoPanel/rate/reward");
  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("InfoPanel/rate/buy"); }, 20));
  EXPECT_TRUE(locked("rate/buy"));
  game.Tap("InfoPanel/rate/buy");
  game.Wait(1);
  const auto notice = rectOf("rate/terms/refusal/plate/notEnoughCaption");
  const auto button = rectOf("rate/terms/buy");
  ASSERT_TRUE(notice && button);
  EXPECT_THAT(Texts("InfoPanel"), Contains("Not enough yet"));
  EXPECT_NEAR(notice->Centre().y, button->Centre().y, 20) << "it shows beside the button";
  EXPECT_LT(notice->Max().x, button->origin.x);
  EXPECT_TRUE(game.CanTap("InfoPanel/rate/buy")) << "the notice must leave the button free";

  ResourceControl::AddResources(ResourceName::wood, 1000);
  ResourceControl::AddResources(ResourceName::stone, 1000);
  EXPECT_FALSE(locked("rate/buy")) << "it follows the stock while the window is open";
  game.Wait(1.5f);
  const Object* plate = Scenes::Find("InfoPanel/rate/refusal/plate");
  EXPECT_TRUE(plate && !plate->IsActive()) << "away, it must take no touches";
  game.Tap("InfoPanel/close");

  game.Tap("yarlHut/info");
  game.Wait(0.5f);
  EXPECT_TRUE(locked("invite"));
  ResourceControl::AddResources(ResourceName::influence, 1000);
  EXPECT_FALSE(locked("invite"));
}

TEST_F(WindowsPlay, TheInvitationSaysWhichOfItsTwoRefusalsItIs) {
  SavedGame saved = SavedGame::Settled(1, 0);
  saved.stock["influence"] = 0;
  saved.Launch(game);
  game.Tap("yarlHut/info");
  game.Wait(0.5f);
  // An offer for more settlers than the hall has room for, as a stale one could be.
  auto& invite = *InfoPopupControl::Instance()->view().inviteSettlersButton;
  invite.SetButton(5, 0, 15, 15);
  game.Tap("InfoPanel/invite");
  game.Wait(1);
  EXPECT_THAT(Texts("InfoPanel"), Contains("No room left"));

  game.Wait(2);
  invite.SetButton(5, 100, 5, 15);
  game.Tap("InfoPanel/invite");
  game.Wait(1);
  EXPECT_THAT(Texts("InfoPanel"), Contains("Not enough yet"));
}

}  // namespace
}  // namespace yarl
