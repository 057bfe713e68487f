/*
 * Plays a settled game and checks its shipped content against itself: the words of each language,
 * the speeches of the campaign missions, and the files behind pictures and sounds. The helpers
 * turn a text or a mission into a set of placeholder names, so that the two can be compared
 * whatever their order or repetition. The fixture launches the game before each test and looks
 * through its log afterwards, so a test can fail on a logged complaint without an expectation of
 * its own.
 */
#include <regex>
#include <set>

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/core/json.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "engine/ui/picture.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"
#include "scenes/settlement/hut_looks.h"
#include "screens/localisation/localizator.h"
#include "settlement/neighbours/settlement_model.h"
#include "support/app_test.h"

namespace yarl {
namespace {

using testing::IsEmpty;

using Names = std::set<std::string>;

/// Both kinds: "woodNumber" and "{0}".
Names Placeholders(const std::string& word) {
  // Static, so that the pattern is compiled once and outlives the iterators that point to it.
  static const std::regex kPlaceholder(R"([a-z]+Number|\{\d+\})");
  // An empty iterator marks the end. "woodNumber of {0}, woodNumber" gives two names, as the set
  // drops the repeat.
  return {std::sregex_token_iterator(word.begin(), word.end(), kPlaceholder), {}};
}

/// The numbers that the mission's speech has to tell.
Names NumbersOf(const MissionModel& mission) {
  if (mission.missionType == MissionType::level) return {"levelNumber"};
  const auto* delivery = dynamic_cast<const ResourceMissionModel*>(&mission);
  // Whatever is neither a level nor a delivery counts as a raid mission.
  if (!delivery) return {"attackNumber"};
  Names names;
  for (const auto& [resource, amount] : delivery->resources) {
    names.insert(ObjectKeys::GetResString(resource) + "Number");
  }
  return names;
}

class Content : public PlayTest {
 public:
  Content() { SavedGame::Settled(1, 0).Launch(game); }
  ~Content() override {
    // A derived destructor runs before its base's, so the game can still be asked for its log
    // here.
    EXPECT_THAT(game.TakeLog(LogType::Warning), IsEmpty());
    EXPECT_THAT(game.TakeLog(LogType::Error), IsEmpty());
  }

  static LocalizeSpace::Localizator& Words() { return *LocalizeSpace::Localizator::Instance(); }

  /// Goes by the file, since the localiser fills a translation's gaps with English.
  static std::map<std::string, Names> PlaceholdersByKey(const std::string& language) {
    const std::string file = Resources::Text("Languages/" + language, kShippedText).value();
    Words().SetLanguage(language);
    std::map<std::string, Names> found;
    for (const std::string_view line : Split(Trim(file), '\n')) {
      // Without a colon, find gives npos and the whole line becomes the key.
      const std::string key(line.substr(0, line.find(':')));
      EXPECT_NE(Words().GetWord(key), "") << key;
      found[key] = Placeholders(Words().GetWord(key));
    }
    return found;
  }
};

TEST_F(Content, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
  const auto english = PlaceholdersByKey("EN");
  ASSERT_THAT(Words().GetLanguages(), testing::ElementsAre("EN", "DE", "RU"));
  for (const char* language : {"DE", "RU"}) {
    EXPECT_THAT(PlaceholdersByKey(language), testing::ContainerEq(english)) << language;
  }
}

TEST_F(Content, EveryMissionIsValidAndItsSpeechTellsExactlyItsNumbers) {
  for (const SettlementName name : redsSettlements) {
    auto& neighbour = SettlementModelsDictionary::GetRedsSettlementModel(name);
    // The counter is a reference to the model's own field, so each step moves the neighbour on to
    // its next mission. With settlementNumber 2 and none done, the first key is
    // campaign2_mission1.
    for (int& done = neighbour.completedMissions; done < 5; ++done) {
      const auto key = fmt::format("campaign{}_mission{}", neighbour.settlementNumber, done + 1);
      const auto mission = neighbour.NextMission();
      ASSERT_TRUE(mission) << key;
      EXPECT_EQ(Placeholders(Words().GetWord(key)), NumbersOf(*mission)) << key;
    }
  }
}

// A builder that names a picture outside the index logs an error, which the tour listens for.
TEST_F(Content, EveryPictureAndSoundHasItsFile) {
  const Json index = ParseJson(Resources::File("pictures/index.json", kShippedBytes).value());
  for (const auto& [name, facts] : index.items()) {
    EXPECT_TRUE(Resources::HasFile(fmt::format("pictures/{}.png", name))) << name;
  }
  for (const ResourceName resource : kStocks) {
    Pictures::Get("resourceIcons/" + ObjectKeys::GetResString(resource));
  }
  for (const HutName hut : kHuts) {
    // The pictures are fetched for what the lookup may log; the fixture's destructor does the
    // checking.
    for (int stage = 0; stage < kHutStages; ++stage) Pictures::Get(HutPicture(hut, stage));
  }

  Names clips;
  Scenes::FindFirst<AudioSource>([&](const AudioSource& source) {
    // Returning false for each source keeps the search going, which turns it into a visit to them
    // all.
    clips.insert(source.clip);
    return false;
  });
  // Guards the loop below, which would pass without checking anything if no source were found.
  EXPECT_THAT(clips, testing::IsSupersetOf({"music", "tap", "pickup_wood"}));
  for (const std::string& clip : clips) {
    EXPECT_TRUE(Resources::HasFile(fmt::format("sounds/{}.ogg", clip))) << clip;
  }
}

}  // namespace
}  // namespace yarl
