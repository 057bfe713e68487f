#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "engine/scene/world.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"
#include "screens/audio/xu_music.h"
#include "screens/audio/xu_sound.h"
#include "support/child_process.h"
#include "support/ignore_leaks.h"

namespace yarl {
namespace {

using Samples = std::vector<std::int16_t>;

constexpr int kSamplesPerSecond = 2 * 44'100;
constexpr int kFullScale = 32'767;
constexpr int kAudible = kFullScale / 20;

int Peak(std::span<const std::int16_t> samples) {
  const auto [lowest, highest] = std::ranges::minmax(samples);
  return std::max<int>(highest, -lowest);
}

/// The real mixer, with a file in place of the speakers. It runs some twenty times too fast.
class SoundTest : public PlayTest {
 public:
  SoundTest() {
    SavedGame::Settled(1, 100).Launch(game);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", tape_.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
  }
  ~SoundTest() override {
    game.Quit();
    unsetenv("SDL_AUDIODRIVER");
  }

  /// All that is heard from a launch with those volumes until some seconds after the action.
  Samples Record(float music, float effects, int seconds, const std::function<void()>& action) {
    XUMusic::SetVolume(music);
    XUSound::SetVolume(effects);
    game.audible = true;
    game.Relaunch();
    game.WaitForGame();
    game.Wait(1);
    action();
    const auto end = file_size(tape_) + sizeof(std::int16_t) * kSamplesPerSecond * seconds;
    EXPECT_TRUE(Eventually([&] { return file_size(tape_) >= end; }));
    const std::string bytes = ReadFile(tape_);
    Samples samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
  }

 private:
  IgnoreLeaks ignored_;
  std::filesystem::path tape_ = data.path() / "tape.raw";
};

/// A raid breaks in on a harvest.
void PlayACrowd() {
  for (const char* name : {"attack", "arrow", "hit", "tap", "build", "upgrade_building",
                           "pickup_wood", "pickup_stone", "pickup_iron"}) {
    XUSound::Play(name);
  }
}

TEST_F(SoundTest, MusicAndEffectsAreHeardEachByItsOwnVolume) {
  const auto nothing = [] {};
  EXPECT_GT(Peak(Record(1, 0, 10, nothing)), kAudible);
  EXPECT_EQ(Peak(Record(0, 1, 2, nothing)), 0);
  EXPECT_GT(Peak(Record(0, 1, 2, [this] { game.Tap("hud/settings"); })), kAudible);
  EXPECT_EQ(Peak(Record(0, 0, 3, PlayACrowd)), 0);
}

TEST_F(SoundTest, EveryEffectOfTheGameIsHeardAlone) {
  game.WaitForGame();
  const Object* sounds = World::Current().scene().Find("sounds");
  ASSERT_NE(sounds, nullptr);
  std::vector<std::string> names;
  for (const auto& sound : sounds->children()) names.push_back(sound->name);
  ASSERT_GE(names.size(), 7U);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    // Quiet and played at a local volume of 0.6, the softest still peak above -40 dB.
    EXPECT_GT(Peak(Record(0, 1, 1, [&name] { XUSound::Play(name); })), kFullScale / 100);
  }
  EXPECT_THAT(game.TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(SoundTest, ACrowdOfEffectsOverTheMusicDoesNotClipAtFullVolume) {
  const Samples effects = Record(0, 1, 3, [] {
    // The second time nothing is left to decode, so they start together.
    PlayACrowd();
    PlayACrowd();
  });
  EXPECT_GT(Peak(effects), kFullScale / 4);
  // Wherever in the tune they fall.
  EXPECT_LT(Peak(effects) + Peak(Record(1, 0, 120, [] {})), kFullScale);
}

TEST_F(SoundTest, TheMusicComesRoundWithoutAGapOrAClick) {
  const Samples tape = Record(1, 0, 125, [] {});
  const auto start = std::ranges::find_if(tape, [](int sample) { return sample != 0; });
  ASSERT_LT(start + kSamplesPerSecond, tape.end());
  const auto seam = std::search(start + 1, tape.end(), start, start + kSamplesPerSecond);
  ASSERT_NE(seam, tape.end());
  EXPECT_GE(seam - start, 60 * kSamplesPerSecond);

  constexpr int kMoment = kSamplesPerSecond / 200;
  for (auto at = seam - 50 * kMoment; at < seam + 50 * kMoment; at += kMoment) {
    EXPECT_GT(Peak({at, kMoment}), kFullScale / 500) << (at - seam) / kMoment;
  }
  // A speaker's samples are two apart.
  for (auto at = seam - 8; at < seam + 8; ++at)
    EXPECT_LT(std::abs(at[0] - at[-2]), kFullScale / 100);
}

}  // namespace
}  // namespace yarl
