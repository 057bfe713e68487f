/*
 * Keeps the touches and key presses of the current frame. `BeginFrame` has to run before the
 * frame's events go to `Record`: it drops the fingers that lifted in the frame before and clears
 * movements and keys.
 */
#include "engine/system/input.h"

#include <algorithm>

#include "engine/core/per_run.h"
#include "engine/ports/ports.h"

namespace yarl::Input {
namespace {

struct State {
  std::vector<Touch> touches;
  std::vector<int> lifted;
  std::vector<Key> pressed;
};
PerRun<State> state;

void Forget(int finger) {
  std::erase_if(state->touches, [=](const Touch& touch) { return touch.finger == finger; });
  std::erase(state->lifted, finger);
}

void RecordTouch(const TouchEvent& event) {
  if (event.phase == TouchPhase::began) {
    // A finger may lift and come down again within a frame. Unless its number also leaves
    // `lifted`, the next `BeginFrame` would drop the new touch.
    Forget(event.finger);
    state->touches.push_back({event.finger, event.position, {}});
    return;
  }
  const auto touch = std::ranges::find(state->touches, event.finger, &Touch::finger);
  if (touch == state->touches.end()) return;
  // Moves within a frame add up: x going from 10 to 14 to 20 gives 4 + 6 = 10.
  touch->delta += event.position - std::exchange(touch->position, event.position);
  if (event.phase != TouchPhase::moved) state->lifted.push_back(event.finger);
}

}  // namespace

std::span<const Touch> Touches() { return state->touches; }
bool WentDown(Key key) { return std::ranges::count(state->pressed, key) > 0; }
Vec2 Acceleration() { return Ports::Current().input->Acceleration(); }

// `Forget` takes the number out of `lifted` too, which ends the loop.
void BeginFrame() {
  while (!state->lifted.empty()) Forget(state->lifted.back());
  for (Touch& touch : state->touches) touch.delta = {};
  state->pressed.clear();
}

void Record(const InputEvent& event) {
  if (const auto* touch = std::get_if<TouchEvent>(&event)) RecordTouch(*touch);
  if (const auto* key = std::get_if<KeyEvent>(&event)) state->pressed.push_back(key->key);
}

}  // namespace yarl::Input
