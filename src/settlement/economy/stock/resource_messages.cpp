/*
 * Sends an icon and a text floating up from an object, reusing the scene's messages in rotation.
 * The pool puts itself in a per-run slot when it is created, and `instance` reads that slot.
 */
#include "settlement/economy/stock/resource_messages.h"

#include "engine/core/per_run.h"
#include "screens/widgets/notice.h"

namespace yarl {
namespace {

constexpr Vec2 kRise{0, 100};

PerRun<Ref<ResourceMessagesPool>> pool;

}  // namespace

void ResourceMessage::Send(Sprite messageSprite, std::string messageString, Object& newParent) {
  ToOriginal(std::move(messageSprite), std::move(messageString), newParent);
  FloatAway(object(), kRise, [self = Ref(*this)](float alpha) { self->ChangeAlpha(alpha); });
}

void ResourceMessage::ToOriginal(Sprite messageSprite, std::string messageString,
                                 Object& newParent) {
  ChangeAlpha(0);
  object().SetParent(newParent, Object::Keep::worldPlacement);
  // This has to follow `SetParent`, which keeps the world placement: set earlier, the zero would
  // be measured from the old parent.
  object().SetLocalPosition(Vec2(0));
  messageIcon->sprite = std::move(messageSprite);
  messageText->text = std::move(messageString);
}

Ref<ResourceMessagesPool> ResourceMessagesPool::instance() { return *pool; }

void ResourceMessagesPool::OnCreate() { *pool = *this; }

void ResourceMessagesPool::SendResourceMessage(Sprite resIcon, std::string resText,
                                               Object& messageParent) {
  if (messages.empty()) return;
  messages.at(counter_)->Send(std::move(resIcon), std::move(resText), messageParent);
  // With three messages the places run 0, 1, 2 and then 0 again.
  SetCounter(counter_ + 1);
}

}  // namespace yarl
