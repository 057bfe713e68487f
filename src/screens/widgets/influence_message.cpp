/*
 * Resets one message object under a new parent, then lets three tweens swell, fade and move it
 * side by side. Scale, position and alpha are all put back first, so that a reused message does
 * not begin where the last one ended.
 */
#include "screens/widgets/influence_message.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace yarl {
namespace {

constexpr float kSwellSeconds = 2;
constexpr float kFadeInSeconds = 1;
constexpr float kFadeOutSeconds = 2;
constexpr float kDriftSeconds = 3;

}  // namespace

void InfluenceMessage::Send(std::string messageString, Object& newParent) {
  Object& message = object();
  canvasGroup->alpha = 0;
  message.SetParent(newParent);
  message.SetLocalPosition(Vec2(0));
  messageText->text = std::move(messageString);

  message.transform.scale = Vec2(0);
  Tween::Scale(message, Vec2(1), kSwellSeconds).With(Ease::outQuart);

  const auto fade = [group = canvasGroup](float alpha) { group->alpha = alpha; };
  // One second in and two seconds out make three, so the text vanishes just as the drift ends.
  Tween::Value(message, 0.f, 1.f, kFadeInSeconds, fade).Then([&message, fade] {
    Tween::Value(message, 1.f, 0.f, kFadeOutSeconds, fade);
  });

  const Vec2 end{Random::Range(50.f, 150.f), Random::Range(130.f, 160.f)};
  Tween::MoveLocal(message, end, kDriftSeconds).With(Ease::outCubic);
}

}  // namespace yarl
