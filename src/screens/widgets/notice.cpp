#include "screens/widgets/notice.h"

#include "engine/motion/tween.h"
#include "engine/ui/text.h"
#include "screens/audio/xu_sound.h"

namespace yarl {
namespace {

constexpr float kFadeSeconds = 1;
constexpr Vec2 kRefusalEnd{0, -50};
/// As quick as a window's fade, but by its size, so that what lies beneath never shows through.
constexpr float kPlatePopSeconds = 0.15f;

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
  const auto fade = [text = Ref(notice)](float alpha) { text->colour.a = alpha; };
  if (plate) {
    shown.SetActive(true);
    shown.transform.scale = Vec2(0);
    Tween::Scale(shown, Vec2(1), kPlatePopSeconds).With(Ease::outBack);
    Tween::Delay(shown, 2 * kFadeSeconds - kPlatePopSeconds,
                 [&shown] { Tween::Scale(shown, Vec2(0), kPlatePopSeconds); });
    // Away, it must not hide anything from a touch.
    Tween::Delay(shown, 2 * kFadeSeconds, [&shown] { shown.SetActive(false); });
  }
  FloatAway(shown, kRefusalEnd, fade);
  XUSound::Play("error");
}

}  // namespace yarl
