#include "engine/ui/pointer.h"

#include <glm/geometric.hpp>

#include "engine/core/per_run.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/survey.h"

namespace yarl {
namespace {

/// How far a finger may stray and still tap, in reference pixels.
constexpr float kTapRadius = 12;

PerRun<Pointer> pointer;

Control* ControlAt(Vec2 position) {
  const auto survey = Survey();
  const Placed* hit = HitTest(survey, position);
  return hit ? hit->control : nullptr;
}

ScrollView* ScrollViewAround(const Object& object) {
  if (auto* view = object.TryGet<ScrollView>()) return view;
  return object.parent() ? ScrollViewAround(*object.parent()) : nullptr;
}

bool CanBeHeld(const Control& control) {
  return control.Answers() && std::isnormal(LocalToScreen(control.object()).Determinant());
}

Vec2 ToLocal(const Control& control, Vec2 position) {
  return LocalToScreen(control.object()).Inverse() * position;
}

}  // namespace

Pointer& Pointer::Current() { return *pointer; }

void Pointer::Handle(const InputEvent& event) {
  if (const auto* touch = std::get_if<TouchEvent>(&event)) return HandleTouch(*touch);
  if (InputField* field = InputField::Focused()) {
    if (const auto* typed = std::get_if<TextEvent>(&event)) field->Type(typed->text);
    if (const auto* key = std::get_if<KeyEvent>(&event)) field->Edit(key->key);
  }
}

void Pointer::EndInput() {
  if (std::exchange(landing_, false)) Land();
  if (pressed_ && !CanBeHeld(*pressed_)) Release();
}

void Pointer::HandleTouch(const TouchEvent& touch) {
  const bool known = std::erase(fingers_, touch.finger) > 0;
  if (touch.phase == TouchPhase::began) {
    Release();
    landing_ = fingers_.empty();
    tapAt_ = landing_ ? std::optional(touch.position) : std::nullopt;
    return fingers_.push_back(touch.finger);
  }
  if (!known) return;
  if (touch.phase == TouchPhase::moved) fingers_.push_back(touch.finger);
  EndInput();
  if (touch.phase != TouchPhase::cancelled) Move(touch.position);
  if (touch.phase == TouchPhase::ended) Lift();
  if (touch.phase != TouchPhase::moved) Release();
}

void Pointer::Land() {
  Control* control = ControlAt(*tapAt_);
  if (InputField* field = InputField::Focused(); field && field != control) field->Unfocus();
  scroller_ = control ? ScrollViewAround(control->object()) : nullptr;
  if (control) Press(*control, *tapAt_);
}

void Pointer::Move(Vec2 position) {
  if (pressed_ && pressed_->TakesDrags()) return pressed_->Drag(ToLocal(*pressed_, position));
  if (!tapAt_ || glm::distance(*tapAt_, position) <= kTapRadius * ReferenceScale()) return;
  const Vec2 start = *std::exchange(tapAt_, std::nullopt);
  Release();
  if (!scroller_) return;
  Press(*scroller_, start);
  Move(position);
}

void Pointer::Lift() {
  // A window may have opened over the control since it was pressed.
  if (!pressed_ || !tapAt_ || ControlAt(*tapAt_) != pressed_.Get()) return;
  const Ref<Control> tapped = pressed_;
  Release();
  if (tapped && CanBeHeld(*tapped)) tapped->Click(ToLocal(*tapped, *tapAt_));
}

void Pointer::Press(Control& control, Vec2 position) {
  if (!CanBeHeld(control)) return;
  const Vec2 point = ToLocal(control, position);
  pressed_ = control;
  control.pressed_ = true;
  control.onPress.Raise();
  control.Press(point);
}

void Pointer::Release() {
  if (Control* control = std::exchange(pressed_, nullptr).Get()) {
    control->pressed_ = false;
    control->onRelease.Raise();
  }
}

}  // namespace yarl
