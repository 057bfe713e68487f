/*
 * Holds a raid's result until it is settled, then adds it to the stock or takes it away.
 * `ShowPanel` stores the price through `SetResult` and shows the window; a button press, hiding,
 * disabling, a pause and quitting all lead to `Pay`. `Pay` takes the price through `Claim`, which
 * hands it out once, so these paths may follow or overlap one another without paying twice.
 */
#include "screens/windows/raids/raid_result.h"

#include <algorithm>

#include "screens/audio/xu_sound.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/economy/stock/resource_counters.h"
#include "settlement/persistence/save_manager.h"

namespace yarl {
namespace {

// The view keeps its sound as a `string_view`, which is sound because these literals last as long
// as the program.
constexpr std::string_view kVictorySound = "victory";
constexpr std::string_view kDefeatSound = "defeat";

void AddAll(const ResourceAmounts& amounts) {
  for (const auto& [resource, amount] : amounts) ResourceControl::AddResources(resource, amount);
}

}  // namespace

void RaidResultModel::Owe(ResourceAmounts price) {
  currentPrice = std::move(price);
  owed_ = true;
}

ResourceAmounts RaidResultModel::Claim() {
  // The mark is cleared before the price is returned, so a second call gets an empty list even
  // though `currentPrice` keeps its amounts.
  return std::exchange(owed_, false) ? currentPrice : ResourceAmounts();
}

void FailPopupView::SetInterface(bool isResourcesLost) {
  robberyWindow->transform.scale = Vec2(isResourcesLost ? 1 : 0);
  mercyWindow->transform.scale = Vec2(isResourcesLost ? 0 : 1);
  moodSound_ = isResourcesLost ? kDefeatSound : kVictorySound;
}

void FailPopupView::VisibilityAnimation(bool isVisible, float seconds) {
  PopupView::VisibilityAnimation(isVisible, seconds);
  if (isVisible) XUSound::Play(moodSound_);
}

void FailPopupView::OnStart() {
  PinAt(0);
  WhileAlive(robberyButton->onClick.Subscribe([this] { robberyButtonClick.Raise(); }));
  WhileAlive(mercyButton->onClick.Subscribe([this] { mercyButtonClick.Raise(); }));
}

void SuccessPopupView::VisibilityAnimation(bool isVisible, float seconds) {
  PopupView::VisibilityAnimation(isVisible, seconds);
  if (isVisible) XUSound::Play(kVictorySound);
}

void SuccessPopupView::OnStart() {
  PinAt(0);
  WhileAlive(continueButton->onClick.Subscribe([this] { continueButtonClick.Raise(); }));
}

template <class T>
void RaidResultControl<T>::SetResult(ResourceAmounts price, bool isLoss) {
  Answer();  // For an earlier result that is still up.
  for (const auto& counter : resourceCounters) {
    // A resource missing from the price is set to 0, so no number from an earlier raid stays on
    // its counter.
    const float amount = price.Find(counter->GetResourceName()).value_or(0);
    counter->SetResourceNumber(amount, isLoss ? 0 : amount);
  }
  // The price is moved away last, because the loop above still reads it.
  model().Owe(std::move(price));
}

template <class T>
void RaidResultControl<T>::OnEnable() {
  PopupControl<T>::OnEnable();
  this->WhileEnabled(this->onVisibilityChanged.Subscribe([this](bool visible) {
    // `Answer` calls `Hide` in turn, but the model is already marked invisible by then, so the
    // chain ends there.
    if (!visible) Answer();
  }));
}

template <class T>
void RaidResultControl<T>::OnDisable() {
  Answer();
  PopupControl<T>::OnDisable();
}

template <class T>
void RaidResultControl<T>::OnPause(bool paused) {
  if (!paused || !model().IsOwed()) return;
  // Without hiding the window: a later press finds nothing owed and just closes it.
  Pay();
  SaveManager::Instance().WriteGame();
}

template <class T>
void RaidResultControl<T>::OnQuit() {
  if (!model().IsOwed()) return;
  // The result must reach the stock before the game is written, or the save would lack it.
  Answer();
  SaveManager::Instance().WriteGame();  // Its own last save may be behind it.
}

// The template's bodies are in this file, so each control built on it needs an instantiation here
// to link.
template class RaidResultControl<FailPopupControl>;
template class RaidResultControl<SuccessPopupControl>;

void FailPopupControl::ShowPanel(ResourceAmounts price, bool isResourcesLost) {
  SetResult(std::move(price), isResourcesLost);
  // Changed only after `SetResult`, which may still pay an earlier result by the old flag. Set
  // sooner, it could turn a gift still owed into a loss.
  isResourcesLost_ = isResourcesLost;
  // Must precede `Show`, whose animation plays the sound chosen here.
  view().SetInterface(isResourcesLost);
  Show();
}

void FailPopupControl::OnEnable() {
  RaidResultControl::OnEnable();
  WhileEnabled(view().robberyButtonClick.Subscribe([this] { View_RobberyButtonClick(); }));
  WhileEnabled(view().mercyButtonClick.Subscribe([this] { View_MercyButtonClick(); }));
}

void FailPopupControl::Pay() {
  const ResourceAmounts price = model().Claim();
  if (!isResourcesLost_) return AddAll(price);
  // The loss was reckoned when the fight ended, and the stock may have shrunk since.
  for (const auto& [resource, amount] : price) {
    // With 30 to lose and 12 in stock, 12 is spent.
    ResourceControl::SpendResources(resource,
                                    std::min(amount, ResourceControl::GetResourceNumber(resource)));
  }
}

// Only the button of the face in use can be pressed, and it does what that face says.
void FailPopupControl::View_RobberyButtonClick() { Answer(); }

void FailPopupControl::View_MercyButtonClick() { Answer(); }

void SuccessPopupControl::ShowPanel(ResourceAmounts price) {
  SetResult(std::move(price), false);
  Show();
}

void SuccessPopupControl::OnEnable() {
  RaidResultControl::OnEnable();
  WhileEnabled(object().Get<SuccessPopupView>().continueButtonClick.Subscribe(
      [this] { GetResourcesFromReds(); }));
}

void SuccessPopupControl::Pay() {
  const ResourceAmounts reward = model().Claim();
  AddAll(reward);
  // Influence goes into this separate total as well as the stock: a total of 10 and a reward of 5
  // make 15. Once the reward has been claimed the list is empty, and the total is left alone.
  if (const auto influence = reward.Find(ResourceName::influence)) {
    ResourceControl::SetInfluenceFromReds(ResourceControl::InfluenceFromReds() + *influence);
  }
}

}  // namespace yarl
