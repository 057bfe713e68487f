/*
 * Checks the hut windows: what can be collected, which buttons look locked, and how a refusal
 * appears over its window and goes away. Two helpers read the survey of drawn objects, one for an
 * object's area on the screen and one for anything that shows through or over a refusal's plate.
 * The tests empty the stock to provoke refusals and use up the offered video first, because a
 * ready video takes the place of the button that refuses.
 */
#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/survey.h"
#include "engine/ui/text.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"
#include "screens/windows/huts/info_popup.h"
#include "screens/windows/huts/invite_settlers_button.h"
#include "settlement/economy/stock/resource_control.h"

namespace yarl {
namespace {

using testing::Contains;
using WindowsPlay = PlayTest;

// Gives nothing for an object that is not in the current survey, so callers check the result
// before they use it.
std::optional<Rect> ShownArea(const Object& object) {
  const auto survey = Survey();
  const auto shown = std::ranges::find(survey, &object, &Placed::object);
  if (shown == survey.end()) return std::nullopt;
  return Bounds(shown->toScreen, shown->rect);
}

/// What a player could see through a refusal's plate, or drawn over it, at this moment.
std::vector<std::string> SeenThrough(const Object& plate) {
  constexpr float kFaintest = 0.02f;
  const auto survey = Survey();
  const auto shown = std::ranges::find(survey, &plate, &Placed::object);
  if (shown == survey.end()) return {};
  std::vector<std::string> faults;
  // The tint and the plate's own colour multiply: a tint of 0.5 on an opaque plate gives 0.5 and
  // is reported.
  const float opacity = shown->tint.a * plate.Get<Image>().colour.a;
  if (opacity < 1) faults.push_back(fmt::format("the plate is at opacity {}", opacity));
  const Rect area = Bounds(shown->toScreen, shown->rect);
  for (auto later = std::next(shown); later != survey.end(); ++later) {
    const auto shared = Overlap(area, Bounds(later->toScreen, later->rect));
    const auto* drawn = later->object->TryGet<Graphic>();
    // Counts only graphics outside the plate that touch its area and are not too faint to notice.
    // The plate's own words are drawn later too, and are left out because the plate holds them.
    if (drawn && shared && !plate.Holds(*later->object) && later->tint.a >= kFaintest) {
      faults.push_back(later->object->Path() + " is drawn over it");
    }
  }
  return faults;
}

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
  // With no influence the invitation in the second half of the test starts out locked.
  saved.stock["influence"] = 0;
  saved.Launch(game);
  // A lock that is absent and one that is switched off both count as unlocked.
  const auto locked = [](const char* button) {
    const Object* lock = Scenes::Find(std::string("InfoPanel/") + button + "/lockPicture");
    return lock && lock->IsActive();
  };
  // Matches the end of the path and takes a fresh survey at each call, so the rectangle is that of
  // the current moment. The result is empty when nothing on the screen fits.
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
  // Both rectangles are needed below, and reading an empty optional would be undefined.
  ASSERT_TRUE(notice && button);
  EXPECT_THAT(Texts("InfoPanel"), Contains("Not enough yet"));
  EXPECT_NEAR(notice->Centre().y, button->Centre().y, 20) << "it shows beside the button";
  EXPECT_LT(notice->Max().x, button->origin.x);
  EXPECT_TRUE(game.CanTap("InfoPanel/rate/buy")) << "the notice must leave the button free";

  // Added straight to the stock with the window still open, so the lock has to react without the
  // window being opened again.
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
  // The price of 0 can be met even with no influence, and 15 settlers in 15 places leave no room,
  // so only the lack of room can be the reason.
  invite.SetButton(5, 0, 15, 15);
  game.Tap("InfoPanel/invite");
  game.Wait(1);
  EXPECT_THAT(Texts("InfoPanel"), Contains("No room left"));

  // Lets the first refusal go before the second. The next offer then has room, 5 of 15, but costs
  // 100 influence that the stock does not have.
  game.Wait(2);
  invite.SetButton(5, 100, 5, 15);
  game.Tap("InfoPanel/invite");
  game.Wait(1);
  EXPECT_THAT(Texts("InfoPanel"), Contains("Not enough yet"));
}

TEST_F(WindowsPlay, ARefusalIsNeverSeenThroughAndAtItsPeakHidesWhatLiesUnderIt) {
  SavedGame saved{.huts = {{"yarlHut", 1}, {"woodHut", 1}, {"tower", 1}},
                  .stock = {{"wood", 0}, {"influence", 0}}};
  saved.Launch(game);
  // A video that is ready would be offered in place of the refusals.
  game.Tap("woodHut/autoCollect");
  // The map button answers again once the video is over, which also means that no video is left to
  // stand in for a refusal.
  ASSERT_TRUE(game.WaitUntil([this] { return game.CanTap("hud/map"); }, 30));

  struct Case {
    const char* opener;
    const char* press;
    const char* refusal;
    const char* words;
  };
  for (const auto& [opener, press, refusal, words] :
       {Case{"stockade/build", "BuildPanel/buy", "BuildPanel", "Not enough yet"},
        {"yarlHut/info", "InfoPanel/capacity/buy", "InfoPanel/capacity", "Not enough yet"},
        {"yarlHut/info", "InfoPanel/invite", "InfoPanel/invite", "Not enough yet"}}) {
    SCOPED_TRACE(press);
    game.Tap(opener);
    game.Wait(0.5f);
    // The part before the first slash, so "InfoPanel/capacity/buy" gives "InfoPanel". It serves to
    // close the window and to pick out that window's items.
    const std::string window = std::string(press).substr(0, std::string(press).find('/'));
    game.Tap(press);
    const Object& plate = *Scenes::Find(std::string(refusal) + "/refusal/plate");
    const Text& text = plate.children().front()->Get<Text>();
    // Looks 22 times, from 0.0 to 2.1 seconds after the press. The last wait ends at 2.2 seconds,
    // by which time the plate must be inactive.
    for (int tenth = 0; tenth <= 21; ++tenth) {
      SCOPED_TRACE(fmt::format("{} s after the press", static_cast<float>(tenth) / 10.f));
      EXPECT_THAT(SeenThrough(plate), testing::IsEmpty());
      if (tenth == 5) {
        EXPECT_NEAR(text.colour.a, 0.5f, 0.05f) << "its words fade in for a second";
      }
      if (tenth == 10) {
        EXPECT_GT(text.colour.a, 0.95f);
        const auto area = ShownArea(plate);
        ASSERT_TRUE(area);
        for (const ScreenItem& item : game.Screen()) {
          const auto shared = Overlap(item.rect, *area);
          // Only other texts of the same window that lie at least partly under the plate matter.
          // The refusal's own words are meant to show, so they are left out.
          if (!item.text.empty() && shared && item.text != words && item.path.find(window) == 0) {
            EXPECT_TRUE(item.covered) << item.path << " \"" << item.text << "\" shows";
          }
        }
      }
      game.Wait(0.1f);
    }
    EXPECT_FALSE(plate.IsActive()) << "away, it must take no touches";
    game.Tap(window + "/close");
    game.Wait(0.5f);
  }
}

}  // namespace
}  // namespace yarl
