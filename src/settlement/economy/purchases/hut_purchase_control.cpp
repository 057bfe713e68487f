/*
 * Keeps a price block in step with the stock, and turns its two buttons into a sale or a rewarded
 * video. SetPurchase stores the offer and draws its price through Show, then hands the details to
 * the view. After that, a change in a resource of the price or a video becoming ready redraws the
 * block.
 */
#include "settlement/economy/purchases/hut_purchase_control.h"

#include "plugins/events/ad.h"
#include "settlement/economy/purchases/hut_purchase_view.h"
#include "settlement/economy/purchases/video_reward.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/economy/stock/resource_counters.h"

namespace yarl {

HutPurchaseView& HutPurchaseControl::viewHP() const { return object().Get<HutPurchaseView>(); }

void HutPurchaseControl::OnCreate() {
  // Bound to the block's life rather than to its being enabled, unlike the subscriptions in
  // OnEnable. A video may be ready before the first offer is set, which is why this calls Refresh
  // and not SetPrice.
  WhileAlive(ZREvents::Ad::RewardedVideo::Ready->Subscribe([this] { Refresh(); }));
}

void HutPurchaseControl::OnEnable() {
  WhileEnabled(viewHP().buyButtonClick.Subscribe([this] { TryToBuy(); }));
  WhileEnabled(viewHP().rewardButtonClick.Subscribe([this] { TryRewardBuy(); }));
  WhileEnabled(ResourceControl::resourceNumberChanged->Subscribe(
      [this](ResourceName resource, float /*amount*/) { FollowStock(resource); }));
}

void HutPurchaseControl::Show(const HutPurchaseModel& purchase) {
  // Keeps only the common part of an offer: hut, price and result. The details of a build or an
  // upgrade go to the view alone.
  modelHP_ = purchase;
  SetPrice();
}

void HutPurchaseControl::Refresh() {
  if (modelHP_) SetPrice();
}

void HutPurchaseControl::SetPrice() {
  const ResourceAmounts& price = modelHP_.value().priceDic;
  for (const auto& counter : resourceCounters) {
    const ResourceName resource = counter->GetResourceName();
    // A counter whose resource is not in the price gets 0, so that it does not keep the amount of
    // an earlier offer.
    counter->SetResourceNumber(price.Find(resource).value_or(0),
                               ResourceControl::GetResourceNumber(resource));
  }
  viewHP().SetDefaultPurchase(ResourceControl::IsEnoughResources(price));
}

void HutPurchaseControl::FollowStock(ResourceName changed) {
  // A price that has just been paid must not flash as unaffordable while its window fades.
  if (!paying_ && modelHP_ && modelHP_->priceDic.Find(changed)) Refresh();
}

void HutPurchaseControl::TryToBuy() {
  if (!modelHP_) return;
  const HutPurchaseModel purchase = *modelHP_;  // Its result hands this block the next one.
  // Spending raises resourceNumberChanged inside the next call. With 80 in stock and a price of
  // 50, the 30 left would show as too little. The flag is lowered again before the result runs, so
  // that the block follows whatever the result changes.
  paying_ = true;
  const bool paid = ResourceControl::TrySpendResources(purchase.priceDic);
  paying_ = false;
  if (paid) {
    purchase.purchaseResult();
  } else {
    viewHP().SendErrorMessage();
  }
}

void HutPurchaseControl::TryRewardBuy() {
  // The reward holds its own copy of the offer, not this block. When Offer answers false no video
  // was ready, and the redraw brings the buy button back.
  if (modelHP_ && !VideoReward::Offer([purchase = *modelHP_] { RewardBuy(purchase); })) Refresh();
}

void HutBuildPurchaseControl::SetPurchase(const HutBuildPurchaseModel& purchase) {
  Show(purchase);
  object().Get<HutBuildPurchaseView>().SetPurchase(purchase);
}

void HutUpgradePurchaseControl::SetPurchase(const HutUpgradePurchaseModel& purchase) {
  Show(purchase);
  auto* view = object().TryGet<HutUpgradePurchaseView>();
  if (!view) return Log::Error("viewHUP NULL");
  view->SetPurchase(purchase);
}

void HutUpgradePurchaseControl::SetAvailability(bool isAvail) {
  object().Get<HutUpgradePurchaseView>().SetAvailability(isAvail);
}

}  // namespace yarl
