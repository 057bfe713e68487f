#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "settlement/economy/purchases/hut_purchase_model.h"

namespace yarl {

/// A purchase block's two buttons, of which one shows at a time, and its notice of refusal.
class HutPurchaseView : public Component {
 public:
  using BuyButtonClick = Event<>;
  // The way to the reward switches in the remote configuration.
  static constexpr std::string_view OVT_PROVIDER = "offers";
  static constexpr std::string_view OVT_CONFIG = "config";
  static constexpr std::string_view OVT_JSON_GROUP = "Rewards";

  Ref<Button> buyButton;
  Ref<Button> rewardButton;
  /// Built transparent, with its words. It starts out from its parent's pivot.
  Ref<Text> errorMessage;
  /// The name of this block's reward switch.
  std::string paramName;

  BuyButtonClick buyButtonClick;
  BuyButtonClick rewardButtonClick;

  bool IsDefaultPurchase() const { return isDefaultPurchase_; }
  /// Says whether the stock covers the price. If not, a video is offered where one may be.
  void SetDefaultPurchase(bool value);
  void SendErrorMessage() const;

 protected:
  void OnStart() override;

 private:
  bool isActiveOvtReward_ = false;
  bool isDefaultPurchase_ = true;
};

class HutBuildPurchaseView : public HutPurchaseView {
 public:
  Ref<Text> nameText;
  Ref<Text> descriptionText;
  /// Shows the hut as it will first stand. May be left unset.
  Ref<Image> hutPicture;

  void SetPurchase(const HutBuildPurchaseModel& purchase) const;
};

class HutUpgradePurchaseView : public HutPurchaseView {
 public:
  Ref<CanvasGroup> canvasGroup;
  /// Shows the line's present level, as a bare number.
  Ref<Text> newLevelText;
  /// Each on an object of its own. The second needs markup.
  Ref<Text> currParameterText;
  Ref<Text> nextParameterText;
  /// They show what a rate or a capacity is of.
  std::vector<Ref<Image>> resourceIcon;
  /// The preview is scaled to fit this object's size.
  Ref<Object> previewParent;
  /// Shows when the upgrade changes the hut's look.
  Ref<Object> nextStageArrow;

  void SetPurchase(const HutUpgradePurchaseModel& purchase);
  void SetAvailability(bool isAvail) const;

 private:
  void ShowParameter(const HutUpgradePurchaseModel& purchase) const;
  void ShowPreview(const Template& hutPreview);

  Ref<Object> preview_;
};

}  // namespace yarl
