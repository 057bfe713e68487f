/*
 * Drives the SDL input and sound code against a virtual display and freshly made sound files, and
 * checks what the game would see of them. The input test sends mouse and keyboard commands to a
 * window, polls the input and compares the events as short strings. The sound tests share a
 * fixture that launches the app, names an audio driver and only then opens a device. Sounds are
 * either decoded to a fixed sample format and measured in seconds, or played by path, where a
 * voice that has ended at once stands for a refusal. Errors are read from the log, and taking them
 * empties it.
 */
#include <csignal>

#include <SDL_mixer.h>

#include <fmt/core.h>

#include "engine/storage/resources.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_memory.h"
#include "platform/sdl/sdl_sound.h"
#include "platform/sdl/sound_decoding.h"
#include "support/app_test.h"
#include "support/child_process.h"
#include "support/ignore_leaks.h"
#include "support/media.h"
#include "support/sound_files.h"

namespace yarl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A visitor with one overload for each kind of event it is given, so that a whole sequence can be
// compared as plain strings. std::visit doesn't compile if a kind has no overload.
struct Describe {
  std::string operator()(const TouchEvent& touch) const {
    constexpr std::array kPhases{"down", "move", "up", "cancel"};
    // The phase's value is the index, so the words must keep the order of the enum; `at` throws on
    // a value past the last word.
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

// Gathers events over as many polls as it takes, since input from the display server can arrive
// late. The last poll may bring more than `count`, and those are returned too, so a surplus event
// fails the caller's comparison. If the wait runs out, what came so far is returned and shows in
// the failure.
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
  // SDL reads this when it opens its video, so it has to be set before the window is made.
  setenv("DISPLAY", display.name().c_str(), 1);
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The game's screen shows at twice its size, with a bar of 200 on either side.
  const SdlWindow window("probe", {1200, 600});
  SdlInput input(window, {400, 300});

  ASSERT_TRUE(display.Do("search --sync --name probe windowfocus mousemove --window %1 300 100"));
  // The right button's click comes first and must leave no event at all.
  display.Do("click 3 mousedown 1 mousemove_relative 100 40 mouseup 1");
  // The pointer at 300, 100 is 100 past the left bar, and half of that is 50; y counts from the
  // bottom, so it is 300 - 100 / 2 = 250. The move by 100, 40 adds 50 to x and takes 20 from y.
  EXPECT_THAT(Next(input, 3), ElementsAre("down 50 250", "move 100 230", "up 100 230"));

  display.Do("key a Escape");
  // While text input is off, the letter gives no event and Escape comes as a key.
  EXPECT_THAT(Next(input, 1), ElementsAre("key 27"));
  input.SetTextInput(true);
  display.Do("key b BackSpace");
  // With text input on, the letter arrives as text, but BackSpace is still a key.
  EXPECT_THAT(Next(input, 2), ElementsAre("text b", "key 8"));

  // The two changes are only queued here. They are read in the last poll of the test, where they
  // must keep their order ahead of the quit.
  for (const auto change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
    SDL_PushEvent(&event);
  }
  EXPECT_FALSE(input.IsQuitAsked());
  // raise() returns only after the handler has run, so the next line can ask without polling.
  std::raise(SIGINT);
  EXPECT_TRUE(input.IsQuitAsked()) << "a wait in the middle of a frame can give way to it";
  // Having asked IsQuitAsked() must not use up the quit: it still arrives as an event.
  EXPECT_THAT(Next(input, 3), ElementsAre("pause", "resume", "quit"));
}

class SdlSoundTest : public AppTest {
 public:
  // The driver's name must be in the environment before the device opens, as SDL reads it then. A
  // test may call this more than once, with another driver.
  std::unique_ptr<SoundDevice> Open(const char* driver) {
    Launch();
    setenv("SDL_AUDIODRIVER", driver, 1);
    return OpenSoundDevice();
  }

  IgnoreLeaks ignored;
};

// The first tap ends by itself and the first tune is pushed out by the second, as SDL_mixer plays
// one piece of music at a time. Both old voices are then dropped while newer ones play.
TEST_F(SdlSoundTest, AVoiceThatHasLostItsLineLeavesItsSuccessorAlone) {
  const auto device = Open("dummy");
  auto tap = device->Play("sounds/tap.ogg", 1, false, SoundKind::effect);
  // The tap has to be over before the next one starts, so that its line is free to be taken again.
  ASSERT_TRUE(Eventually([&] { return tap->HasEnded(); }));
  auto music = device->Play("sounds/music.ogg", 1, true, SoundKind::music);
  const auto laterTap = device->Play("sounds/tap.ogg", 1, true, SoundKind::effect);
  const auto laterMusic = device->Play("sounds/music.ogg", 1, true, SoundKind::music);
  // The first tune loops, so it can have ended only because the later one took its place.
  EXPECT_TRUE(tap->HasEnded() && music->HasEnded());
  // A voice that stopped whatever now plays on its old line would silence the newer sound here.
  tap.reset();
  music.reset();
  EXPECT_FALSE(laterTap->HasEnded());
  EXPECT_FALSE(laterMusic->HasEnded());
}

constexpr MixerFormat kMixed{44'100, AUDIO_S16SYS, 2};
// Bytes in a second: two channels of two bytes make 4 bytes a frame, so 44,100 frames take
// 176,400.
constexpr std::size_t kMixedSecond = 44'100 * 4;

// Holds only for samples decoded to kMixed; 352,800 bytes give 2 s.
double Seconds(const std::vector<std::uint8_t>& samples) {
  return static_cast<double>(samples.size()) / kMixedSecond;
}

// Each file must decode to its full length and then play under a path. The lengths reach up to ten
// seconds, the most that an effect may have.
TEST_F(SdlSoundTest, EveryHonestEffectDecodesWholeAndPlays) {
  // sox's repeat counts the extra rounds, so this is 50 rounds of 0.19 s, or 9.5 s.
  const std::string roll = "synth 0.19 pluck 100 fade q 0 0.19 0.18 repeat 49";
  const struct {
    std::string name;
    std::string file;
    double seconds;
  } effects[] = {
      // Measured as if every packet were long, these two seemed to last 16 s and 76 s.
      {"2 s of a 30 Hz square wave in Vorbis",
       MadeSound("sox -n -r 44100 -c 1 {} synth 2 square 30", ".ogg"), 2},
      {"a drum roll of 9.5 s in Vorbis", MadeSound("sox -n -r 44100 -c 2 {} " + roll, ".ogg"), 9.5},
      {"the drum roll in FLAC", MadeSound("sox -n -r 44100 -c 2 {} " + roll, ".flac"), 9.5},
      {"the drum roll in Opus", MadeSound("sox -n -r 48000 -c 2 -b 16 {} " + roll, ".opus"), 9.5},
      {"clicks at 8 kHz in Vorbis",
       MadeSound("sox -n -r 8000 -c 1 {} synth 0.1 whitenoise fade q 0 0.1 0.02 repeat 79", ".ogg"),
       8},
      {"noise in Opus", MadeSound("sox -n -r 48000 -c 2 -b 16 {} synth 3 whitenoise", ".opus"), 3},
      {"a tone at 8 kHz in Opus",
       MadeSound("sox -n -r 8000 -c 1 -b 16 {} synth 6 sine 440", ".opus"), 6},
      {"silence in WAV", MadeSound("sox -n -r 22050 -c 1 -b 16 {} trim 0 5", ".wav"), 5},
      {"silence in Vorbis", MadeSound("sox -n -r 44100 -c 2 {} trim 0 1", ".ogg"), 1},
      {"8 kHz mono in AIFF", MadeSound("sox -n -r 8000 -c 1 {} synth 4 sine 300", ".aiff"), 4},
      {"96 kHz stereo in 24-bit WAV",
       MadeSound("sox -n -r 96000 -c 2 -b 24 {} synth 9.9 sine 1000", ".wav"), 9.9},
      {"96 kHz stereo in float WAV",
       MadeSound("sox -n -r 96000 -c 2 -e float -b 32 {} synth 2 pinknoise", ".wav"), 2},
      {"96 kHz stereo in FLAC", MadeSound("sox -n -r 96000 -c 2 {} synth 7 brownnoise", ".flac"),
       7},
      {"96 kHz stereo in Vorbis", MadeSound("sox -n -r 96000 -c 2 {} synth 3 sine 2000", ".ogg"),
       3},
      {"six channels in FLAC", MadeSound("sox -n -r 48000 -c 6 {} synth 2 sine 440", ".flac"), 2},
      {"48 kHz stereo in AIFF", MadeSound("sox -n -r 48000 -c 2 {} " + roll, ".aiff"), 9.5},
      {"noise at 96 kHz in AIFF", MadeSound("sox -n -r 96000 -c 2 {} synth 5 whitenoise", ".aiff"),
       5},
      {"percussion at 8 kHz in WAV",
       MadeSound("sox -n -r 8000 -c 1 -b 16 {} synth 0.19 pluck 100 fade q 0 0.19 0.18 repeat 20",
                 ".wav"),
       3.99},
      {"silence at 8 kHz in FLAC", MadeSound("sox -n -r 8000 -c 1 {} trim 0 3", ".flac"), 3},
      {"silence in Opus", MadeSound("sox -n -r 48000 -c 1 -b 16 {} trim 0 2", ".opus"), 2},
      {"all of 10 s at 96 kHz in Vorbis",
       MadeSound("sox -n -r 96000 -c 2 {} synth 10 square 30", ".ogg"), 10},
  };
  const auto device = Open("dummy");
  for (std::size_t i = 0; i < std::size(effects); ++i) {
    SCOPED_TRACE(effects[i].name);
    // The leeway of 0.02 s is 882 frames at 44.1 kHz.
    EXPECT_NEAR(Seconds(DecodeEffect(effects[i].file, kMixed)), effects[i].seconds, 0.02);
    // The name ends in .ogg whatever the file holds, so its kind has to be told from its bytes.
    // The index gives each sound a path of its own.
    const std::string path = fmt::format("sounds/made{}.ogg", i);
    data.Write(path, effects[i].file);
    EXPECT_FALSE(device->Play(path, 1, false, SoundKind::effect)->HasEnded());
  }
  for (const char* shipped :
       {"arrow", "attack", "build", "defeat", "error", "hit", "pickup_fish", "pickup_iron",
        "pickup_leather", "pickup_meat", "pickup_stone", "pickup_wood", "tap", "tap_building",
        "upgrade_building", "victory"}) {
    SCOPED_TRACE(shipped);
    const std::string path = fmt::format("sounds/{}.ogg", shipped);
    // value() throws if a shipped sound can't be read, which fails the test.
    EXPECT_GT(Seconds(DecodeEffect(Resources::File(path, kShippedBytes).value(), kMixed)), 0.1);
    EXPECT_FALSE(device->Play(path, 1, false, SoundKind::effect)->HasEnded());
  }
  EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

// Files whose headers disagree with their contents, or that are cut short, must either be refused
// or stay within ten seconds of samples, which is 1,764,000 bytes.
TEST_F(SdlSoundTest, AnEffectCostsTenSecondsOfSamplesAtMostWhateverItsHeadersSay) {
  constexpr std::uint32_t kRate = 44'100;
  // Far more than the 2,400 bytes that really follow.
  constexpr std::uint32_t kClaimsAll = 0xFFFF'FFF0;
  const std::string vorbis = MadeSound("sox -n -r 44100 -c 2 {} synth 3 pluck 200", ".ogg");
  const std::string pcm(2'400, '\x40');
  // The two formats read the same 2,400 bytes very differently: one byte a frame at 1 Hz makes
  // 2,400 s, while eight channels of 32-bit floats make 75 frames. A length reckoned from one and
  // decoded by the other would be far out.
  const std::string twoFormats =
      Riff("WAVE", RiffChunk("fmt ", WaveFormat(1, 1, 1, 8)) +
                       RiffChunk("fmt ", WaveFormat(3, 8, 384'000, 32)) + RiffChunk("data", pcm));
  const std::string twoFormatsTheOtherWay = Riff(
      "WAVE", RiffChunk("fmt ", WaveFormat(3, 8, 384'000, 32)) +
                  RiffChunk("fmt ", WaveFormat(1, 1, 1, 8)) + "data" + Little(kClaimsAll, 4) + pcm);
  // The eight zero bytes are the offset and block size that open an SSND chunk, before its
  // samples.
  const std::string twoCommons = Aiff(AiffChunk("COMM", AiffCommon(1, kClaimsAll, 8'000)) +
                                      AiffChunk("COMM", AiffCommon(8, kClaimsAll, 384'000)) +
                                      "SSND" + Big(kClaimsAll, 4) + std::string(8, '\0') + pcm);
  std::string garbage(4'096, '\0');
  // A fixed pattern, so that the garbage is the same on every run.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 7919 % 251);
  // With no `seconds`, the file may be refused or decoded to any length within the limit; with a
  // value, it must decode to that length.
  const struct {
    std::string name;
    std::string file;
    std::optional<double> seconds;
  } sounds[] = {
      {"an effect of 12 s, cut", MadeSound("sox -n -r 8000 -c 1 {} synth 12 sine 440", ".ogg"), 10},
      {"a minute of FLAC", MadeSound("sox -n -r 96000 -c 2 {} synth 60 sine 440", ".flac"), 10},
      {"an hour of FLAC that claims a second",
       SilentFlac(std::uint64_t{3600} * kRate, kRate, kRate), std::nullopt},
      {"a second of FLAC that claims 2.5 hours", SilentFlac(kRate, kRate, 9000ULL * kRate), 1},
      {"WAV whose data claims 4 GB", SilentWave(kRate, kRate, 0xFFFF'FFFF), 1},
      {"WAV with two fmt chunks", twoFormats, std::nullopt},
      {"WAV with the two fmt chunks the other way", twoFormatsTheOtherWay, std::nullopt},
      {"AIFF with two COMM chunks", twoCommons, std::nullopt},
      {"half of a Vorbis file", vorbis.substr(0, vorbis.size() / 2), std::nullopt},
      {"a WAV cut in its header", SilentWave(kRate, kRate, 2 * kRate).substr(0, 30), std::nullopt},
      {"garbage", garbage, std::nullopt},
  };
  for (const auto& sound : sounds) {
    SCOPED_TRACE(sound.name);
    try {
      const auto samples = DecodeEffect(sound.file, kMixed);
      EXPECT_LE(samples.size(), 10 * kMixedSecond);
      if (sound.seconds) {
        EXPECT_NEAR(Seconds(samples), *sound.seconds, 0.01);
      }
    } catch (const std::runtime_error& refusal) {
      // Reached when the decoder refuses a file, which is right only where no length is expected.
      EXPECT_FALSE(sound.seconds) << refusal.what();
    }
  }
}

// Music isn't held to the ten seconds of an effect: the first tune alone has 240 * 176,400 bytes
// of samples, about 42 MB.
TEST_F(SdlSoundTest, MusicOfAnyLengthStreamsAndComesRound) {
  data.Write("sounds/four_minutes.ogg",
             MadeSound("sox -n -r 44100 -c 2 -b 16 {} synth 240 sine 440", ".wav"));
  data.Write("sounds/hour.ogg", SilentFlac(std::uint64_t{3600} * 44'100, 44'100, 44'100));
  const auto device = Open("dummy");
  for (const char* tune : {"four_minutes", "hour"}) {
    EXPECT_FALSE(
        device->Play(fmt::format("sounds/{}.ogg", tune), 1, false, SoundKind::music)->HasEnded());
  }
  // A short tune goes back to its start, many times over, in every kind.
  for (const char* extension : {".wav", ".ogg", ".flac", ".opus", ".aiff"}) {
    SCOPED_TRACE(extension);
    data.Write("sounds/short.ogg",
               MadeSound("sox -n -r 48000 -c 2 -b 16 {} synth 0.2 sine 440", extension));
    const auto tune = device->Play("sounds/short.ogg", 1, true, SoundKind::music);
    // It goes back within the file that it opened, which the mixer's thread reads alone.
    std::filesystem::remove(data.path() / "sounds/short.ogg");
    // Time for about five rounds of a tune of 0.2 s.
    SDL_Delay(1'000);
    EXPECT_FALSE(tune->HasEnded());
  }
  data.Write("sounds/short.ogg",
             MadeSound("sox -n -r 48000 -c 2 -b 16 {} synth 0.2 sine 440", ".ogg"));
  // The same tune without looping does end, which shows that the check above would notice a tune
  // that stopped.
  const auto once = device->Play("sounds/short.ogg", 1, false, SoundKind::music);
  EXPECT_TRUE(Eventually([&] { return once->HasEnded(); }));
  EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

// A bad file in the data folder hides a shipped one of the same path, and the shipped one must
// play instead.
TEST_F(SdlSoundTest, ACopyThatCannotBePlayedGivesWayToTheOneThatShips) {
  data.Write("sounds/tap.ogg", "noise");
  // One byte more than an effect's file may have.
  data.Write("sounds/error.ogg", std::string(kMostEffectBytes + 1, '\0'));
  data.Write("sounds/music.ogg", "noise");
  const auto device = Open("dummy");
  // The second round must play as well but log nothing more: three lines are expected for six
  // plays.
  for (int time = 0; time < 2; ++time) {
    EXPECT_FALSE(device->Play("sounds/tap.ogg", 1, false, SoundKind::effect)->HasEnded());
    EXPECT_FALSE(device->Play("sounds/error.ogg", 1, false, SoundKind::effect)->HasEnded());
    EXPECT_FALSE(device->Play("sounds/music.ogg", 1, true, SoundKind::music)->HasEnded());
  }
  EXPECT_THAT(TakeLog(LogType::Error),
              ElementsAre(HasSubstr("sounds/tap.ogg"), HasSubstr("sounds/error.ogg"),
                          HasSubstr("sounds/music.ogg")));
}

// These paths have no shipped sound to fall back on, and none.ogg is never written. Play must
// still return a voice, one that has already ended.
TEST_F(SdlSoundTest, BadFilesAndAMissingDeviceCostOnlyALogLine) {
  data.Write("short.ogg", "noise");
  data.Write("long.ogg", std::string(1'000'000, 'x'));
  // A tune at so low a rate would have the resampler hold 190 MB.
  data.Write("slow.ogg", SilentWave(100, 1, 200));
  // The device is declared in the loop's head, so it lives through all its rounds and is gone
  // before the next one is opened.
  for (const auto device = Open("dummy"); const auto kind : {SoundKind::effect, SoundKind::music}) {
    for (const char* file : {"none.ogg", "short.ogg", "long.ogg", "slow.ogg"}) {
      EXPECT_TRUE(device->Play(file, 1, false, kind)->HasEnded());
      EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr(file)));
    }
  }
  // With no such driver there is still a device and a voice to hold, so callers need no null
  // check.
  EXPECT_NE(Open("no such driver")->Play("sounds/tap.ogg", 1, false, SoundKind::effect), nullptr);
  EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace yarl
