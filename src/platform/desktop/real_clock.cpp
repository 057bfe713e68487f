#include "platform/desktop/real_clock.h"

#include <algorithm>
#include <thread>

namespace yarl {

Ticks RealClock::NextFrame() {
  using Span = std::chrono::duration<Ticks, std::ratio<1, kTicksPerSecond>>;
  const Ticks now = std::chrono::floor<Span>(std::chrono::steady_clock::now() - start_).count();
  // A late frame starts the beat anew, so that those after it do not hurry.
  const Ticks begin = std::max(now, due_);
  std::this_thread::sleep_for(Span(begin - now));
  due_ = begin + kTicksPerFrame;
  return begin;
}

}  // namespace yarl
