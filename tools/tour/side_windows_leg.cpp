/*
 * Walks the guide through the market, rating, settings and offer windows, then two windows that it
 * shows directly. ShowSideWindows starts one saved game, and the helpers run on it in turn through
 * the shared Guide, with ShowRating relaunching that game twice. Each helper ends by closing or
 * hiding its window before the next one taps the HUD.
 */
#include "engine/scene/scenes.h"
#include "plugins/offers/ovt_info_manager.h"
#include "screens/flow/loading_scene.h"
#include "screens/windows/settings/no_internet.h"
#include "tour/guide.h"

namespace yarl::Tour {
namespace {

void ShowMarket(Guide& guide) {
  Driver& game = guide.game;
  game.Tap("hud/market");
  guide.Stop("market-opened");
  game.Tap("MarketPanel/iron");
  game.Tap("MarketPanel/berries");
  game.Slide("MarketPanel/amount", 0.7f);
  guide.Stop("market-deal");
  guide.Close("MarketPanel");
}

void ShowRating(Guide& guide) {
  Driver& game = guide.game;
  // A database that nobody answers makes the download fail, which is rightly logged.
  game.options.leaderboardUrl = "http://127.0.0.1:9/";
  game.Relaunch();
  game.Tap("hud/rating");
  guide.AwaitButton("RatingPanel/tryAgain", 5);
  // Stop turns logged errors into complaints, so the expected ones must be taken out first.
  // Warnings and exceptions are left in and would still be reported.
  game.TakeLog(LogType::Error);
  guide.Stop("rating-failure");

  game.options.leaderboardUrl.clear();
  guide.FillLeaderboard();
  game.Relaunch();
  game.Tap("hud/rating");
  guide.Stop("rating-board");
  game.Tap("RatingPanel/edit");
  guide.Stop("rating-editor");
  game.Type("Gunnhild");
  guide.Stop("rating-typing");
  game.Press(Key::enter);
  guide.Close("RatingPanel");
}

void ShowSettings(Guide& guide) {
  guide.game.Tap("hud/settings");
  guide.Stop("settings-opened");
  guide.game.Tap("SettingsPanel/music");
  guide.game.Tap("SettingsPanel/privacy");
  guide.Stop("settings-alert");
  guide.game.Wait(2.5f);
  guide.Close("SettingsPanel");
}

void ShowOffers(Guide& guide) {
  namespace pacing = Kitwork::InterstitialManager;
  for (const auto* data : Scenes::FindFirst<pacing::OvtInfoManager>()->interstitialData) {
    const bool isAd = data->interstitialType == pacing::InterstitialType::Ad;
    data->interstitialWindow->ActivateInterstitialWindow(true);
    guide.Stop("ads-" + data->id, 1);
    // The window to close depends on the entry's type, and it is closed before the loop activates
    // the next one.
    guide.Close(isAd ? "AdInterstitial" : "OfferWindow");
  }
}

/// No button leads to these.
template <class Window>
void ShowSpare(Guide& guide, const std::string& name) {
  // Shown and hidden through its instance, so neither an opener nor a close button is tapped.
  Window::Instance()->Show();
  guide.Stop("spare-" + name);
  Window::Instance()->Hide();
}

}  // namespace

void ShowSideWindows(Guide& guide) {
  guide.Begin(SavedGame::Settled(2, 88'800));
  ShowMarket(guide);
  ShowRating(guide);
  ShowSettings(guide);
  ShowOffers(guide);
  ShowSpare<NoInternetControl>(guide, "no-connection");
  ShowSpare<LoadingController>(guide, "loading");
}

}  // namespace yarl::Tour
