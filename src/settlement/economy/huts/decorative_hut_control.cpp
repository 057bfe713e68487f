/*
 * Ties a hut's model to its view and to the build and info windows. A click opens a window with an
 * offer that carries a callback to this control. When the purchase succeeds, the callback changes
 * the model first, then raises the event, and then brings the view and the window up to date from
 * the model. The look follows from the level through the ascending `newSkinLevels`.
 */
#include "settlement/economy/huts/decorative_hut_control.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "screens/windows/huts/build_popup.h"
#include "screens/windows/huts/info_popup.h"
#include "settlement/economy/huts/decorative_hut_view.h"
#include "settlement/economy/huts/hut_models_dictionary.h"

namespace yarl {

DecorativeHutModel& DecorativeHutControl::modelDecor() const {
  return HutModelsDictionary::GetDecorativeHutModel(hutName);
}

DecorativeHutView& DecorativeHutControl::viewDecor() const {
  return object().Get<DecorativeHutView>();
}

bool DecorativeHutControl::IsBuilt() const { return modelDecor().isBuilt; }

bool DecorativeHutControl::isUpgradeLimitReached() const {
  // The other huts stop at the level of their last look; the chief's hut has no limit here.
  return hutName != HutName::yarlHut && modelDecor().level >= modelDecor().lastSkinChangingLevel();
}

void DecorativeHutControl::OnEnable() {
  WhileEnabled(viewDecor().buildButtonClick.Subscribe([this] { ShowBuildPopup(); }));
  WhileEnabled(viewDecor().infoButtonClick.Subscribe([this] { ShowInfoPopup(); }));
}

int DecorativeHutControl::LookLevel() const { return modelDecor().level; }

// Gives the place of the last look reached. With looks at 1, 5 and 10, level 5 matches place 1
// exactly; level 7 finds the 10 at place 2 and steps back to 1; level 12 finds none and steps back
// from 3 to 2. A level below the first entry gives -1.
int DecorativeHutControl::GetCurrentStage(int level) const {
  const std::vector<int>& levels = modelDecor().parameters.newSkinLevels;
  const auto reached = std::ranges::find_if(levels, [=](int entry) { return entry >= level; });
  const int stage = static_cast<int>(reached - levels.begin());
  return reached != levels.end() && *reached == level ? stage : stage - 1;
}

// Compares with the level just below, so it must be asked after every single rise. With looks at
// 1, 5 and 10, level 5 gives stage 1, but level 6 gives nothing, even if 5 was skipped.
std::optional<int> DecorativeHutControl::IsRebuildNeeded(int level) const {
  const int stage = GetCurrentStage(level);
  if (stage == GetCurrentStage(level - 1)) return std::nullopt;
  return stage;
}

const Template& DecorativeHutControl::GetPreview(int level) const {
  return viewDecor().GetHutPreview(GetCurrentStage(level));
}

void DecorativeHutControl::UpdateLook() const {
  if (const auto stage = IsRebuildNeeded(LookLevel())) viewDecor().RebuildHut(*stage);
}

void DecorativeHutControl::SetHutInStart() {
  viewDecor().SetButtons(IsBuilt());
  // The stage is taken directly, since `IsRebuildNeeded` would give nothing for a hut that is
  // loaded between two looks.
  if (IsBuilt()) viewDecor().BuildHut(GetCurrentStage(LookLevel()), false);
}

void DecorativeHutControl::ShowBuildPopup() {
  Log::Info(fmt::format("Show Build Popup: {}", BoolText(IsBuilt())));
  if (IsBuilt()) return;
  BuildPopupControl::Instance()->ShowBuildPopup(GetBuildPurchase());
  DecorativeHutView::PlayTapSound();
}

void DecorativeHutControl::ShowInfoPopup() {
  if (!IsBuilt()) return;
  Open(*InfoPopupControl::Instance());
  DecorativeHutView::PlayTapSound();
}

void DecorativeHutControl::Open(InfoPopupControl& window) {
  window.ShowDecorativeHutInfo(*this, GetUpgradePurchases());
}

Ref<InfoPopupControl> DecorativeHutControl::OwnWindow() const {
  const auto window = InfoPopupControl::IfLoaded();
  // The window may be showing another hut, which must not be given this one's offers.
  return window && window->IsAbout(*this) ? window : nullptr;
}

HutBuildPurchaseModel DecorativeHutControl::GetBuildPurchase() {
  return {{hutName, modelDecor().GetBuildPrice(), ResultOf(&DecorativeHutControl::BuildResult)}};
}

HutUpgradePurchaseModel DecorativeHutControl::MakeOffer(UpgradeType type, int level,
                                                        HutPurchaseResult result) const {
  // A rate upgrade leaves the look's level alone; the other types preview the level after it.
  const int nextLookLevel = LookLevel() + (type == UpgradeType::rate ? 0 : 1);
  HutUpgradePurchaseModel offer;
  offer.hutName = hutName;
  offer.priceDic = modelDecor().GetUpgradePrice(type);
  offer.purchaseResult = std::move(result);
  offer.upgradeType = type;
  offer.currLevel = level;
  offer.hutPreview = GetPreview(nextLookLevel);
  offer.isSkinNew = GetCurrentStage(nextLookLevel) != GetCurrentStage(LookLevel());
  return offer;
}

UpgradePurchases DecorativeHutControl::GetUpgradePurchases() {
  if (isUpgradeLimitReached()) return {};
  return {MakeOffer(UpgradeType::none, modelDecor().level,
                    ResultOf(&DecorativeHutControl::UpgradeResult))};
}

void DecorativeHutControl::BuildResult() {
  if (IsBuilt()) return;  // Bought while its video was still on the way.
  // Set before the event, so that its listeners find the hut built, and a second result stops at
  // the check above.
  modelDecor().isBuilt = true;
  hutBuilt->Raise();
  viewDecor().BuildHut(0, true);
  viewDecor().SetButtons(true);
  if (const auto window = BuildPopupControl::IfLoaded()) window->Hide();
}

void DecorativeHutControl::UpgradeResult() {
  // Comes first because the steps below read the new level: `UpdateLook` compares it with the one
  // before, and `FinishUpgrade` makes the next offer from it.
  ++modelDecor().level;
  hutUpgraded->Raise();
  UpdateLook();
  FinishUpgrade();
}

void DecorativeHutControl::FinishUpgrade() {
  // At the level limit the list is empty, so the open window is left with no offer to sell.
  if (const auto window = OwnWindow()) window->ShowUpgradePurchases(GetUpgradePurchases());
  DecorativeHutView::PlayUpgradeSound();
}

}  // namespace yarl
