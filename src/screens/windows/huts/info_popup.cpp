/*
 * Fills one shared window for three kinds of hut. Each opening method sets the storage block and
 * the invite button, then `Open` stores the hut, lays out the upgrade offers and shows the window.
 * A producing hut is also followed: its events update the storage block and a press on the block
 * collects from it, until the window hides or opens for another hut. The chief's hut is not
 * followed, so its figures are refreshed after a successful invitation.
 */
#include "screens/windows/huts/info_popup.h"

#include "screens/windows/huts/invite_settlers_button.h"
#include "settlement/balance/numbers_converter.h"
#include "settlement/balance/object_keys.h"
#include "settlement/balance/words.h"
#include "settlement/economy/huts/yarl_hut_control.h"
#include "settlement/economy/purchases/hut_purchase_control.h"
#include "settlement/economy/stock/resource_counters.h"

namespace yarl {
namespace {

constexpr float kHeightWithOffers = 520;
constexpr float kHeightWithoutOffers = 230;
constexpr float kInvitationHeight = 80;

// The order is that of the blocks in `upgradePurchasesControl`, since a slot serves as the index
// there.
enum Slot : std::size_t { kRateSlot, kCapacitySlot, kOtherSlot };

Slot SlotOf(UpgradeType type) {
  if (type == UpgradeType::rate) return kRateSlot;
  return type == UpgradeType::capacity ? kCapacitySlot : kOtherSlot;
}

/// Null for a slot that stays empty.
const HutUpgradePurchaseModel* OfferIn(std::size_t slot, const UpgradePurchases& offers) {
  // Two offers are placed by their order in the list, without a look at their types, so the rate
  // must come before the capacity.
  if (offers.size() == 2 && slot != kOtherSlot) return &offers[slot];
  // A single offer goes by its type: a capacity upgrade alone fills the second block and leaves
  // the first empty. With no offers, or more than two, every slot stays empty.
  if (offers.size() == 1 && slot == SlotOf(offers.front().upgradeType)) return &offers.front();
  return nullptr;
}

}  // namespace

void InfoPopupView::OnStart() {
  WhileAlive(
      pickupResourcesButton->onClick.Subscribe([this] { pickupResourcesButtonClick.Raise(); }));
}

void InfoPopupView::SetHutName(HutName hut) const {
  hutNameText->text = Words::Get(ObjectKeys::GetHutString(hut));
}

void InfoPopupView::SetLayout(std::size_t offers, bool withInvitation) const {
  const float height = offers > 0 ? kHeightWithOffers : kHeightWithoutOffers;
  // The width is kept. Offers and an invitation together give 520 + 80 = 600, and an invitation
  // alone gives 230 + 80 = 310.
  windowRT->SetSize({windowRT->Size().x, height + (withInvitation ? kInvitationHeight : 0)});
  separator->SetActive(offers == 2);
}

void InfoPopupView::ShowStorage(ResourceName resource, bool pressable) const {
  resourceIcon->sprite = ResourceView::GetResourceSprite(resource);
  pickupResourcesButton->object().SetActive(true);
  // The block stays in view for the chief's hut but takes no press; prompt and caption change
  // places accordingly.
  pickupResourcesButton->SetEnabled(pressable);
  if (pickupPrompt) pickupPrompt->SetActive(pressable);
  if (settlersCaption) settlersCaption->SetActive(!pressable);
}

void InfoPopupView::HideStorage() const { pickupResourcesButton->object().SetActive(false); }

void InfoPopupView::SetFillingText(float filling, float capacity) const {
  using NumbersConverter::ConvertNumberToString;
  storageFillingText->text =
      ConvertNumberToString(filling, true) + " / " + ConvertNumberToString(capacity, true);
}

void InfoPopupView::SetFullStorageText(bool isVisible, bool isItYarlHut) const {
  fullStorageText->text = Words::Get(isItYarlHut ? "fullSettlement" : "fullStorage");
  fullStorageText->object().SetActive(isVisible);
  pickupResourcesBack->colour = isVisible ? fullStorageColor : notFullStorageColor;
}

void InfoPopupControl::OnEnable() {
  PopupControl::OnEnable();
  WhileEnabled(view().inviteSettlersButton->SuccessfullClick.Subscribe([this] {
    // An invitation changes the population and may change the next price, so both blocks are read
    // anew from the hut.
    if (const YarlHutControl* hut = yarlControl()) {
      SetPickupButton(*hut);
      SetInviteButton(*hut);
    }
  }));
  WhileEnabled(onVisibilityChanged.Subscribe([this](bool visible) {
    // Lets go of the followed hut only. `hut_` remains, so `IsAbout` still answers for the last
    // hut shown.
    if (!visible) SetProdControl(nullptr);
  }));
}

const YarlHutControl* InfoPopupControl::yarlControl() const {
  // A null `hut_` gives null here too, so this is usable before the window has been opened for a
  // hut.
  return dynamic_cast<const YarlHutControl*>(hut_.Get());
}

void InfoPopupControl::ShowProducingHutInfo(ProducingHutControl& phControl,
                                            const UpgradePurchases& upgradePurchases) {
  SetPickupButton(phControl);
  view().inviteSettlersButton->SetButton();
  Open(phControl, upgradePurchases);
  // Must come after `Open`, which drops the followed hut and would undo this.
  SetProdControl(&phControl);
}

void InfoPopupControl::ShowYarlHutInfo(YarlHutControl& yhControl,
                                       const UpgradePurchases& upgradePurchases) {
  SetPickupButton(yhControl);
  SetInviteButton(yhControl);
  Open(yhControl, upgradePurchases);
}

void InfoPopupControl::ShowDecorativeHutInfo(DecorativeHutControl& dhControl,
                                             const UpgradePurchases& upgradePurchases) {
  view().HideStorage();
  view().inviteSettlersButton->SetButton();
  Open(dhControl, upgradePurchases);
}

void InfoPopupControl::Open(DecorativeHutControl& hut, const UpgradePurchases& upgradePurchases) {
  // Set before the offers are shown, because the layout asks `yarlControl` whether to leave room
  // for the invitation.
  hut_ = hut;
  SetProdControl(nullptr);
  view().SetHutName(hut.hutName);
  ShowUpgradePurchases(upgradePurchases);
  Show();
}

void InfoPopupControl::SetProdControl(ProducingHutControl* hut) {
  // Drops the ties to the previous hut first; otherwise two huts would write to the same block and
  // one press would collect from both.
  store_.clear();
  prodControl_ = hut;
  if (!hut) return;
  // The capacity is asked for at each change, so an upgrade made meanwhile shows with the next
  // filling.
  store_.push_back(hut->fillingChanged.Subscribe(
      [this, hut](float filling) { view().SetFillingText(filling, hut->Capacity()); }));
  // A hut that stops producing is shown as full.
  store_.push_back(hut->producingStatusChanged.Subscribe(
      [this](bool producing) { view().SetFullStorageText(!producing, false); }));
  store_.push_back(view().pickupResourcesButtonClick.Subscribe([source = Ref(*hut)] {
    // The reference is tested at the press, since the hut may be gone by then.
    if (source) source->PickUpResources();
  }));
}

void InfoPopupControl::ShowUpgradePurchases(const UpgradePurchases& upgradePurchases) {
  model().upgradePurchases = upgradePurchases;
  view().SetLayout(upgradePurchases.size(), yarlControl() != nullptr);
  for (std::size_t slot = 0; slot < upgradePurchasesControl.size(); ++slot) {
    HutUpgradePurchaseControl& block = *upgradePurchasesControl.at(slot);
    const HutUpgradePurchaseModel* offer = OfferIn(slot, upgradePurchases);
    // Blocks without an offer are hidden, so none is left over from the hut shown before.
    block.object().SetActive(offer != nullptr);
    if (offer) block.SetPurchase(*offer);
  }
}

void InfoPopupControl::SetPickupButton(const ProducingHutControl& hut) const {
  const bool isItYarlHut = hut.hutName == HutName::yarlHut;
  view().ShowStorage(hut.StoringResource(), !isItYarlHut);
  view().SetFillingText(hut.Filling(), hut.Capacity());
  // Reaching the capacity already counts as full: 50 of 50 shows the warning, 49 of 50 does not.
  view().SetFullStorageText(hut.Filling() >= hut.Capacity(), isItYarlHut);
}

void InfoPopupControl::SetInviteButton(const YarlHutControl& hut) const {
  view().inviteSettlersButton->SetButton(hut.PopulationAddition(),
                                         hut.PopulationAdditionInfluencePrice(), hut.Filling(),
                                         hut.Capacity());
}

}  // namespace yarl
