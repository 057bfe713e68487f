#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace yarl {

/// An icon and an amount that rise from a store as it is collected. It is built transparent.
class ResourceMessage : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> messageIcon;
  Ref<Text> messageText;

  void Send(Sprite messageSprite, std::string messageString, Object& newParent);
  /// Puts the message at the parent's pivot, transparent.
  void ToOriginal(Sprite messageSprite, std::string messageString, Object& newParent);
  void ChangeAlpha(float alphaValue) { canvasGroup->alpha = alphaValue; }
  void ChangeScale(float scaleValue) { object().transform.scale = Vec2(scaleValue); }
};

/// Hands out the scene's messages in turn, whatever they are doing. A message keeps its size in the
/// world when it is sent, so the pool stands on the canvas of the huts' buttons.
class ResourceMessagesPool : public Component {
 public:
  std::vector<Ref<ResourceMessage>> messages;

  /// False in a scene without a pool.
  static Ref<ResourceMessagesPool> instance();

  void SendResourceMessage(Sprite resIcon, std::string resText, Object& messageParent);

  /// The place of the message that goes next. It wraps round.
  std::size_t counter() const { return counter_; }
  void SetCounter(std::size_t value) {
    counter_ = messages.empty() ? value : value % messages.size();
  }

 private:
  void OnCreate() override;

  std::size_t counter_ = 0;
};

}  // namespace yarl
