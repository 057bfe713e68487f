#include <cmath>

#include "engine/storage/stores.h"
#include "plugins/offers/interstitial_event_manager.h"
#include "screens/flow/map_manager.h"
#include "screens/tutorial/start_retutorial.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/village.h"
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

class SavingTest : public VillageTest {
 public:
  std::string SaveFile() const {
    const auto path = profile.path() / "saveData.txt";
    return std::filesystem::exists(path) ? ReadFile(path) : "";
  }
  void PauseAndResume() {
    Send(PauseEvent{true});
    Send(PauseEvent{false});
    Step();
  }
  /// Starts the game scene that is on its way, and answers the seconds that it makes up for.
  int TimeAway() {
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
  EXPECT_EQ(FileStore::GetFloat("woodHutStorageFilling"), 4.5f);
  EXPECT_EQ(FileStore::GetFloat("iron"), 70);
  EXPECT_EQ(FileStore::GetInt("prevLaunchSecond"), 2);
  EXPECT_EQ(TextAt("woodHut/counter"), "+26");  // 22.5 away go to the even 22.
  EXPECT_TRUE(Shows("woodHut/stage1"));
  EXPECT_EQ(Stock(influence), 107);  // The chief earns nothing while away.
  EXPECT_EQ(HutModelsDictionary::GetProducingHutModel(HutName::stoneHut).storageFilling, 0);
}

TEST_F(SavingTest, TimeAwayFollowsTheCalendarAndIsNeverNegative) {
  struct Case {
    LocalTime left;
    LocalTime back;
    int seconds;
  };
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
  SaveManager::Instance().SaveProgress();
  Send(PauseEvent{true});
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
  FileStore::SetBool("TutorStatus", true);
  FileStore::SetBool("woodHutBuildStatus", true);
  FileStore::SetInt("woodHutRateLevel", INT_MAX);
  FileStore::SetInt("woodHutCapacityLevel", INT_MAX);
  FileStore::SetFloat("woodHutStorageFilling", NAN);
  FileStore::SetInt("towerLevel", INT_MIN);
  FileStore::SetFloat("stone", NAN);
  FileStore::SetFloat("iron", INFINITY);
  Enter();
  Wait(3);
  Press("woodHut/pickUp");
  Press("woodHut/info");
  EXPECT_FALSE(Shows("Info/rate") || Shows("Info/capacity"));
  EXPECT_EQ(At("Info").Size().y, 230);
  EXPECT_TRUE(std::isfinite(Stock(wood)) && std::isfinite(Stock(iron)));
  EXPECT_EQ(Stock(stone), 100);
  EXPECT_EQ(HutModelsDictionary::GetSecurityLevel(HutName::tower), 1);
}

TEST_F(SavingTest, PlayAsksForOneInterstitialAfterARealMinute) {
  using namespace Kitwork::InterstitialManager;
  Play();
  std::vector<bool> allowed;
  const auto listening = InterstitialEventManager::onShowInterstitial->Subscribe(
      [&] { allowed.push_back(InterstitialTimerManager::TimeIsOver()); });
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
  EXPECT_THROW(GameCounter::Instance().SetCounter("taps", 4), std::invalid_argument);
  EXPECT_EQ(GameCounter::Instance().Get("taps"), 3);
  Kill();
  Launch();
  EXPECT_TRUE(PrefsManager::IsFirstLaunch());
  EXPECT_EQ(GameCounter::Instance().Get("taps"), 0);
}

}  // namespace
}  // namespace yarl
