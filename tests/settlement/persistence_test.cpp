/*
 * Drives the game through launches, quits, kills, pauses and tutorials, and checks what the save
 * file, the preferences and the models hold afterwards. SavingTest adds helpers that read the save
 * file, unscramble it without the store, and catch the seconds that a launch makes up for. A
 * typical test changes the models, ends the run, launches again and compares. The clock is shared
 * state: launchTime has to be set before a launch, and Wait() moves the time on from there.
 */
#include <cmath>

#include "engine/core/json.h"
#include "engine/storage/stores.h"
#include "plugins/offers/interstitial_event_manager.h"
#include "screens/flow/map_manager.h"
#include "screens/tutorial/start_retutorial.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/village.h"
#include "settlement/neighbours/player.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/settlement_model.h"
#include "settlement/persistence/game_counter.h"
#include "settlement/persistence/game_scene_manager.h"
#include "settlement/persistence/prefs_manager.h"
#include "settlement/persistence/time_manager.h"

namespace yarl {
namespace {

using enum ResourceName;
using testing::ElementsAre;

/// A model that does as it is told when it is saved.
class Probe final : public SavableObject {
 public:
  explicit Probe(std::function<void()> onSave) : onSave_(std::move(onSave)) { LoadAndRegister(); }
  void SaveData() override { onSave_(); }
  void LoadSavedData() override {}
  void TutorData() override {}

 private:
  std::function<void()> onSave_;
};

/// A value for every kind of key. The name has letters of one, two and four bytes.
constexpr auto kHandWrittenSave = R"({
  "StringData": [
    {"Key": "playerName", "Value": "Ярл 🛡 Ulf"}, {"Key": "NorrupMission", "Value": "{}"}],
  "IntData": [
    {"Key": "woodHutLevel", "Value": 1}, {"Key": "towerLevel", "Value": 4},
    {"Key": "woodHutRateLevel", "Value": 2}, {"Key": "woodHutCapacityLevel", "Value": 3},
    {"Key": "stoneHutauto_collector_time", "Value": 12}, {"Key": "CompletedMissions", "Value": 6},
    {"Key": "NorrupTrust", "Value": 40}, {"Key": "NorrupCompletedMissions", "Value": 2},
    {"Key": "attacksCount", "Value": 9}, {"Key": "reflectedAttacksCount", "Value": 7},
    {"Key": "prevLaunchYear", "Value": 2026}, {"Key": "prevLaunchMonth", "Value": 3},
    {"Key": "prevLaunchDay", "Value": 10}, {"Key": "prevLaunchHour", "Value": 11},
    {"Key": "prevLaunchMinute", "Value": 59}, {"Key": "prevLaunchSecond", "Value": 58}],
  "FloatData": [
    {"Key": "fish", "Value": 1.5e3}, {"Key": "woodHutStorageFilling", "Value": 0.25},
    {"Key": "populationOfSettlement", "Value": 11}, {"Key": "influenceFromReds", "Value": 32.5}],
  "BoolData": [
    {"Key": "TutorStatus", "Value": true}, {"Key": "woodHutBuildStatus", "Value": true},
    {"Key": "stoneHutBuildStatus", "Value": true}, {"Key": "NorrupIsOurs", "Value": true}]
})";

/// A save's values by member and key, as in "IntData/towerLevel".
Json ValuesOf(const std::string& document) {
  Json values;
  // The parsed document gets a name because items() only refers to it, and a temporary might be
  // gone before the loop ends.
  for (const Json members = Json::parse(document); const auto& member : members.items()) {
    for (const Json& entry : member.value()) {
      values[member.key() + "/" + entry.at("Key").get<std::string>()] = entry.at("Value");
    }
  }
  return values;
}

class SavingTest : public VillageTest {
 public:
  std::string SaveFile() const {
    const auto path = profile.path() / "saveData.txt";
    return std::filesystem::exists(path) ? ReadFile(path) : "";
  }
  /// Its own inverse. It shares no code with the store, not even the conversion to UTF-16.
  std::string Scrambled(const std::string& text) const {
    std::u16string units = std::filesystem::path(text).u16string();
    for (std::size_t i = 0; i < units.size(); ++i) {
      // The codeword is walked by UTF-16 units and starts over after 21 of them, so unit 21 meets
      // character 0 again. The shield in the player's name is a surrogate pair and takes two
      // places.
      units[i] ^= static_cast<char16_t>(settings.saveCodeword.at(i % 21));
    }
    return std::filesystem::path(units).string();
  }
  void PauseAndResume() {
    // The pause makes its pass at once, even in a frame that has had one. The step at the end
    // opens a new frame, so that a later SaveProgress() is not skipped.
    Send(PauseEvent{true});
    Send(PauseEvent{false});
    Step();
  }
  /// Starts the game scene that is on its way, and answers the seconds that it makes up for.
  int TimeAway() {
    // Stays at -1 if the event is never raised, which tells that from a true 0. The subscription
    // has to stand before the scene starts.
    int seconds = -1;
    const auto listening =
        GameSceneManager::timeHasPassed->Subscribe([&](int away) { seconds = away; });
    StepIntoGameScene();
    return seconds;
  }
  int TimeAwayAt(LocalTime time) {
    launchTime = time;
    Launch();
    return TimeAway();
  }
  /// Leaves a game with a stone hut and 777 fish, and stands in the tutorial with a wood hut.
  void RepeatTutorial() {
    Play();
    Build("stoneHut");
    ResourceControl::ChangeResourcesNumber(fish, 777);
    StartRetutorial::Retutorial();
    Step();
    StepIntoGameScene();
    // The tutorial starts from 100 fish, not from the real game's 777. From here a stone hut means
    // the real game and a wood hut the tutorial, which ExpectTheRealGame() relies on. A failed
    // ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(Stock(fish), 100);
    Build("woodHut");
  }
  static void ExpectTheRealGame() {
    EXPECT_EQ(Stock(fish), 777);
    EXPECT_TRUE(Shows("stoneHut/stage0"));
    EXPECT_FALSE(HutModelsDictionary::GetBuildStatus(HutName::woodHut));
  }
  void FinishTutorial() {
    Press("Tutorial/done");
    // The mark may take some frames to appear; the bound keeps a tutorial that never ends from
    // hanging the test.
    for (int frame = 0; frame < 5 && !SavableObject::IsTutorCompleted(); ++frame) Step();
  }
};

TEST_F(SavingTest, QuitKeepsEverythingUnderItsKeyAndTheStoresCatchUp) {
  Play();
  Build("woodHut");
  Build("yarlHut");
  Press("woodHut/info");
  Press("Info/capacity/buy");
  Press("Info/capacity/buy");
  Wait(2);

  EXPECT_EQ(TimeAwayAt({2026, 3, 10, 12, 0, 12}), 10);
  EXPECT_TRUE(FileStore::GetBool("woodHutBuildStatus"));
  EXPECT_EQ(FileStore::GetInt("woodHutCapacityLevel"), 3);
  // 4.5 after two seconds is 2.25 a second, so the ten seconds away bring 22.5. With the rounded
  // 22 the hut holds 26.5, of which the counter below shows 26.
  EXPECT_EQ(FileStore::GetFloat("woodHutStorageFilling"), 4.5f);
  EXPECT_EQ(FileStore::GetFloat("iron"), 70);
  EXPECT_EQ(FileStore::GetInt("prevLaunchSecond"), 2);
  EXPECT_EQ(TextAt("woodHut/counter"), "+26");  // 22.5 away go to the even 22.
  EXPECT_TRUE(Shows("woodHut/stage1"));
  EXPECT_EQ(Stock(influence), 107);  // The chief earns nothing while away.
  EXPECT_EQ(HutModelsDictionary::GetProducingHutModel(HutName::stoneHut).storageFilling, 0);
}

TEST_F(SavingTest, AHandWrittenSaveLoadsIntoTheModels) {
  profile.Write("saveData.txt", Scrambled(kHandWrittenSave));
  EXPECT_EQ(TimeAwayAt(launchTime), 2);

  EXPECT_EQ(Player::Instance().name, "Ярл 🛡 Ulf");
  EXPECT_EQ(Player::Instance().completedMissions, 6);
  EXPECT_EQ(Stock(fish), 1500);
  EXPECT_EQ(Stock(iron), 100);  // Absent, so as at the start.
  EXPECT_EQ(ResourceControl::PopulationOfSettlement(), 11);
  EXPECT_EQ(ResourceControl::InfluenceFromReds(), 32.5f);
  const auto& hut = HutModelsDictionary::GetProducingHutModel(HutName::woodHut);
  EXPECT_TRUE(hut.isBuilt);
  EXPECT_EQ(hut.RateLevel(), 2);
  EXPECT_EQ(hut.capacityLevel(), 3);
  EXPECT_EQ(hut.storageFilling, 0.25f + std::nearbyint(2 * hut.CurrentRate()));
  EXPECT_EQ(HutModelsDictionary::GetSecurityLevel(HutName::tower), 4);
  EXPECT_TRUE(Shows("stoneHut/timer"));
  const auto& norrup = SettlementModelsDictionary::GetRedsSettlementModel(SettlementName::Norrup);
  EXPECT_TRUE(norrup.IsOurs());
  EXPECT_EQ(norrup.trust, 40);
  EXPECT_EQ(norrup.completedMissions, 2);
  EXPECT_EQ(*AttackManager::attacksCount, 9);
  EXPECT_EQ(*AttackManager::reflectedAttacksCount, 7);
}

TEST_F(SavingTest, OurSaveReadsBackByItsFormatAlone) {
  // The values from here to the quit repeat those of the hand-written save, so that both documents
  // can be compared key by key.
  launchTime = {2026, 3, 10, 11, 59, 58};
  Play();
  Player::Instance().name = "Ярл 🛡 Ulf";
  Player::Instance().completedMissions = 6;
  ResourceControl::ChangeResourcesNumber(fish, 1500);
  // This adds, where ChangeResourcesNumber() sets: the 4 people of a new game and these 7 make the
  // 11 of the hand-written save.
  ResourceControl::AddResources(population, 7);
  ResourceControl::SetInfluenceFromReds(32.5f);
  auto& hut = HutModelsDictionary::GetProducingHutModel(HutName::woodHut);
  hut.isBuilt = true;
  hut.SetRateLevel(2);
  hut.SetCapacityLevel(3);
  hut.storageFilling = 0.25f;
  HutModelsDictionary::GetProducingHutModel(HutName::stoneHut).isBuilt = true;
  HutModelsDictionary::GetTowerHutModel().level = 4;
  auto& norrup = SettlementModelsDictionary::GetRedsSettlementModel(SettlementName::Norrup);
  norrup.SetIsOurs(true);
  norrup.trust = 40;
  norrup.completedMissions = 2;
  *AttackManager::attacksCount = 9;
  *AttackManager::reflectedAttacksCount = 7;
  Quit();

  Json expected = ValuesOf(kHandWrittenSave);
  expected["IntData/stoneHutauto_collector_time"] = 0;
  expected["BoolData/TutorStatus"] = nullptr;  // That mark goes to the preferences.
  Json ours = ValuesOf(Scrambled(SaveFile()));
  for (const auto& entry : expected.items()) {
    // operator[] on a non-const Json adds a missing key as null, so an expected null means that
    // the key is absent. Keys that only our save has are not looked at. Numbers compare by value,
    // so 11 equals 11.0.
    EXPECT_EQ(ours[entry.key()], entry.value()) << entry.key();
  }
}

TEST_F(SavingTest, ASaveThatOutlivesThePreferencesComesBackAfterTheTutorial) {
  const auto preferences = profile.path() / "preferences.json";
  const std::function<void()> mishaps[] = {[&] { std::filesystem::remove(preferences); },
                                           [&] { profile.Write("preferences.json", "{\"Int"); }};
  Play();
  Build("stoneHut");
  ResourceControl::ChangeResourcesNumber(fish, 777);
  for (const auto& mishap : mishaps) {
    // The game is closed before the mishap, so that it cannot write the preferences again, and the
    // save is read before the tutorial could change it. The second round starts from the game that
    // the first has brought back.
    Quit();
    mishap();
    const std::string saved = SaveFile();
    Enter();
    Build("woodHut");
    FinishTutorial();
    ASSERT_EQ(SaveFile(), saved);
    StepIntoGameScene();
    ExpectTheRealGame();
  }
}

TEST_F(SavingTest, ATimeOfVisitAloneIsNoSave) {
  Launch();
  TimeManager::SaveData();
  EXPECT_FALSE(SavableObject::IsHasSave());
}

TEST_F(SavingTest, TimeAwayFollowsTheCalendarAndIsNeverNegative) {
  struct Case {
    LocalTime left;
    LocalTime back;
    int seconds;
  };
  // In turn: a month's end; 29 February of a leap year, two days of 86400 seconds; a clock set
  // back, which gives 0; and a hundred years, some 3.16 billion seconds, which do not fit an int
  // and stop at INT_MAX.
  for (const auto& [left, back, seconds] : std::initializer_list<Case>{
           {{2026, 3, 31, 23, 0, 0}, {2026, 4, 1, 1, 0, 0}, 7200},
           {{2028, 2, 28, 12, 0, 0}, {2028, 3, 1, 12, 0, 0}, 172800},
           {{2026, 5, 2, 12, 0, 0}, {2026, 5, 1, 12, 0, 0}, 0},
           {{1990, 1, 1, 0, 0, 0}, {2090, 1, 1, 0, 0, 0}, INT_MAX},
       }) {
    launchTime = left;
    Play();
    EXPECT_EQ(TimeAwayAt(back), seconds);
  }
  FileStore::SetInt("prevLaunchYear", INT_MIN);
  TimeManager::LoadData();
  EXPECT_EQ(TimeManager::PassedTimeInSeconds(), 0);
}

TEST_F(SavingTest, AKillAfterAPeriodicSaveDoesNotPayForTimeAlreadyPlayed) {
  Play();
  ResourceControl::ChangeResourcesNumber(fish, 1);
  Wait(130);
  ResourceControl::ChangeResourcesNumber(fish, 2);
  // The periodic pass at 120 seconds kept 1 fish and the time 12:02:00. The 2 fish are lost with
  // the kill, and the launch at 12:03:00 is paid 60 seconds, not the 180 since the first launch.
  Kill();
  EXPECT_EQ(TimeAwayAt({2026, 3, 10, 12, 3, 0}), 60);
  EXPECT_EQ(Stock(fish), 1);
}

TEST_F(SavingTest, QuittingBeforePlayStartsLosesNoTimeAway) {
  Play();
  launchTime = {2026, 3, 10, 13, 0, 0};
  for (const int frames : {0, 1}) {  // In the loading scene, and in a game scene yet to start.
    Launch();
    Step(frames);
  }
  // Both launches above were at 13:00 too. Had either stamped its own time, this one would find 0
  // seconds instead of the hour since 12:00.
  EXPECT_EQ(TimeAwayAt(launchTime), 3600);
}

TEST_F(SavingTest, APassWaitsOutItsFrameButAPauseDoesNot) {
  Play();
  int passes = 0;
  const Probe probe([&] { ++passes; });
  SaveManager::Instance().SaveProgress();
  SaveManager::Instance().SaveProgress();
  EXPECT_EQ(passes, 1);
  ResourceControl::ChangeResourcesNumber(fish, 5);
  PauseAndResume();
  SaveManager::Instance().SaveProgress();
  // The pause adds the second pass although its frame has had one, and the request after the step
  // adds the third.
  EXPECT_EQ(passes, 3);
  Kill();
  Play();
  EXPECT_EQ(Stock(fish), 5);
}

TEST_F(SavingTest, APassIsWrittenWholeOrNotAtAll) {
  Play();
  PauseAndResume();
  const std::string before = SaveFile();
  ResourceControl::ChangeResourcesNumber(fish, 5);
  {
    // Looks at the file from inside the pass, when the old save must still be on disk. The throw
    // then spoils the pass as a whole, not just this model's part.
    const Probe last([&] {
      EXPECT_EQ(SaveFile(), before);
      throw std::runtime_error("cannot");
    });
    SaveManager::Instance().SaveProgress();
  }
  EXPECT_THAT(TakeLog(LogType::Exception), testing::SizeIs(1));
  EXPECT_EQ(SaveFile(), before);
  SaveManager::Instance().SaveProgress();  // The discarded model is no longer asked.
  EXPECT_EQ(FileStore::GetFloat("fish"), 5);
}

TEST_F(SavingTest, EverySaveThatCannotBeWrittenIsToldAndTheNextTriesAgain) {
  Play();
  int told = 0;
  const auto listening = SaveManager::saveFailed->Subscribe([&] { ++told; });
  // A directory stands where the store wants its temporary file, and the entry inside keeps it
  // from being removed as an empty one.
  const auto inTheWay = profile.path() / "saveData.txt.tmp" / "in the way";
  std::filesystem::create_directories(inTheWay);
  ResourceControl::ChangeResourcesNumber(fish, 5);
  Wait(125);
  EXPECT_EQ(told, 1);
  Wait(120);
  EXPECT_EQ(told, 2);
  PauseAndResume();
  EXPECT_EQ(told, 3);
  {
    const Probe faulty([] { throw std::runtime_error("cannot"); });
    SaveManager::Instance().SaveProgress();
  }
  EXPECT_EQ(told, 4);
  EXPECT_THAT(TakeLog(LogType::Exception), testing::SizeIs(1));
  // The three failed writes are logged as errors and the probe's throw as an exception, but
  // listeners are told of all four.
  EXPECT_THAT(TakeLog(LogType::Error), testing::SizeIs(3));

  std::filesystem::remove_all(inTheWay.parent_path());
  Wait(120);
  EXPECT_EQ(told, 4);
  Kill();
  Play();
  EXPECT_EQ(Stock(fish), 5);

  std::filesystem::create_directories(inTheWay);
  Quit();
  EXPECT_THAT(TakeLog(LogType::Error), testing::Contains(testing::HasSubstr("closed unsaved")));
}

TEST_F(SavingTest, QuittingFromTheRegionMapSaves) {
  Play();
  MapManager::Show();
  Wait(5);
  ResourceControl::ChangeResourcesNumber(fish, 5);
  EXPECT_EQ(TimeAwayAt({2026, 3, 10, 12, 1, 0}), 55);
  EXPECT_EQ(Stock(fish), 5);
}

TEST_F(SavingTest, TheFirstTutorialIsSavedOnlyAtItsEnd) {
  Enter();
  int inits = 0;
  const auto listening = GameSceneManager::onInit->Subscribe([&] { ++inits; });
  Build("woodHut");
  Wait(121);
  PauseAndResume();
  EXPECT_EQ(SaveFile(), "");
  EXPECT_FALSE(Shows("later"));

  FinishTutorial();
  EXPECT_EQ(inits, 1);
  EXPECT_TRUE(Shows("later"));
  Kill();
  // Finishing the tutorial saved at 12:02:01 and the kill added nothing, so 60 seconds are left.
  EXPECT_EQ(TimeAwayAt({2026, 3, 10, 12, 3, 1}), 60);
  EXPECT_EQ(TextAt("woodHut/counter"), "+10");
  EXPECT_TRUE(Shows("woodHut/highlight"));
}

TEST_F(SavingTest, ARepeatedTutorialNeverTouchesTheSaveAndItsTimeIsPaidOnce) {
  RepeatTutorial();
  const std::string saved = SaveFile();
  Wait(125);
  PauseAndResume();
  FinishTutorial();
  ASSERT_EQ(Scenes::ActiveName(), "loading");  // Marked completed, with the models still unloaded.
  // A pass at this moment could put values that are not the real game's over the save, so both a
  // request and a pause have to leave the file alone.
  SaveManager::Instance().SaveProgress();
  Send(PauseEvent{true});
  // The seconds spent in the tutorial count as time away from the real game, and are paid when it
  // comes back.
  EXPECT_EQ(TimeAway(), 125);
  EXPECT_EQ(SaveFile(), saved);
  ExpectTheRealGame();
}

TEST_F(SavingTest, ARepeatedTutorialThatIsBrokenOffGivesTheGameBack) {
  const std::function<void()> interruptions[] = {
      [this] { Quit(); }, [this] { Kill(); }, [this] { FinishTutorial(); },
      [this] {
        MapManager::Show();  // Unloads the tutorial's window, which marks it completed.
        Step();
        PauseAndResume();
      }};
  for (const auto& interrupt : interruptions) {
    RepeatTutorial();
    const std::string saved = SaveFile();
    Wait(3);
    interrupt();
    Quit();
    EXPECT_EQ(SaveFile(), saved);
    Play();
    ExpectTheRealGame();
    SaveManager::Instance().DeleteProgress();
  }
}

TEST_F(SavingTest, AbsurdSavedValuesArePlayable) {
  Launch();
  // Without this mark the game would open in the tutorial. The values are written before Enter(),
  // which takes them into the models.
  FileStore::SetBool("TutorStatus", true);
  FileStore::SetBool("woodHutBuildStatus", true);
  FileStore::SetInt("woodHutRateLevel", INT_MAX);
  FileStore::SetInt("woodHutCapacityLevel", INT_MAX);
  FileStore::SetFloat("woodHutStorageFilling", NAN);
  FileStore::SetInt("towerLevel", INT_MIN);
  FileStore::SetFloat("stone", NAN);
  FileStore::SetFloat("iron", INFINITY);
  FileStore::SetFloat("fish", -1.5f);
  FileStore::SetFloat("populationOfSettlement", 1e9f);
  FileStore::SetInt("attacksCount", INT_MAX);
  Enter();
  Wait(3);
  Press("woodHut/pickUp");
  Press("woodHut/info");
  EXPECT_FALSE(Shows("Info/rate") || Shows("Info/capacity"));
  EXPECT_EQ(At("Info").Size().y, 230);
  EXPECT_TRUE(std::isfinite(Stock(wood)) && std::isfinite(Stock(iron)));
  EXPECT_EQ(Stock(stone), 100);
  EXPECT_EQ(HutModelsDictionary::GetSecurityLevel(HutName::tower), 1);
  ResourceControl::RecountPlace();
  // The negative fish count ends at 0, and so does the place, which a population of a billion must
  // not push below it.
  EXPECT_EQ(Stock(ResourceName::fish), 0);
  EXPECT_EQ(Stock(ResourceName::place), 0);
  EXPECT_LT(*AttackManager::attacksCount, INT_MAX);
}

TEST_F(SavingTest, PlayAsksForOneInterstitialAfterARealMinute) {
  using namespace Kitwork::InterstitialManager;
  Play();
  std::vector<bool> allowed;
  const auto listening = InterstitialEventManager::onShowInterstitial->Subscribe(
      [&] { allowed.push_back(InterstitialTimerManager::TimeIsOver()); });
  // With the scale at 0 game time stands still, so the minute has to be counted in real time. The
  // waits make 129 seconds, more than two minutes, and still one request.
  Time::SetScale(0);
  Wait(59);
  EXPECT_FALSE(InterstitialTimerManager::TimeIsOver());
  Wait(70);
  EXPECT_THAT(allowed, ElementsAre(true));
}

TEST_F(SavingTest, TheFirstLaunchFlagOutlivesARunAndCountersDoNot) {
  Launch();
  PrefsManager::SetFirstLaunch(true);
  GameCounter::Instance().SetCounter("taps", 3);
  // A name can be set once in a run; the second try throws and leaves the 3 in place.
  EXPECT_THROW(GameCounter::Instance().SetCounter("taps", 4), std::invalid_argument);
  EXPECT_EQ(GameCounter::Instance().Get("taps"), 3);
  Kill();
  Launch();
  EXPECT_TRUE(PrefsManager::IsFirstLaunch());
  EXPECT_EQ(GameCounter::Instance().Get("taps"), 0);
}

}  // namespace
}  // namespace yarl
