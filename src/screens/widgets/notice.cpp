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
  Object* parent = notice.object().parent();
  const NoticePlate* plate = parent ? parent->TryGet<NoticePlate>() : nullptr;
  Object& shown = plate ? *parent : notice.object();
  Tween::CancelAll(shown);  // An impatient second press starts it afresh.
  if (plate) {
    shown.SetActive(true);
    FloatAway(shown, kRefusalEnd, [group = plate->group](float alpha) { group->alpha = alpha; });
    // Away, it must not hide anything from a touch.
    Tween::Delay(shown, 2 * kFadeSeconds, [&shown] { shown.SetActive(false); });
  } else {
    FloatAway(shown, kRefusalEnd, [text = Ref(notice)](float alpha) { text->colour.a = alpha; });
  }
  XUSound::Play("error");
}

}  // namespace yarl
