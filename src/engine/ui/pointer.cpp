/*
 * Follows a touch from landing to lift and turns it into calls on the control beneath. Begin only
 * notes where the first finger fell; Land finds the control there and presses it, at that finger's
 * next event or at the end of the frame, whichever comes first. Move then drags it or hands the
 * press to a scroll view, Lift clicks it, and Release lets it go.
 */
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

struct Hit {
  Control* control = nullptr;
  bool inWorld = true;
};

Hit HitAt(Vec2 position) {
  const auto survey = Survey();
  const Placed* placed = HitTest(survey, position);
  return placed ? Hit{placed->control, placed->canvasScale == 0} : Hit{};
}

ScrollView* ScrollViewAround(const Object& object) {
  if (auto* view = FirstOf<ScrollView>(object)) return view;
  return object.parent() ? ScrollViewAround(*object.parent()) : nullptr;
}

// ToLocal inverts this same matrix, so a control scaled to nothing, whose determinant is 0, cannot
// be held.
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
  if (touch.phase == TouchPhase::began) return Begin(touch);
  if (!known) return;
  if (touch.phase == TouchPhase::moved) fingers_.push_back(touch.finger);
  // A finger may move or lift in the frame in which it landed, so the waiting press is made first,
  // for Move and Lift to work on.
  EndInput();
  if (touch.phase != TouchPhase::cancelled) Move(touch.position);
  if (touch.phase == TouchPhase::ended) Lift();
  if (touch.phase != TouchPhase::moved) Release();
}

void Pointer::Begin(const TouchEvent& touch) {
  Release();
  const bool first = fingers_.empty();
  // A first finger clears the answer, and Land settles it. A second adds its own point and, if the
  // first has not landed yet, that one's too, since Land will no longer run for it.
  reachesWorld_ = !first && (reachesWorld_ || HitAt(touch.position).inWorld ||
                             (landing_ && HitAt(*tapAt_).inWorld));
  landing_ = first;
  tapAt_ = first ? std::optional(touch.position) : std::nullopt;
  fingers_.push_back(touch.finger);
}

void Pointer::Land() {
  const auto [control, inWorld] = HitAt(*tapAt_);
  reachesWorld_ = inWorld;
  if (InputField* field = InputField::Focused(); field && field != control) field->Unfocus();
  scroller_ = control ? ScrollViewAround(control->object()) : nullptr;
  if (control) Press(*control, *tapAt_);
}

void Pointer::Move(Vec2 position) {
  if (pressed_ && pressed_->TakesDrags()) return pressed_->Drag(ToLocal(*pressed_, position));
  if (!tapAt_ || glm::distance(*tapAt_, position) <= kTapRadius * ReferenceScale()) return;
  // With tapAt_ emptied, the call to Move below cannot come this way again: it drags the scroll
  // view or returns at the test above.
  const Vec2 start = *std::exchange(tapAt_, std::nullopt);
  Release();
  if (!scroller_) return;
  Press(*scroller_, start);
  Move(position);
}

void Pointer::Lift() {
  // A window may have opened over the control since it was pressed.
  if (!pressed_ || !tapAt_ || HitAt(*tapAt_).control != pressed_.Get()) return;
  // Release empties pressed_ and runs the onRelease handlers, so a copy is kept and tested again
  // before the click.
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
  // Emptied before the handlers run, so that a Release from inside one finds nothing left to let
  // go.
  if (Control* control = std::exchange(pressed_, nullptr).Get()) {
    control->pressed_ = false;
    control->onRelease.Raise();
  }
}

}  // namespace yarl
