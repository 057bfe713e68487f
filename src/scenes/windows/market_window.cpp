/*
 * Builds the market window, where goods of the hut folk are traded for others. Two shelves of
 * tiles offer the choice, one for each side of the trade, and below them a panel shows both
 * amounts over a slider, with the exchange button at the foot. The tiles and counters go to the
 * market's control, while the slider and the button go to its view.
 */
#include "scenes/windows/parts.h"
#include "scenes/windows/window_templates.h"
#include "screens/audio/xu_sound.h"
#include "screens/localisation/ui_localize.h"
#include "screens/windows/market/market_popup.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/stock/resource_counters.h"

namespace yarl {
namespace {

using namespace kit;
using enum ResourceName;
using LocalizeSpace::UILocalize;

constexpr float kWidth = 780;
constexpr Vec2 kTile{124, 108};

ResourceToggle& AddTile(Object& shelf, ResourceName resource) {
  const std::string key = ObjectKeys::GetResString(resource);
  Object& tile = Panel(shelf, key, "ui/tile", Sized(kTile)).object();
  auto& toggle = tile.Add<Toggle>();
  // The shelf must already have its ToggleGroup, which AddShelf adds before the first tile.
  toggle.group = shelf.Get<ToggleGroup>();
  toggle.checkMark = Panel(tile, "chosen", "ui/tile_selected", Inside()).object();
  toggle.onPress.Subscribe([] { XUSound::Play("tap"); }).Detach();

  auto& counter = tile.Add<ResourceToggle>();
  counter.resourceName = resource;
  counter.resourceToggle = toggle;
  // Each tile starts with the wood picture, whatever it stands for; the counter holds the image
  // together with its resource.
  counter.resourceIcon = kit::Picture(tile, "resourceIcons/wood", Hanging(31, {44, 44}));
  Caption(tile, key, theme::kLabel.Sized(18).In(theme::kTimber), Hanging(9, {kTile.x - 14, 22}))
      .object()
      .Get<UILocalize>()
      .Capitalize = UILocalize::Capitalization::ToSentenceCase;
  counter.resourceNumber = Label(tile, "stock", theme::kLabel, Hanging(72, {84, 28}));
  return counter;
}

/// One side of the trade: a heading over the goods to choose from.
std::vector<Ref<ResourceToggle>> AddShelf(Object& body, const std::string& key, float depth,
                                          std::initializer_list<ResourceName> goods) {
  Caption(body, key, theme::kHeading.Sized(24), Hanging(depth, {kWidth, 32}));
  // Six tiles of 124 with five gaps of 7 take 779 of the 780 units, so a seventh tile would not
  // fit at this size.
  Object& shelf = Row(body, key, 7, Hanging(depth + 32, {kWidth, kTile.y})).object();
  // Each shelf has a group of its own, so a choice on one side leaves the other side's choice
  // alone.
  shelf.Add<ToggleGroup>();
  std::vector<Ref<ResourceToggle>> tiles;
  for (const ResourceName resource : goods) tiles.emplace_back(AddTile(shelf, resource));
  return tiles;
}

ResourceCounterNew& AddShare(Object& deal, std::string name, float x) {
  // With x at -140 and 140, the pills end 45 from the middle and leave 21 on either side of the 48
  // wide arrow.
  Object& pill = Panel(deal, std::move(name), "ui/pill", At(kTop, {x, -38}, {190, 52})).object();
  auto& counter = pill.Add<ResourceCounterNew>();
  counter.resourceIcon = kit::Picture(pill, "resourceIcons/wood", At(kLeft, {36, 0}, {42, 42}));
  counter.resourceNumber = Label(pill, "number", theme::kNumber.Sized(28), Inside({58, 0, 18, 0}));
  return counter;
}

Object& MakeMarketWindow(Object& canvas) {
  const Window<MarketPopupControl, MarketPopupView, MarketPopupModel> window(
      canvas, "MarketPanel", "market", {kWidth + 84, 620});
  MarketPopupControl& market = window.control;
  market.ourResourceToggles =
      AddShelf(window.body, "marketGive", -4, {wood, stone, fish, meat, leather, iron});
  // The first shelf's tiles end at -4 + 32 + 108 = 136, just above this heading at 140. This shelf
  // ends at 280, above the hint at 283. A change to the tile's height moves all that follows.
  market.nativeResourceToggles =
      AddShelf(window.body, "marketGet", 140, {trinkets, berries, dishes, fat, herbs});
  Caption(window.body, "marketHint", theme::kBody.Sized(18).In(theme::kTimber),
          Hanging(283, {kWidth, 28}));

  Object& deal = Panel(window.body, "deal", "ui/panel_light", Hanging(316, {kWidth, 134})).object();
  market.ourResourceCounter = AddShare(deal, "given", -140);
  kit::Picture(deal, "icons/arrow_right", At(kTop, {0, -38}, {48, 48}));
  market.nativeResourceCounter = AddShare(deal, "received", 140);
  window.view.exchangeSlider = KnobSlider(deal, "amount", Hanging(68, {kWidth - 60, 60}));
  // Goods change hands in whole units, so the slider must not stop between two numbers.
  window.view.exchangeSlider->wholeNumbers = true;

  window.view.exchangeButton =
      TextButton(window.body, "exchange", "exchange", Paint::green, Footer(280));
  window.AllowDismissal();
  return window.root;
}

}  // namespace

WindowTemplates MarketWindows() { return {{typeid(MarketPopupControl), MakeMarketWindow}}; }

}  // namespace yarl
