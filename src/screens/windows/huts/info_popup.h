#pragma once

#include <array>

#include "screens/windows/popup.h"
#include "settlement/economy/purchases/hut_purchase_model.h"

namespace yarl {

class DecorativeHutControl;
class HutUpgradePurchaseControl;
class Image;
class InviteSettlersButton;
class ProducingHutControl;
class Text;
class YarlHutControl;

class InfoPopupModel : public PopupModel {
 public:
  UpgradePurchases upgradePurchases;
};

class InfoPopupView : public PopupView {
 public:
  /// Its height is set to 520 with offers and 230 without, and 80 more with the invite button.
  Ref<Object> windowRT;
  Ref<Text> hutNameText;

  /// Its object is the whole storage block, and holds the four below.
  Ref<Button> pickupResourcesButton;
  Ref<Image> pickupResourcesBack;
  Ref<Image> resourceIcon;
  Ref<Text> storageFillingText;
  /// On an object of its own.
  Ref<Text> fullStorageText;
  /// Shows while the block can be pressed. May be left unset.
  Ref<Object> pickupPrompt;
  /// Shows while it cannot, and then counts the chief's people. May be left unset.
  Ref<Object> settlersCaption;
  Colour fullStorageColor = Colour::Hex(0xff4500);
  Colour notFullStorageColor;

  /// Shows between two offers.
  Ref<Object> separator;
  Ref<InviteSettlersButton> inviteSettlersButton;

  ButtonClick pickupResourcesButtonClick;

  void SetHutName(HutName hut) const;
  void SetLayout(std::size_t offers, bool withInvitation) const;
  void ShowStorage(ResourceName resource, bool pressable) const;
  void HideStorage() const;
  void SetFillingText(float filling, float capacity) const;
  void SetFullStorageText(bool isVisible, bool isItYarlHut) const;

 private:
  void OnStart() override;
};

/// The window of a built hut: its name, its store, its upgrades and, for the chief's hut, the
/// invitation of settlers. One window serves all huts.
class InfoPopupControl : public PopupControl<InfoPopupControl> {
 public:
  /// The blocks for a rate, a capacity and any other upgrade, each on an object of its own.
  std::array<Ref<HutUpgradePurchaseControl>, 3> upgradePurchasesControl;

  InfoPopupModel& model() const { return object().Get<InfoPopupModel>(); }
  InfoPopupView& view() const { return object().Get<InfoPopupView>(); }
  /// Whether the window was last opened for that hut.
  bool IsAbout(const DecorativeHutControl& hut) const { return hut_.Get() == &hut; }

  void ShowProducingHutInfo(ProducingHutControl& phControl,
                            const UpgradePurchases& upgradePurchases);
  void ShowYarlHutInfo(YarlHutControl& yhControl, const UpgradePurchases& upgradePurchases);
  void ShowDecorativeHutInfo(DecorativeHutControl& dhControl,
                             const UpgradePurchases& upgradePurchases);
  void HideThis() { Hide(); }

  void ShowUpgradePurchases(const UpgradePurchases& upgradePurchases);
  /// Fills the storage block. The chief's hut shows its people there, and cannot be collected.
  void SetPickupButton(const ProducingHutControl& hut) const;
  void SetInviteButton(const YarlHutControl& hut) const;

  /// The producing hut whose store the window follows and collects, until the window closes.
  ProducingHutControl* prodControl() const { return prodControl_.Get(); }
  /// Null lets go of the hut that was followed.
  void SetProdControl(ProducingHutControl* hut);

 private:
  void OnEnable() override;

  void Open(DecorativeHutControl& hut, const UpgradePurchases& upgradePurchases);
  /// Null unless the window is about the chief's hut.
  const YarlHutControl* yarlControl() const;

  Ref<DecorativeHutControl> hut_;
  Ref<ProducingHutControl> prodControl_;
  /// What ties the storage block to `prodControl_`.
  std::vector<Subscription> store_;
};

}  // namespace yarl
