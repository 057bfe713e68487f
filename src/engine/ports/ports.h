#pragma once

#include <memory>

#include "engine/ports/clock.h"
#include "engine/ports/device.h"
#include "engine/ports/display.h"
#include "engine/ports/gui.h"
#include "engine/ports/http_client.h"
#include "engine/ports/input_source.h"
#include "engine/ports/native_calls.h"
#include "engine/ports/sound_device.h"

namespace yarl {

/// Everything through which the engine reaches the outside. What a platform does not fill in stays
/// silent.
struct Ports {
  /// The running application's.
  static Ports& Current();

  std::unique_ptr<Clock> clock = std::make_unique<SteppedClock>(std::time(nullptr));
  std::unique_ptr<Device> device = std::make_unique<Device>();
  std::unique_ptr<Display> display = std::make_unique<Display>();
  std::unique_ptr<Gui> gui = std::make_unique<Gui>();
  std::unique_ptr<InputSource> input = std::make_unique<QueuedInput>();
  std::unique_ptr<SoundDevice> sound = std::make_unique<SoundDevice>();
  std::unique_ptr<HttpClient> http = std::make_unique<HttpClient>();
  std::unique_ptr<NativeCalls> native = std::make_unique<NativeCalls>();
};

}  // namespace yarl
