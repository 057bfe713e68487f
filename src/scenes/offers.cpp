/*
 * Puts the offers layer on a screen of its own: the managers that pace the windows, the advert and
 * offer windows themselves, and a cover that blocks touches for a moment. The windows and their
 * pacing data live in one per-run set of assets. Each window is described there by a function that
 * builds it, and the parts built point back to the same data. The offer's buttons all close it
 * through Dismisses, and accepting it also opens the market.
 */
#include "scenes/offers.h"

#include "plugins/events/gdpr.h"
#include "plugins/offers/banners.h"
#include "plugins/offers/interstitial_manager.h"
#include "plugins/offers/interstitial_windows.h"
#include "plugins/offers/marks.h"
#include "plugins/offers/offer_texts.h"
#include "plugins/offers/ovt_info_manager.h"
#include "scenes/kit/kit.h"
#include "screens/flow/map_manager.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/windows/market/market_popup.h"
#include "screens/windows/popup_manager.h"

namespace yarl {
namespace {

namespace pacing = Kitwork::InterstitialManager;
using pacing::CrossPosition;

constexpr int kOffersOrder = 100;
// Long enough that the second tap of a double tap cannot land on an offer.
constexpr float kMarkDelay = 0.3f;

// Declared ahead because Assets names both builders, while their bodies read the assets.
Object& MakeAdWindow(Object& parent);
Object& MakeOfferWindow(Object& parent);

// The data hold the addresses of the windows beside them, so a copy of this struct would still
// point into the one it was copied from.
struct Assets {
  pacing::InterstitialWindow adWindow{"AdWindow", MakeAdWindow};
  pacing::InterstitialWindow offerWindow{"OfferWindow", MakeOfferWindow};
  pacing::InterstitialData ad{"ad", pacing::InterstitialType::Ad, 600, &adWindow};
  pacing::InterstitialData offer{"offer", pacing::InterstitialType::Offer, 600, &offerWindow};
};
PerRun<Assets> assets;

Object& MakeAdWindow(Object& parent) {
  Object& window = kit::Box(parent, "AdWindow");
  window.Add<pacing::ExampleAdsWindow>().interstitialData = &assets->ad;
  return window;
}

/// Makes a button close the offer and start the cooldown.
Object& Dismisses(Button& button) {
  // Both components go on the button's own object, which is returned so that a caller can add more
  // to it.
  Object& object = button.object();
  auto& closer = object.Add<pacing::InterstitialButton>();
  closer.interstitialWindow = &assets->offerWindow;
  closer.interstitialAction = pacing::InterstitialAction::Close;
  object.Add<pacing::TimeButton>().interstitialData = &assets->offer;
  return object;
}

void AddCross(Object& frame, CrossPosition position, Vec2 corner) {
  auto& parser = Dismisses(kit::CloseCross(frame, "cross", corner)).Add<pacing::CrossParser>();
  parser.crossPosition = position;
  parser.interstitialWindow = &assets->offerWindow;
}

/// The offer may have come up over the map or any window, and the market takes their place.
void OpenMarket() {
  // The tutorial lets nobody close a window that it has not asked for.
  if (*TutorialPanelControl::IsTutorialShow) return;
  // The map and the windows are hidden first and the market is shown last. The market may be among
  // the loaded windows, and in the other order it would be hidden again at once.
  if (MapManager::IsOpen()) MapManager::Hide();
  if (const auto* windows = PopupManagerSpace::PopupManager::instance()) {
    for (PopupControlBase* window : windows->loadedPopups()) window->Hide();
  }
  // There may be no market window to show, and then the map and the windows have still been
  // closed.
  if (const auto market = MarketPopupControl::Instance()) market->Show();
}

void AddAnswers(Object& body) {
  // Two buttons 224 wide, centred 120 to the left and right of the middle, leave a gap of 16
  // between them.
  const auto place = [](float x) { return kit::At(kit::kBottom, {x, 34}, {224, 64}); };
  // This way out is there whatever the configuration says about crosses.
  Dismisses(kit::TextButton(body, "close", "offerDecline", kit::Paint::wood, place(-120)));

  Object& plank = kit::Plank(body, "accept", kit::Paint::green, place(120));
  // A plain label and not a caption with a key, because OfferButtonText is tied to the offer's
  // data and supplies the words.
  auto& caption = kit::Label(plank, "caption", theme::kButtonLabel, kit::OnPlank());
  caption.object().Add<pacing::OfferButtonText>().interstitialData = &assets->offer;
  auto& accept = plank.Add<CustomButton>();
  accept.onClick.Subscribe(OpenMarket).Detach();
  // Accepting goes through the same closing and cooldown as declining, besides opening the market.
  Dismisses(accept);
}

Object& MakeOfferWindow(Object& parent) {
  const auto window = kit::Frame(parent, "OfferWindow", "offerTitle", {560, 460});
  // Given no size, so the picture keeps its own.
  kit::Picture(window.body, "offers/picture", kit::At(kit::kTop, {0, -98}));
  kit::Caption(window.body, "offerText", theme::kBody, kit::At(kit::kTop, {0, -242}, {460, 84}));
  AddAnswers(window.body);
  // Sits on the frame and not on the root, so the dimming does not spring along with it.
  window.frame.Add<kit::PopsIn>();
  // A cross is built for all four corners, each with a parser that knows its position.
  AddCross(window.frame, CrossPosition::TopLeft, kit::kTopLeft);
  AddCross(window.frame, CrossPosition::TopRight, kit::kTopRight);
  AddCross(window.frame, CrossPosition::BottomLeft, kit::kBottomLeft);
  AddCross(window.frame, CrossPosition::BottomRight, kit::kBottomRight);
  return window.root;
}

void AddBlock(Object& screen) {
  Object& block = kit::Box(screen, "block");
  auto& cover = block.Add<Fill>();
  // Fully transparent, yet it still takes the touches.
  cover.colour.a = 0;
  cover.catchesTouches = true;
  block.SetActive(false);
  // The same length as the delay of the marks, so the cover and the wait for an offer match.
  // Change them together through the constant.
  screen.Add<pacing::BlockManager>().duration = kMarkDelay;
  // The view sits on the screen because the block itself starts switched off.
  screen.Add<BlockView>().view = block;
}

}  // namespace

void AddOffers(Object& root) {
  root.AddChild("GDPR").Add<GDPR>();

  Object& screen = kit::Screen(root, "offers", kOffersOrder);
  screen.Add<pacing::InterstitialManager>();
  // Both kinds of interstitial are listed here; a further one in Assets has to be added to this
  // list as well.
  screen.Add<pacing::OvtInfoManager>().interstitialData = {&assets->ad, &assets->offer};
  screen.Add<pacing::BottomBannerManager>();
  screen.Add<CrossClickedOffer>().interstitialWindow = &assets->offerWindow;
  kit::Box(screen, "windows").Add<pacing::InterstitialWindowController>();
  AddBlock(screen);
}

void AddOfferMark(Object& button, OfferMark mark) {
  auto& sender = button.Add<pacing::ButtonMark>();
  // The mark travels as its enumerator's number, so reordering OfferMark changes which index a
  // button sends.
  sender.index = static_cast<int>(mark);
  sender.delay = kMarkDelay;
}

}  // namespace yarl
