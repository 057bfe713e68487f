/*
 * Holds the state of toggles, sliders, text fields and scroll views, and passes it on to the
 * objects that show it. Toggles and sliders store a new value, update their look and only then
 * raise their event, so that handlers find the control up to date. Touches arrive through `Press`,
 * `Drag` and `Click`, with points in the control's own space. The filter and the focused field are
 * shared by all controls.
 */
#include "engine/ui/controls.h"

#include <cmath>

#include "engine/core/numbers.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/ports/ports.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace yarl {
namespace {

/// The share of its speed that gliding content still has after a second.
constexpr float kGlideDecay = 0.05f;
// In units a second. The decay alone would never bring a glide to zero, so it ends here.
constexpr float kRestingSpeed = 5;

PerRun<Control::Filter> filter;
PerRun<Ref<InputField>> focused;

// In UTF-8 the bytes after a letter's first have 10 as their top bits. The end of the text
// continues nothing, so a caret may stand there.
bool ContinuesLetter(const std::string& text, std::size_t byte) {
  return byte < text.size() && (static_cast<unsigned char>(text[byte]) & 0xC0U) == 0x80U;
}

// In "aé", which is three bytes long, 3 gives 1 and 1 gives 0. At 0 it stays.
std::size_t LetterBefore(const std::string& text, std::size_t byte) {
  while (byte > 0 && ContinuesLetter(text, --byte)) continue;
  return byte;
}

std::size_t LetterAfter(const std::string& text, std::size_t byte) {
  while (byte < text.size() && ContinuesLetter(text, ++byte)) continue;
  return byte;
}

/// From a descendant's space to its ancestor's.
Affine Within(const Object& ancestor, const Object& descendant) {
  if (&descendant == &ancestor || !descendant.parent()) return {};
  return Within(ancestor, *descendant.parent()) * descendant.LocalToParent();
}

}  // namespace

void Control::SetFilter(Filter passes) { *filter = std::move(passes); }

bool Control::Answers() const {
  if (*filter && !(*filter)(*this)) return false;
  // The walk starts at the control's own object, so a group there counts as well. Disabled groups
  // are passed over.
  for (const Object* above = &object(); above; above = above->parent()) {
    const auto* group = FirstOf<CanvasGroup>(*above);
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable && IsLive() && !object().IsDoomed();
}

void Toggle::SetOn(bool on) {
  if (std::exchange(on_, on) == on) return;
  Show();
  // `Show` may switch off the group's former toggle, whose handlers may switch this one back. That
  // inner call has then announced the later value, and this one is out of date.
  if (on_ == on) onValueChanged.Raise(on);
}

void Toggle::OnEnable() { Show(); }
// In a group a tap can only switch on, so tapping the chosen toggle changes nothing.
void Toggle::Click(Vec2 /*point*/) { SetOn(group || !on_); }

void Toggle::Show() {
  if (checkMark) checkMark->SetActive(on_);
  if (!on_ || !group) return;
  // The group names this toggle before the former one is switched off, so the former one's
  // handlers find the new choice in place.
  const Ref<Toggle> former = std::exchange(group->chosen_, this);
  if (former && &*former != this) former->SetOn(false);
}

void Slider::SetValue(float value) {
  // Clamping would let NaN through, as every comparison with it is false.
  if (std::isnan(value)) return;
  // The maximum is rounded down, or a value of 9 with a maximum of 2.5 would end at 2.5 rather
  // than 2.
  value = wholeNumbers ? std::clamp(RoundHalfEven(value), 0.f, std::floor(max_))
                       : std::clamp(value, 0.f, max_);
  const bool changed = std::exchange(value_, value) != value;
  Show();
  if (changed) onValueChanged.Raise(value);
}

void Slider::SetMaxValue(float max) {
  max_ = max > 0 ? max : 0;
  // Even an unchanged value has to be shown again, as its fraction of the new maximum differs.
  SetValue(value_);
}

Vec2 Slider::PointAt(float fraction) const {
  // The handle is anchored within its parent, so that parent is the track, provided that the
  // handle lies under this object.
  const Object& track = handle && object().Holds(*handle) ? *handle->parent() : object();
  const Rect rect = track.LocalRect();
  return Within(object(), track) * (rect.origin + rect.size * Vec2(fraction, 0.5f));
}

void Slider::Drag(Vec2 point) {
  const float left = PointAt(0).x;
  const float width = PointAt(1).x - left;
  // With the left end at -100 and a width of 200, a finger at 50 gives 150 / 200, or 0.75 of the
  // maximum. `SetValue` clamps a finger beyond either end.
  if (width != 0) SetValue((point.x - left) / width * max_);
}

void Slider::Show() {
  const float fraction = max_ > 0 ? value_ / max_ : 0;
  if (fill) fill->fillAmount = fraction;
  if (handle) handle->transform.anchorMin.x = handle->transform.anchorMax.x = fraction;
}

InputField* InputField::Focused() { return focused->Get(); }

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  caret_ = text_.size();
  Show();
}

void InputField::Focus() {
  if (Focused() == this) return;
  // The other field must let go first, as its `Unfocus` switches off the text input that is
  // switched on below.
  if (InputField* other = Focused()) other->Unfocus();
  *focused = this;
  caret_ = text_.size();
  Ports::Current().input->SetTextInput(true);
  Show();
}

void InputField::Unfocus() {
  // Disabling a field calls this too, and one without the focus must not end another's typing.
  if (Focused() != this) return;
  *focused = nullptr;
  Ports::Current().input->SetTextInput(false);
  Show();
}

void InputField::Type(std::string_view typed) {
  std::u32string letters = ToCodePoints(typed);
  // Line breaks are among the codes dropped.
  std::erase_if(letters,
                [](char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); });
  std::string clean = ToUtf8(letters);
  // `SetText` does not check `mostBytes`, so the text may already be longer. Without the inner
  // `min` the subtraction would wrap round to a huge room.
  const std::size_t room = mostBytes - std::min(mostBytes, text_.size());
  if (clean.size() > room) {
    // Not through the middle of a letter.
    std::size_t end = room;
    while (end > 0 && (static_cast<unsigned char>(clean[end]) & 0xC0U) == 0x80U) --end;
    // With room for one byte, a two-byte "é" is cut back to nothing.
    clean.resize(end);
  }
  text_.insert(caret_, clean);
  caret_ += clean.size();
  Show();
}

void InputField::Edit(Key key) {
  // At either end of the text these equal `caret_`, so erasing there removes nothing.
  const std::size_t before = LetterBefore(text_, caret_);
  const std::size_t after = LetterAfter(text_, caret_);
  switch (key) {
    case Key::backspace:
      text_.erase(before, caret_ - before);
      caret_ = before;
      break;
    case Key::deleteForward: text_.erase(caret_, after - caret_); break;
    case Key::left: caret_ = before; break;
    case Key::right: caret_ = after; break;
    case Key::home: caret_ = 0; break;
    case Key::end: caret_ = text_.size(); break;
    case Key::enter: Unfocus(); break;
    default: break;
  }
  Show();
}

void InputField::Click(Vec2 point) {
  // The first tap leaves the caret at the end.
  if (Focused() != this || !textView) return Focus();
  const Object& view = textView->object();
  // The finger's distance from the text view's left edge, measured in the field's space.
  const float x = point.x - (Within(object(), view) * view.LocalRect().origin).x;
  const auto miss = [&](std::size_t byte) { return std::abs(textView->CaretX(byte) - x); };
  // Goes right letter by letter until the next place is further from the finger. With places at 0,
  // 10 and 22 and the finger at 14, the misses are 14, 4 and 8, so the caret stops at 10.
  for (caret_ = 0; caret_ < text_.size(); caret_ = LetterAfter(text_, caret_)) {
    if (miss(LetterAfter(text_, caret_)) > miss(caret_)) break;
  }
  Show();
}

void InputField::Show() {
  if (placeholder) placeholder->SetEnabled(text_.empty());
  if (!textView) return;
  const bool editing = Focused() == this;
  textView->text = text_;
  textView->caret = editing ? std::optional(caret_) : std::nullopt;
  textView->style.overflow = editing ? TextStyle::Overflow::extend : TextStyle::Overflow::cut;
}

float ScrollView::Range() const {
  return content ? std::max(0.f, content->Size().y - object().Size().y) : 0;
}

float ScrollView::VerticalNormalizedPosition() const {
  // Content that fits counts as being at the top, which also avoids dividing by zero.
  return Range() > 0 ? 1 - std::min(offset_ / Range(), 1.f) : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
  // The range depends on the content's height, so the layout has to be brought up to date first.
  RebuildLayout(object());
  // With 900 units of content in a view of 300 the range is 600, so a position of 0.25 gives an
  // offset of 450. NaN goes to the top.
  offset_ = std::isnan(position) ? 0 : (1 - std::clamp(position, 0.f, 1.f)) * Range();
  speed_ = 0;
  PlaceContent();
}

void ScrollView::PlaceContent() {
  if (!content) return;
  // The range may have shrunk since the offset was set, so it is clamped at each placing.
  offset_ = std::clamp(offset_, 0.f, Range());
  const float top = content->parent()->LocalRect().Max().y + offset_;
  content->SetLocalPosition({content->LocalPosition().x, top - content->LocalRect().Max().y});
}

void ScrollView::Press(Vec2 point) {
  fingerY_ = point.y;
  // The first frame of the press then measures only movement made since the finger came down.
  lastOffset_ = offset_;
  speed_ = 0;
}

void ScrollView::Drag(Vec2 point) {
  offset_ += point.y - std::exchange(fingerY_, point.y);
  PlaceContent();
}

void ScrollView::OnFrame() {
  const float seconds = Time::Delta(Timeline::real);
  if (IsPressed() && seconds > 0) {
    // Smooths the finger's speed: 20 units in 0.02 seconds is 1000 a second, which lifts a speed
    // of 0 to 400. A finger held still brings it down by 40% a frame, so letting go after a pause
    // hardly glides.
    speed_ = std::lerp(speed_, (offset_ - std::exchange(lastOffset_, offset_)) / seconds, 0.4f);
  } else if (std::abs(speed_) > kRestingSpeed) {
    offset_ += speed_ * seconds;
    // Raising to the frame's length makes the decay independent of the frame rate: half a second
    // leaves about 0.22 of the speed, a whole one 0.05.
    speed_ *= std::pow(kGlideDecay, seconds);
    PlaceContent();
  }
}

}  // namespace yarl
