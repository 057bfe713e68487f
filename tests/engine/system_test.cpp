/*
 * Checks text conversion, number parsing, the calendar and the pausing of sound sources. The
 * string tests need no application; the others launch one through `AppTest`, and `AudioSourceTest`
 * hands it a `Speaker` as its sound device. A `Speaker` plays nothing: its voices add and remove
 * file names in the fixture's `heard`, so a test reads there what would be sounding at that
 * moment.
 */
#include "engine/audio/audio_source.h"
#include "support/app_test.h"

namespace yarl {
namespace {

using testing::ElementsAre;

TEST(Strings, ConvertBetweenEncodingsAndMendWhatIsBroken) {
  EXPECT_EQ(ToUtf16("aЯ🛶"), u"aЯ🛶");
  EXPECT_EQ(ToUtf8(std::u16string_view(u"aЯ🛶")), "aЯ🛶");
  // 0xFF can begin no UTF-8 character, and 0xD0 begins one of two bytes that the end of the text
  // cuts off. Each gives one U+FFFD, and the letters beside them stay.
  EXPECT_EQ(ToCodePoints("a\xFFz\xD0"), U"a\uFFFDz\uFFFD");
  EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'z'}), "\uFFFDz");
  // A character needs a high surrogate directly before a low one, as the third and fourth units
  // are. The other three stand alone.
  EXPECT_EQ(ToUtf8(std::u16string{0xDEF6, 0xD83D, 0xD83D, 0xDEF6, 0xD83D}),
            "\uFFFD\uFFFD🛶\uFFFD");
  EXPECT_EQ(ToUtf8(std::u32string{U'a', 0x110000, 0xD800}), "a\uFFFD\uFFFD");
  EXPECT_TRUE(EqualsIgnoreCase("ЯРЛ Öl", "ярл öL"));
  EXPECT_EQ(PercentEncode("a/b ?ö~"), "a%2Fb%20%3F%C3%B6~");
}

TEST(Strings, ANumberIsTheWholeTextOrNothing) {
  EXPECT_EQ(ParseNumber<float>(" +1.5 "), 1.5f);
  // The last is one more than a 32-bit `int` can hold.
  for (const char* text : {"", "+", "+-1", "1,5", "1 2", "7x", "2147483648"}) {
    EXPECT_EQ(ParseNumber<int>(text), std::nullopt) << text;
  }
}

using CalendarTest = AppTest;

TEST_F(CalendarTest, FollowsTheClockOverALeapYearsEndAndKnowsNoFalseDates) {
  launchTime = {2028, 12, 31, 23, 59, 59};
  Launch();
  EXPECT_EQ(Calendar::DayOfYear(), 366);
  // Even with the time scale at zero, the calendar must pass into the new year.
  Time::SetScale(0);
  Wait(1);
  EXPECT_EQ(Calendar::Now(), (LocalTime{2029, 1, 1}));
  for (const LocalTime& time : {LocalTime{2026, 2, 29}, {2026, 13, 1}, {2026, 1, 1, 24}}) {
    EXPECT_EQ(Calendar::ToInstant(time), std::nullopt);
  }
}

/// Keeps the name of each file that is sounding.
class Speaker : public SoundDevice {
 public:
  explicit Speaker(std::vector<std::string>& heard) : heard_(heard) {}

  std::unique_ptr<Voice> Play(const std::string& file, float /*volume*/, bool /*loop*/,
                              SoundKind /*kind*/) override {
    return std::make_unique<Sounding>(heard_, file);
  }

 private:
  struct Sounding : Voice {
    Sounding(std::vector<std::string>& list, std::string name) : heard(list), file(name) {
      heard.push_back(file);
    }
    ~Sounding() override { std::erase(heard, file); }
    void SetPaused(bool paused) override {
      std::erase(heard, file);
      if (!paused) heard.push_back(file);
    }

    std::vector<std::string>& heard;
    std::string file;
  };

  std::vector<std::string>& heard_;
};

class AudioSourceTest : public AppTest {
 public:
  void FillPorts(Ports& ports) override { ports.sound = std::make_unique<Speaker>(heard); }

  static AudioSource& Playing(std::string clip) {
    auto& source = AddObject().Add<AudioSource>();
    source.clip = std::move(clip);
    source.Play();
    return source;
  }

  std::vector<std::string> heard;
};

TEST_F(AudioSourceTest, TheGeneralPauseLiesOverEachSourcesOwn) {
  Launch();
  // The music has a pause of its own, so lifting the general one brings back the tap alone.
  Playing("music").Pause();
  AudioSource::SetAllPaused(true);
  AudioSource& tap = Playing("tap");
  EXPECT_THAT(heard, ElementsAre());
  AudioSource::SetAllPaused(false);
  EXPECT_THAT(heard, ElementsAre("sounds/tap.ogg"));
  tap.object().SetActive(false);
  EXPECT_THAT(heard, ElementsAre());
}

}  // namespace
}  // namespace yarl
