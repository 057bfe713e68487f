#include "engine/audio/sound_length.h"
#include "engine/storage/resources.h"
#include "engine/ui/picture_header.h"
#include "support/app_test.h"
#include "support/media.h"

namespace yarl {
namespace {

constexpr std::uint64_t kRate = 44'100;

class DecodedSizeTest : public AppTest {
 public:
  DecodedSizeTest() { Launch(); }
};

TEST_F(DecodedSizeTest, ASoundIsNeverShorterThanItsHeadersLetItSeem) {
  const std::string tap = Resources::File("sounds/tap.ogg", kShippedBytes).value();
  std::string tapTenTimes;
  for (int i = 0; i < 10; ++i) tapTenTimes += tap;
  const struct {
    std::string name;
    std::string file;
    double least;
    double most;
  } cases[] = {
      {"a shipped effect of 0.18 s", tap, 0.18, 0.5},
      {"a shipped tune of 120 s", Resources::File("sounds/music.ogg", kShippedBytes).value(), 120,
       300},
      // A decoder plays each of the streams chained one after another.
      {"an effect chained to itself", tapTenTimes, 1.8, 5},
      {"FLAC of 2.5 hours that claims a second", SilentFlac(9000 * kRate, kRate, kRate), 9000,
       9100},
      {"FLAC of a second", SilentFlac(kRate, kRate, kRate), 1, 1.1},
      {"FLAC that claims 2.5 hours", SilentFlac(kRate, kRate, 9000 * kRate), 1, 1.1},
      {"WAV whose data chunk claims 4 GB", SilentWave(kRate, kRate, 0xFFFFFFFF), 1, 1.01},
      {"WAV of 16,000 samples at a sample a second", SilentWave(16'000, 1, 32'000), 16'000, 16'001},
  };
  for (const auto& sound : cases) {
    SCOPED_TRACE(sound.name);
    const auto length = DecodedLength(sound.file);
    ASSERT_TRUE(length.has_value());
    EXPECT_GE(length->count(), sound.least);
    EXPECT_LE(length->count(), sound.most);
  }
}

TEST_F(DecodedSizeTest, ASoundWhoseLengthOnlyDecodingTellsHasNone) {
  // MP3, a MIDI tune, a tracker module, and a FLAC stream inside Ogg.
  for (const std::string& file : {std::string("ID3\x04\0\0\0\0\0\0", 10),
                                  std::string("MThd\0\0\0\x06", 8), std::string(1084, 'M'),
                                  std::string("OggS\0\x02", 6) + std::string(20, '\0') +
                                      "\x01\x20" + "\x7F" + "FLAC" + std::string(27, '\0')}) {
    EXPECT_FALSE(DecodedLength(file).has_value()) << file.substr(0, 4);
  }
}

TEST_F(DecodedSizeTest, APictureIsMeasuredFromItsHeader) {
  EXPECT_EQ(PictureSize(PngOfSize(16'384, 16'384)), glm::ivec2(16'384, 16'384));
  EXPECT_EQ(PictureSize(Resources::File("pictures/world/ground.png", kShippedBytes).value()),
            glm::ivec2(4080, 2295));
  EXPECT_EQ(PictureSize("GIF89a"), std::nullopt);
  EXPECT_EQ(PictureSize(std::string("\xFF\xD8\xFF\xC0\x00\x11\x08", 7)), std::nullopt);
  EXPECT_EQ(PictureSize(PngOfSize(1, 1).substr(0, 10)), std::nullopt);
}

}  // namespace
}  // namespace yarl
