#include "screens/widgets/notice.h"

#include "engine/motion/tween.h"
#include "engine/ui/text.h"
#include "screens/audio/xu_sound.h"

namespace yarl {
namespace {

constexpr float kFadeSeconds = 1;
constexpr Vec2 kRefusalEnd{0, -50};

}  // namespace

void FloatAway(Object& notice, Vec2 end, const std::function<void(float)>& setAlpha) {
  setAlpha(0);
  notice.SetLocalPosition(Vec2(0));
  Tween::Value(notice, 0.f, 1.f, kFadeSeconds, setAlpha).Then([&notice, setAlpha] {
    Tween::Value(notice, 1.f, 0.f, kFadeSeconds, setAlpha);
  });
  Tween::MoveLocal(notice, end, 2 * kFadeSeconds).With(Ease::outCubic);
}

void ShowRefusal(Text& notice) {
  Tween::CancelAll(notice.object());  // An impatient second press starts it afresh.
  FloatAway(notice.object(), kRefusalEnd,
            [text = Ref(notice)](float alpha) { text->colour.a = alpha; });
  XUSound::Play("error");
}

}  // namespace yarl
