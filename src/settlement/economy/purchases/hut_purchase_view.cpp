/*
 * Draws a purchase block: which button shows, the hut's name and description, or an upgrade's
 * figures and a preview of the hut. Clicks are only passed on as events, and payment is left to
 * whoever subscribes. SetDefaultPurchase may be called before OnStart has read the reward switch,
 * so its answer is stored and applied again there. The upgrade view makes its own preview object
 * and replaces it with each offer.
 */
#include "settlement/economy/purchases/hut_purchase_view.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "plugins/events/ad.h"
#include "plugins/remoteconfig/blx_configs_handler.h"
#include "plugins/remoteconfig/config_values.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/widgets/notice.h"
#include "screens/widgets/unaffordable_look.h"
#include "settlement/balance/numbers_converter.h"
#include "settlement/balance/object_keys.h"
#include "settlement/balance/words.h"
#include "settlement/economy/stock/resource_counters.h"

namespace yarl {
namespace {

constexpr float kUnavailableAlpha = 0.3f;

std::string Description(const HutBuildPurchaseModel& purchase) {
  // A hut that yields no resource has a text of its own, under its key with "Build" added. The
  // others share one sentence, put together from "produces" and the resource's name.
  if (purchase.resourceName == ResourceName::nothing) {
    return Words::Get(ObjectKeys::GetHutString(purchase.hutName) + "Build");
  }
  return fmt::format("{} {}.", Words::Get("produces"),
                     Words::Get(ObjectKeys::GetResString(purchase.resourceName)));
}

std::string ParameterKey(const HutUpgradePurchaseModel& purchase) {
  // The other lines are named by their upgrade type alone. Security needs the hut as well, since
  // the tower's parameter is called damage and that of any other hut strength.
  if (purchase.upgradeType != UpgradeType::security) {
    return ObjectKeys::GetUpgradeString(purchase.upgradeType);
  }
  return purchase.hutName == HutName::tower ? "damage" : "strength";
}

}  // namespace

void HutPurchaseView::OnStart() {
  WhileAlive(buyButton->onClick.Subscribe([this] { buyButtonClick.Raise(); }));
  WhileAlive(rewardButton->onClick.Subscribe([this] { rewardButtonClick.Raise(); }));
  const Json configs = ConfigValue::Parse(BLXconfigsHandler::GetConfigs());
  // Until this is read the switch counts as off, so a price set earlier shows the buy button even
  // when the stock does not cover it.
  isActiveOvtReward_ =
      ConfigValue::AsBool(Member(configs, OVT_PROVIDER, OVT_CONFIG, OVT_JSON_GROUP, paramName));
  SetDefaultPurchase(isDefaultPurchase_);  // The first price came before the switch was known.
}

void HutPurchaseView::SetDefaultPurchase(bool value) {
  isDefaultPurchase_ = value;
  // A video is offered only if all four hold: the stock falls short, the switch is on, no tutorial
  // shows and a video is ready. Otherwise the buy button stays, even for a price that cannot be
  // paid, and carries the unaffordable look if it has one.
  const bool offersVideo = !value && isActiveOvtReward_ && !*TutorialPanelControl::IsTutorialShow &&
                           ZREvents::Ad::RewardedVideo::IsReady();
  buyButton->object().SetActive(!offersVideo);
  rewardButton->object().SetActive(offersVideo);
  if (const auto* look = buyButton->object().TryGet<UnaffordableLook>()) look->Show(value);
}

void HutPurchaseView::SendErrorMessage() const { ShowRefusal(*errorMessage); }

void HutBuildPurchaseView::SetPurchase(const HutBuildPurchaseModel& purchase) const {
  const std::string hut = ObjectKeys::GetHutString(purchase.hutName);
  nameText->text = Words::Get(hut);
  descriptionText->text = Description(purchase);
  if (hutPicture) hutPicture->sprite = Pictures::Find(fmt::format("huts/{}_0", hut));
}

void HutUpgradePurchaseView::SetPurchase(const HutUpgradePurchaseModel& purchase) {
  newLevelText->text = std::to_string(purchase.currLevel);
  // An offer without a parameter hides both texts, which could otherwise still show the figures of
  // the offer before it.
  const bool hasParameter = purchase.upgradeType != UpgradeType::none;
  currParameterText->object().SetActive(hasParameter);
  nextParameterText->object().SetActive(hasParameter);
  if (hasParameter) ShowParameter(purchase);
  ShowPreview(purchase.hutPreview);
  nextStageArrow->SetActive(purchase.isSkinNew);
}

void HutUpgradePurchaseView::ShowParameter(const HutUpgradePurchaseModel& purchase) const {
  // Only a rate is converted with the whole flag off; capacity and security pass it as true.
  const auto number = [whole = purchase.upgradeType != UpgradeType::rate](float value) {
    return NumbersConverter::ConvertNumberToString(value, whole);
  };
  currParameterText->text = fmt::format("{}: {}", Words::Get(ParameterKey(purchase)),
                                        number(purchase.currentParameterValue));
  nextParameterText->text =
      fmt::format("{}: <color=#a0fe5cff> +{}</color>", Words::Get("nextLevel"),
                  number(purchase.incrementParameterlValue));
  // Security is not an amount of any resource, so the icons are left as they are.
  if (purchase.upgradeType == UpgradeType::security) return;
  for (const auto& icon : resourceIcon) {
    icon->sprite = ResourceView::GetResourceSprite(purchase.resourceName);
  }
}

void HutUpgradePurchaseView::ShowPreview(const Template& hutPreview) {
  // Passed over for the first offer, when there is no preview to replace.
  if (preview_) {
    preview_->SetActive(false);  // It would be drawn once more before it goes.
    preview_->Destroy();
  }
  preview_ = Instantiate(hutPreview, *previewParent);
  preview_->transform.anchoredPosition = Vec2(0);
  // A preview with no width or height would make the division below meaningless, so it keeps the
  // scale it came with.
  if (const Vec2 size = preview_->Size(); size.x > 0 && size.y > 0) {
    const Vec2 fit = previewParent->Size() / size;
    // The smaller ratio fits both sides and keeps the proportions. A 400 by 400 preview in a 200
    // by 100 parent has ratios of 0.5 and 0.25, so it is drawn at 0.25, as 100 by 100.
    preview_->transform.scale = Vec2(std::min(fit.x, fit.y));
  }
}

// Does not touch the choice between the two buttons, which stays as SetDefaultPurchase made it.
void HutUpgradePurchaseView::SetAvailability(bool isAvail) const {
  canvasGroup->alpha = isAvail ? 1 : kUnavailableAlpha;
  buyButton->interactable = isAvail;
}

}  // namespace yarl
