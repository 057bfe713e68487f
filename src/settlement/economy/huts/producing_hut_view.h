#pragma once

#include <string>

#include "settlement/economy/huts/decorative_hut_view.h"

namespace yarl {

class Image;
class InfluenceMessage;
class Text;

/// Adds the store that floats over a producing hut. The look's animator is told "isProducing".
/// Whatever a hut has no use for may be left unset.
class ProducingHutView : public DecorativeHutView {
 public:
  using PickUpButtonClick = Event<>;

  /// Holds all of the below, and is built inactive. It carries an `Animator` that does not play by
  /// itself, with the clip "Scaling" for a full store.
  Ref<Object> storeDisplay;
  Ref<Button> pickUpResourcesButton;
  /// The builder gives it the product's picture.
  Ref<Image> resourcesImage;
  /// Shows while the store is full.
  Ref<Object> highlight;
  Ref<Text> fillingCounterText;
  /// Its width follows the text: 85 for one character, and 15 more for each further one.
  Ref<Object> fillingCounterBack;
  Ref<XUSound> resourceSound;

  PickUpButtonClick pickUpButtonClick;

  void SetButtons(bool isBuilt) override;
  void RebuildHut(int stageNumber) override;
  void SetProducingState(bool isProducing) const;
  void ChangeCounterText(float value) const;
  /// Lets the counter's amount rise from the button, unless it is 0.
  void SendResourceMessage() const;
  void PlayResourceSound() const;

 protected:
  void OnStart() override;
};

/// The chief's hut has no store; its influence drifts off the roof instead.
class YarlHutView : public ProducingHutView {
 public:
  /// Where the messages start from, for each stage of the look.
  std::vector<Ref<Object>> messageParents;
  /// Used in turn. One is sent every second and lasts for three.
  std::vector<Ref<InfluenceMessage>> messages;

  void ShowInfluence(int stageNumber, float influenceCount);
  void SendInfluenceMessage(std::string messageText, Object& messageParent);

  /// The place of the message that goes next. It wraps round.
  std::size_t counter() const { return counter_; }
  void SetCounter(std::size_t value) {
    counter_ = messages.empty() ? value : value % messages.size();
  }

 private:
  std::size_t counter_ = 0;
};

}  // namespace yarl
