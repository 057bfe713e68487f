#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "bench/meters.h"
#include "engine/application.h"
#include "engine/core/random.h"
#include "platform/desktop/build_settings.h"
#include "platform/sdl/sdl_sound.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"

namespace yarl {
namespace {

/// A tune of four minutes, 42 MB as a WAV, played as the music on the silent driver.
/// "heldPerFileByte" is the memory that playing it adds, over the bytes of its file: near 0 while
/// it streams, 1 or more were it held whole.
void StreamATune(benchmark::State& state) {
  const TempFolder profile;
  const TempFolder data;
  const std::size_t bytes = [&] {
    const std::string tune = MadeSound("sox -n -r 44100 -c 2 -b 16 {} synth 240 sine 440", ".wav");
    data.Write("sounds/tune.ogg", tune);
    return tune.size();
  }();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const Application application(
      {.profile = profile.path(), .dataFolders = {data.path(), BuildSettings::kDataFolder}}, {});
  const auto device = OpenSoundDevice();
  double held = 0;
  for ([[maybe_unused]] auto pass : state) {
    const double before = Megabytes("VmRSS:");
    const auto voice = device->Play("sounds/tune.ogg", 1, true, SoundKind::music);
    SDL_Delay(500);
    held = Megabytes("VmRSS:") - before;
    if (voice->HasEnded()) return state.SkipWithError("the tune does not play");
  }
  state.counters["heldPerFileByte"] = held * 1e6 / static_cast<double>(bytes);
}
BENCHMARK(StreamATune)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yarl
