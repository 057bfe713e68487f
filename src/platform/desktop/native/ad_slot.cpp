/*
 * Runs a timed state machine: Enter records a stage with the time at which it is due to end, and
 * Step makes the move once that time has come.
 */
#include "platform/desktop/native/ad_slot.h"

namespace yarl {
namespace {

constexpr Ticks kFirstLoad = kTicksPerSecond;

Ticks Now() { return Time::Now(Timeline::real); }

}  // namespace

void AdSlot::Load() {
  if (stage_ == Stage::idle) Enter(Stage::loading, kFirstLoad);
}

bool AdSlot::Show() {
  if (!IsReady()) return false;
  Enter(Stage::opening, 0);
  return true;
}

void AdSlot::Skip() {
  // The close itself is left to the next Step, which also reports it.
  if (stage_ == Stage::showing) due_ = Now();
}

AdSlot::News AdSlot::Step() {
  if (Now() < due_) return News::none;
  switch (stage_) {
    case Stage::loading: Enter(Stage::ready, 0); return News::ready;
    case Stage::opening: Enter(Stage::showing, length_); return News::opened;
    case Stage::showing:
      closedAt_ = Now();
      Enter(Stage::loading, reloadSeconds * kTicksPerSecond);
      return News::closed;
    default: return News::none;
  }
}

// Meaningful only while the ad shows: 1 second into a 3-second show, 2 are left and the result is
// 1 - 2/3, about 0.33.
float AdSlot::Progress() const { return 1 - ToSeconds(due_ - Now()) / ToSeconds(length_); }

int AdSlot::SecondsSinceClose() const {
  return static_cast<int>((Now() - closedAt_) / kTicksPerSecond);
}

void AdSlot::Enter(Stage stage, Ticks length) {
  stage_ = stage;
  due_ = Now() + length;
}

}  // namespace yarl
