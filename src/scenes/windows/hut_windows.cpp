/*
 * Builds the three hut windows: one to build a hut, one with its store, upgrades and settlers, and
 * one with two upgrades alone. Each builder makes a Window, fills its body, hands the parts to the
 * views and controls, and returns the root. An upgrade card is put together in three steps:
 * AddCard creates the view, AddPreview fills in the picture, and AddTerms adds the text, buttons,
 * refusal and price together with the purchase control. HutWindows lists each builder under the
 * type of its popup control.
 */
#include "scenes/windows/parts.h"
#include "scenes/windows/window_templates.h"
#include "screens/windows/huts/build_popup.h"
#include "screens/windows/huts/info_popup.h"
#include "screens/windows/huts/invite_settlers_button.h"
#include "screens/windows/huts/upgrade_popup.h"
#include "settlement/economy/purchases/hut_purchase_control.h"
#include "settlement/economy/purchases/hut_purchase_view.h"

namespace yarl {
namespace {

using namespace kit;
using Align = TextStyle::Align;

/// Leaves the steward's speech uncovered during the tutorial.
constexpr float kHutWindowWidth = 680;
constexpr float kCardWidth = 600;
constexpr float kCardHeight = 158;
/// Within a card's rim.
constexpr float kCardMargin = 8;

/// The two buttons share one place, since only one shows at a time.
void AddButtons(HutPurchaseView& view, Object& parent, const std::string& key,
                const Transform& place) {
  // The tutorial finds this button by the name "buy", in paths such as "BuildPanel/buy" and
  // "InfoPanel/rate/buy", so renaming it here means changing the lessons too.
  view.buyButton = TextButton(parent, "buy", key, Paint::green, place);
  // Only the buy button locks for want of resources; the reward is free.
  LockWhenUnaffordable(view.buyButton->object());
  Object& reward = Plank(parent, "reward", Paint::gold, place);
  kit::Picture(reward, "icons/video", At(kLeft, {34, 4}, {40, 40}));
  Caption(reward, "free", theme::kButtonLabel, Inside({56, 0, 12, 8}));
  view.rewardButton = reward.Add<CustomButton>();
  reward.SetActive(false);
}

void AddPrice(HutPurchaseControl& block, Object& parent, const Transform& place,
              const CounterLook& look) {
  Object& pill = Panel(parent, "price", "ui/pill", place).object();
  auto& row = pill.Add<LayoutGroup>();
  // Half the text size, so the gaps keep their proportion in every window: text of 26 gives a gap
  // of 13.
  row.spacing = 0.5f * static_cast<float>(look.textSize);
  block.resourceCounters = AddCounters(row, look);
}

Object& MakeBuildWindow(Object& canvas) {
  // The title key is empty because the heading is the hut's name, which the view receives as its
  // nameText.
  const Window<BuildPopupControl, BuildPopupView, BuildPopupModel> window(canvas, "BuildPanel", "",
                                                                          {540, 560});
  auto& view = window.body.Add<HutBuildPurchaseView>();
  auto& block = window.body.Add<HutBuildPurchaseControl>();
  view.paramName = "build";
  view.nameText = window.title;
  // Over the description, which leaves the price in view.
  const Transform description = Hanging(258, {460, 68});
  view.errorMessage = Refusal(window.body, description);

  Object& site = kit::Picture(window.body, "glades/build", Hanging(2, {460, 250})).object();
  view.hutPicture = kit::Picture(site, "world/plot", Inside({60, 14, 60, 12}));
  view.descriptionText = Label(window.body, "description", theme::kBody.Sized(24), description);
  AddPrice(block, window.body, Hanging(332, {460, 56}), {38, 26});
  AddButtons(view, window.body, "build", Footer(260));

  // The popup's control reaches the purchase only through this link.
  window.control.buildPurchaseControl = block;
  window.AllowDismissal();
  return window.root;
}

/// The hut as the upgrade will leave it, with the present level and word of a new look.
void AddPreview(HutUpgradePurchaseView& view, std::string_view glade, const Transform& place) {
  Object& stand = kit::Picture(view.object(), glade, place).object();
  // An empty box for the hut's picture, which is not chosen here.
  view.previewParent = Box(stand, "preview", Inside({7, 12, 5, 8}));

  Object& disc = kit::Picture(stand, "ui/round_button", At(kTopLeft, {18, -18}, {48, 48})).object();
  view.newLevelText = Label(disc, "level", theme::kFloating.Sized(22), Inside({6, 0, 6, 2}));

  Image& tag = Panel(stand, "newLook", "ui/pill_light", At(kBottom, {0, 14}, {136, 32}));
  tag.colour = theme::kGold;
  Caption(tag.object(), "newLook", theme::kLabel.Sized(18), Inside({6, 0, 6, 1}));
  // The view's nextStageArrow is this gold tag, not an arrow.
  view.nextStageArrow = tag.object();
}

/// What the upgrade brings, its button, and beneath them its price.
HutUpgradePurchaseControl& AddTerms(HutUpgradePurchaseView& view, const Transform& place) {
  Object& terms = Box(view.object(), "terms", place);
  view.resourceIcon = {kit::Picture(terms, "icons/upgrade", At(kTopLeft, {17, -20}, {32, 32}))};
  // What the 170 wide button leaves for the text, less a gap of 6. Terms 428 wide give 252, and
  // terms 560 wide give 384.
  const float width = place.sizeDelta.x - 176;
  const auto line = [&](const char* name, const theme::Type& type, float indent, float y) -> Text& {
    // Places are given by their centre, so this makes the text run from the indent to the width.
    // With a width of 252 and an indent of 38, the centre is 145 and the size 214, which spans 38
    // to 252. That indent clears the icon, which ends at 33.
    Text& text =
        Label(terms, name, type, At(kTopLeft, {(width + indent) / 2, y}, {width - indent, 32}));
    text.style.horizontal = Align::start;
    return text;
  };
  view.currParameterText = line("current", theme::kNumber.In(theme::kParchment), 38, -20);
  view.nextParameterText = line("next", theme::kNumber.Sized(20).In(theme::kParchment), 2, -54);
  view.nextParameterText->style.markup = true;
  constexpr Vec2 kButton{170, theme::kButtonHeight};
  constexpr float kFromTop = 38;
  AddButtons(view, terms, "buyUpgrade", At(kTopRight, {-kButton.x / 2, -kFromTop}, kButton));
  // Beside the button, from the card's left edge, over what the upgrade brings and the level's
  // badge, which stands a little higher.
  constexpr float kRefusalInset = 2;
  constexpr float kRefusalTop = -10;
  // Four units below the button's lower edge, since the button's centre lies kFromTop below the
  // top.
  constexpr float kRefusalBottom = kFromTop + kButton.y / 2 + 4;
  // The bracket is the distance from the card's left edge to that of the terms, so the result is
  // the refusal's left edge as seen from the terms. On a small card it is 600 - 226 - 214 = 160,
  // which gives 2 - 160 = -158. This counts on the card being kCardWidth wide, as AddCard makes
  // it.
  const float cardLeft = kRefusalInset - (place.anchorMin.x * kCardWidth +
                                          place.anchoredPosition.x - place.sizeDelta.x / 2);
  // Stops one margin short of the button: 428 - 170 - 8 = 250 on a small card. The refusal there
  // runs from -158 to 250, so it is 408 wide with its centre at 46.
  const float besideRight = place.sizeDelta.x - kButton.x - kCardMargin;
  view.errorMessage = Refusal(
      terms, At(kTopLeft, {(cardLeft + besideRight) / 2, -(kRefusalTop + kRefusalBottom) / 2},
                {besideRight - cardLeft, kRefusalBottom - kRefusalTop}));

  // Added to the card itself, beside its view.
  auto& block = view.object().Add<HutUpgradePurchaseControl>();
  AddPrice(block, terms, At(kBottom, {0, 25}, {place.sizeDelta.x, 48}), {30, 21});
  return block;
}

HutUpgradePurchaseView& AddCard(Object& parent, const std::string& name, float height) {
  Object& card = DarkCard(parent, name, Sized({kCardWidth, height}));
  auto& view = card.Add<HutUpgradePurchaseView>();
  // The name is both the object's and the view's paramName. The tutorial's paths also use "rate"
  // and "capacity", so a new name must be changed in all these places.
  view.paramName = name;
  view.canvasGroup = card.Add<CanvasGroup>();
  return view;
}

HutUpgradePurchaseControl& AddUpgrade(Object& parent, const std::string& name) {
  auto& view = AddCard(parent, name, kCardHeight);
  // The picture spans 10 to 150 across the card and the terms 160 to 588, which leaves a gap of 10
  // between them.
  AddPreview(view, "glades/small", At(kLeft, {80, 0}, {140, 138}));
  return AddTerms(view, At(kRight, {-226, 0}, {428, 134}));
}

/// A defence has one line of upgrades, which gets the whole window.
HutUpgradePurchaseControl& AddSoleUpgrade(Object& parent) {
  auto& view = AddCard(parent, "security", 420);
  // From the top, the picture takes 12 to 264 and the terms 274 to 408 of the card's 420.
  AddPreview(view, "glades/wide", Hanging(12, {576, 252}));
  return AddTerms(view, At(kBottom, {0, 79}, {560, 134}));
}

Text& AddWord(Object& row, std::string name, const theme::Type& type) {
  Text& text = Label(row, std::move(name), type, {});
  text.style.minSize = 0;
  text.object().Add<ContentFitter>();
  return text;
}

/// All of it is one button; the plank only says so.
void AddStore(InfoPopupView& view, Object& parent) {
  Image& back = Panel(parent, "pickUp", "ui/bubble", Sized({kCardWidth, 80}));
  Object& store = back.object();
  view.pickupResourcesBack = back;
  view.pickupResourcesButton = store.Add<CustomButton>();
  view.resourceIcon = kit::Picture(store, "resourceIcons/wood", At(kLeft, {46, 2}, {56, 56}));

  // The right inset of 190 keeps the words off the collect plank, whose left edge is 182 from the
  // right.
  LayoutGroup& words = Column(store, "words", -4, Inside({88, 0, 190, 6}));
  words.alignment = kLeft;
  view.storageFillingText = AddWord(words.object(), "filling", theme::kLabel.Sized(30));
  view.fullStorageText = AddWord(words.object(), "full", theme::kLabel.Sized(20));

  view.pickupPrompt = Plank(store, "prompt", Paint::wood, At(kRight, {-97, 0}, {170, 60}));
  Caption(*view.pickupPrompt, "collect", theme::kButtonLabel, OnPlank());
  // Ink, as it must also stand on the alarm colour of a full hall.
  Text& settlers = Caption(store, "settlersAndRoom", theme::kHeading.Sized(22),
                           At(kRight, {-150, 2}, {256, 36}));
  settlers.style.horizontal = Align::end;
  view.settlersCaption = settlers.object();
}

InviteSettlersButton& AddInvitation(Object& parent) {
  constexpr float kHeight = 68;
  Object& plank = Plank(parent, "invite", Paint::green, Sized({kCardWidth, kHeight}));
  auto& button = plank.Add<InviteSettlersButton>();
  LockWhenUnaffordable(plank);
  button.buttonText = WithIcons(Label(plank, "offer", theme::kFloating.Sized(26), OnPlank()));
  // A band just above it, so that a second press still reaches the button. Its words say which of
  // two refusals it is.
  constexpr Vec2 kBand{kCardWidth - 2 * kCardMargin, 60};
  // The band's centre is 60 / 2 + 6 = 36 above the plank's top edge, so it covers 6 to 66 above it
  // and leaves the button free. The key is empty because the words depend on the refusal.
  button.errorMessage = Refusal(plank, At(kTop, {0, kBand.y / 2 + 6}, kBand), "");
  return button;
}

Object& MakeHutWindow(Object& canvas) {
  const Window<InfoPopupControl, InfoPopupView, InfoPopupModel> window(canvas, "InfoPanel", "",
                                                                       {kHutWindowWidth, 520});
  window.view.windowRT = window.frame;
  window.view.hutNameText = window.title;

  // The blocks stack in the order in which they are added. Their heights alone come to 80 + 158 +
  // 158 + 420 + 68 = 884, more than the window's 520, so they cannot all show at once.
  Object& column = Column(window.body, "blocks", 5, Inside()).object();
  auto& blocks = window.control.upgradePurchasesControl;
  AddStore(window.view, column);
  // Filled by index, so the control must already have three places: rate, capacity, and the sole
  // upgrade of a defence.
  blocks[0] = AddUpgrade(column, "rate");
  window.view.separator = kit::Picture(column, "ui/separator").object();
  blocks[1] = AddUpgrade(column, "capacity");
  blocks[2] = AddSoleUpgrade(column);
  window.view.inviteSettlersButton = AddInvitation(column);
  window.AllowDismissal();
  return window.root;
}

Object& MakeUpgradeWindow(Object& canvas) {
  const Window<UpgradePopupControl, UpgradePopupView, UpgradePopupModel> window(
      canvas, "UpgradePopup", "upgrade", {kHutWindowWidth, 430});
  Object& column = Column(window.body, "blocks", 10, Inside()).object();
  // Here the whole list is assigned, with just the two ordinary upgrades.
  window.control.upgradePurchasesControl = {AddUpgrade(column, "rate"),
                                            AddUpgrade(column, "capacity")};
  window.view.fade = window.backdrop;
  // This window does not call AllowDismissal; its view gets the backdrop and a closing cross
  // directly.
  window.view.closeButtons = {CloseCross(window.frame, "close")};
  return window.root;
}

}  // namespace

WindowTemplates HutWindows() {
  return {{typeid(BuildPopupControl), MakeBuildWindow},
          {typeid(InfoPopupControl), MakeHutWindow},
          {typeid(UpgradePopupControl), MakeUpgradeWindow}};
}

}  // namespace yarl
