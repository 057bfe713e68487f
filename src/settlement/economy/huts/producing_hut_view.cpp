/*
 * Adds the store's counter, pick-up button and producing animation to a hut's look, and floating
 * messages for the chief's hut. The counter's text is also what a pick-up message shows, so
 * ChangeCounterText decides what SendResourceMessage sends. Several widgets are optional and are
 * tested before use.
 */
#include "settlement/economy/huts/producing_hut_view.h"

#include "engine/core/numbers.h"
#include "engine/motion/animator.h"
#include "engine/ui/controls.h"
#include "screens/audio/xu_sound.h"
#include "screens/widgets/influence_message.h"
#include "settlement/balance/numbers_converter.h"
#include "settlement/economy/stock/resource_messages.h"

namespace yarl {
namespace {

using NumbersConverter::ConvertNumberToString;

constexpr auto kIsProducing = "isProducing";
constexpr float kCharacterWidth = 15;
/// The icon and the margins beside the counter's text.
constexpr float kCounterPadding = 70;

}  // namespace

void ProducingHutView::OnStart() {
  DecorativeHutView::OnStart();
  if (!pickUpResourcesButton) return;
  WhileAlive(pickUpResourcesButton->onClick.Subscribe([this] {
    // The message goes first: listeners to the click may empty the store and so change the text
    // that it copies.
    SendResourceMessage();
    pickUpButtonClick.Raise();
  }));
}

void ProducingHutView::SetButtons(bool isBuilt) {
  DecorativeHutView::SetButtons(isBuilt);
  if (storeDisplay) storeDisplay->SetActive(isBuilt);
}

void ProducingHutView::RebuildHut(int stageNumber) {
  // Read before the rebuild, which replaces the animator and would lose the state.
  const bool wasProducing = currentAnimator() && currentAnimator()->GetBool(kIsProducing);
  DecorativeHutView::RebuildHut(stageNumber);
  Animate(kIsProducing, wasProducing);
}

void ProducingHutView::SetProducingState(bool isProducing) const {
  Animate(kIsProducing, isProducing);
  // The highlight and the pulse mark a hut that has stopped producing.
  if (highlight) highlight->SetActive(!isProducing);
  auto* pulse = storeDisplay ? storeDisplay->TryGet<Animator>() : nullptr;
  if (!pulse) return;
  if (isProducing) {
    pulse->Stop();
  } else {
    pulse->Play("Scaling");
  }
}

void ProducingHutView::ChangeCounterText(float value) const {
  // An amount that comes to 0 as a whole number gets no plus sign; SendResourceMessage relies on
  // this to recognise an empty store by the text "0".
  const std::string text = (ToInt(value) == 0 ? "" : "+") + ConvertNumberToString(value, true);
  if (fillingCounterText) fillingCounterText->text = text;
  if (!fillingCounterBack) return;
  // The text "+12" has three characters, so the back is 3 * 15 + 70 = 115 wide. Its height is
  // kept.
  const float width = static_cast<float>(text.size()) * kCharacterWidth + kCounterPadding;
  fillingCounterBack->SetSize({width, fillingCounterBack->Size().y});
}

void ProducingHutView::SendResourceMessage() const {
  const auto pool = ResourceMessagesPool::instance();
  if (!pool || !fillingCounterText || fillingCounterText->text == "0") return;
  pool->SendResourceMessage(resourcesImage->sprite, fillingCounterText->text,
                            pickUpResourcesButton->object());
}

void ProducingHutView::PlayResourceSound() const {
  if (resourceSound) resourceSound->PlayOneShot();
}

void YarlHutView::ShowInfluence(int stageNumber, float influenceCount) {
  // OfStage would throw on an empty list.
  if (messageParents.empty()) return;
  SendInfluenceMessage("+" + ConvertNumberToString(influenceCount, false),
                       *OfStage(messageParents, stageNumber));
}

void YarlHutView::SendInfluenceMessage(std::string messageText, Object& messageParent) {
  if (messages.empty()) return;
  // The message objects are used in turn. The counter must stay below their number, since `at`
  // throws beyond the end.
  messages.at(counter_)->Send(std::move(messageText), messageParent);
  SetCounter(counter_ + 1);
}

}  // namespace yarl
