#include <csignal>

#include <SDL_mixer.h>

#include <fmt/core.h>

#include "engine/audio/sound_length.h"
#include "engine/storage/resources.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_memory.h"
#include "platform/sdl/sdl_sound.h"
#include "support/app_test.h"
#include "support/child_process.h"
#include "support/ignore_leaks.h"
#include "support/media.h"

namespace yarl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Describe {
  std::string operator()(const TouchEvent& touch) const {
    constexpr std::array kPhases{"down", "move", "up", "cancel"};
    return fmt::format("{} {} {}", kPhases.at(static_cast<std::size_t>(touch.phase)),
                       touch.position.x, touch.position.y);
  }
  std::string operator()(const KeyEvent& press) const {
    return fmt::format("key {}", static_cast<int>(press.key));
  }
  std::string operator()(const TextEvent& typed) const { return "text " + typed.text; }
  std::string operator()(const PauseEvent& event) const {
    return event.paused ? "pause" : "resume";
  }
  std::string operator()(const QuitEvent& /*event*/) const { return "quit"; }
};

std::vector<std::string> Next(SdlInput& input, std::size_t count) {
  std::vector<std::string> events;
  Eventually([&] {
    for (const InputEvent& event : input.Poll()) events.push_back(std::visit(Describe{}, event));
    return events.size() >= count;
  });
  return events;
}

TEST(SdlInputTest, ARealMouseKeyboardAndSignalReachTheGame) {
  [[maybe_unused]] const IgnoreLeaks ignored{};
  const VirtualDisplay display;
  setenv("DISPLAY", display.name().c_str(), 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The game's screen shows at twice its size, with a bar of 200 on either side.
  const SdlWindow window("probe", {1200, 600});
  SdlInput input(window, {400, 300});

  ASSERT_TRUE(display.Do("search --sync --name probe windowfocus mousemove --window %1 300 100"));
  display.Do("click 3 mousedown 1 mousemove_relative 100 40 mouseup 1");
  EXPECT_THAT(Next(input, 3), ElementsAre("down 50 250", "move 100 230", "up 100 230"));

  display.Do("key a Escape");
  EXPECT_THAT(Next(input, 1), ElementsAre("key 27"));
  input.SetTextInput(true);
  display.Do("key b BackSpace");
  EXPECT_THAT(Next(input, 2), ElementsAre("text b", "key 8"));

  for (const auto change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
    SDL_PushEvent(&event);
  }
  EXPECT_FALSE(input.IsQuitAsked());
  std::raise(SIGINT);
  EXPECT_TRUE(input.IsQuitAsked()) << "a wait in the middle of a frame can give way to it";
  EXPECT_THAT(Next(input, 3), ElementsAre("pause", "resume", "quit"));
}

class SdlSoundTest : public AppTest {
 public:
  std::unique_ptr<SoundDevice> Open(const char* driver) {
    Launch();
    setenv("SDL_AUDIODRIVER", driver, 1);
    return OpenSoundDevice();
  }

  IgnoreLeaks ignored;
};

TEST_F(SdlSoundTest, AVoiceThatHasLostItsLineLeavesItsSuccessorAlone) {
  const auto device = Open("dummy");
  auto tap = device->Play("sounds/tap.ogg", 1, false, SoundKind::effect);
  ASSERT_TRUE(Eventually([&] { return tap->HasEnded(); }));
  auto music = device->Play("sounds/music.ogg", 1, true, SoundKind::music);
  const auto laterTap = device->Play("sounds/tap.ogg", 1, true, SoundKind::effect);
  const auto laterMusic = device->Play("sounds/music.ogg", 1, true, SoundKind::music);
  EXPECT_TRUE(tap->HasEnded() && music->HasEnded());
  tap.reset();
  music.reset();
  EXPECT_FALSE(laterTap->HasEnded());
  EXPECT_FALSE(laterMusic->HasEnded());
}

TEST_F(SdlSoundTest, NoSoundDecodesLongerThanItsHeadersSay) {
  constexpr std::uint64_t kRate = 22'050;
  const auto device = Open("dummy");
  std::vector<std::pair<std::string, std::string>> files{
      {"FLAC that claims a second", SilentFlac(3 * kRate, kRate, kRate)},
      {"WAV that claims 4 GB", SilentWave(3 * kRate, kRate, 0xFFFFFFFF)}};
  for (const char* shipped : {"tap", "hit", "error", "build", "defeat", "victory", "music"}) {
    files.emplace_back(
        shipped, Resources::File(fmt::format("sounds/{}.ogg", shipped), kShippedBytes).value());
  }
  for (const auto& [name, file] : files) {
    SCOPED_TRACE(name);
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV_RW(ReaderOf(file), SDL_TRUE), &Mix_FreeChunk);
    ASSERT_NE(chunk, nullptr);
    // Mixed, a second is 44,100 pairs of 16-bit samples.
    const double seconds = chunk->alen / (44'100.0 * 4);
    EXPECT_GE(DecodedLength(file).value().count(), seconds);
    EXPECT_LE(DecodedLength(file).value().count(), 2 * seconds + 0.1);
  }
}

TEST_F(SdlSoundTest, ALongSoundPlaysAsMusicAsItIsDecodedAndIsRefusedAsAnEffect) {
  constexpr std::uint64_t kHour = 3600 * 44'100;
  data.Write("sounds/hour.ogg", SilentFlac(kHour, 44'100, 44'100));
  data.Write("sounds/second.ogg", SilentFlac(44'100, 44'100, 44'100));
  const auto device = Open("dummy");
  EXPECT_TRUE(device->Play("sounds/hour.ogg", 1, false, SoundKind::effect)->HasEnded());
  EXPECT_TRUE(device->Play("sounds/hour.ogg", 1, false, SoundKind::effect)->HasEnded());
  EXPECT_THAT(TakeLog(LogType::Error),
              ElementsAre(HasSubstr("hour.ogg cannot be played: it lasts 3600 s")));
  EXPECT_FALSE(device->Play("sounds/hour.ogg", 1, false, SoundKind::music)->HasEnded());
  EXPECT_FALSE(device->Play("sounds/second.ogg", 1, false, SoundKind::effect)->HasEnded());
  EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(SdlSoundTest, BadFilesAndAMissingDeviceCostOnlyALogLine) {
  data.Write("short.ogg", "noise");
  data.Write("long.ogg", std::string(1'000'000, 'x'));
  for (const auto device = Open("dummy"); const auto kind : {SoundKind::effect, SoundKind::music}) {
    for (const char* file : {"none.ogg", "short.ogg", "long.ogg"}) {
      EXPECT_TRUE(device->Play(file, 1, false, kind)->HasEnded());
      EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr(file)));
    }
  }
  EXPECT_NE(Open("no such driver")->Play("sounds/tap.ogg", 1, false, SoundKind::effect), nullptr);
  EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace yarl
