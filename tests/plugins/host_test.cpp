/*
 * Runs the game with the plug-in host in its first scene and checks which plug-ins start and how
 * the switches of the project file reach them. HostTest launches once to read two shipped
 * configuration files; StartWith then writes changed copies and launches again, so setUp, memory
 * and settings must be assigned before that call. Each launch installs a new ReadingGui, through
 * which Look and Press turn one frame into plain texts and rows. ConsoleTest builds on this for
 * the log console, whose lines arrive as rows.
 */
#include "engine/core/json.h"
#include "engine/storage/resources.h"
#include "engine/ui/picture.h"
#include "plugins/analytics/event_manager.h"
#include "plugins/host/custom_resources_manager.h"
#include "plugins/logging/zr_logger_console.h"
#include "support/app_test.h"
#include "support/fake_native.h"

namespace yarl::CustomCode {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Console = ZRLogging::ZRLoggerConsole;
using Events = ZREvents::ZREvents;
using Host = CustomResourcesManager;

/// Keeps the texts that it is asked to draw, and presses a button by its text.
class ReadingGui final : public Gui {
 public:
  void Box(Rect, std::string_view text, int) override { texts.emplace_back(text); }
  void Label(Rect, std::string_view text, int) override { texts.emplace_back(text); }
  // The text is stored before it is compared, so a pressed button still shows up in texts. The
  // match is exact: " Collapse" needs its leading space.
  bool Button(Rect, std::string_view text) override { return texts.emplace_back(text) == pressed; }
  bool Control(Rect area, const Face& face) override { return Button(area, face.text); }
  void List(Rect, std::span<const Row> list, int, float) override {
    // Text and badge are joined without a gap, so a line "again x" that counts 30 repeats reads
    // "again x30".
    for (const Row& row : list) rows.push_back(row.text + row.badge);
  }
  Rect Window(Rect area, std::string_view, float, const std::function<void(Rect)>& fill) override {
    fill(area);
    return window = area;
  }

  std::string pressed = "nothing";
  std::vector<std::string> texts;
  std::vector<std::string> rows;
  Rect window;
};

class HostTest : public AppTest {
 public:
  HostTest() {
    // setUp is read when the scene is built, not here, so a test may assign another one before
    // StartWith and have it applied to the next host.
    const auto hostScene = [this](Object& root) { setUp(root.AddChild("host").Add<Host>()); };
    settings.scenes = {{"SceneCustomCode", hostScene}, {"loading", [](Object&) {}}};
    Launch();
    // Kept as shipped, so that each StartWith patches the original values and not those of the
    // launch before.
    project_ = ParseJson(*Resources::File("zr_project.txt", kShippedBytes));
    builds_ = *Resources::File("zr_builds.txt", kShippedBytes);
  }

  /// Launches with these members merged into the shipped project file, and runs the first frame.
  void StartWith(std::string_view switches, std::string_view buildType = "release") {
    Json project = project_;
    // A merge patch replaces arrays whole and removes members given as null; members it does not
    // name keep their shipped values.
    project.merge_patch(ParseJson(switches));
    data.Write("zr_project.txt", WriteJson(project));
    data.Write("zr_builds.txt", ReplaceAll(builds_, "release", buildType));
    Launch();
    Step();
  }

  /// What the next frame draws.
  const ReadingGui& Look() {
    // Emptied first, so that the answer holds this one frame. The window is not reset and stays
    // the last one drawn.
    gui_->texts.clear();
    gui_->rows.clear();
    Step();
    return *gui_;
  }

  // Holds the button for a single frame. The texts checked are those of the frame in which the
  // press happens, so its effect on the page is to be read with another Look.
  void Press(const std::string& text) {
    gui_->pressed = text;
    EXPECT_THAT(Look().texts, Contains(text));
    gui_->pressed = "nothing";
  }

  static std::vector<std::string> KeptObjects() {
    std::vector<std::string> names;
    for (const auto& object : World::Current().kept().children()) names.push_back(object->name);
    return names;
  }

  std::function<void(Host&)> setUp = [](Host&) {};
  int memory = 4096;

 private:
  // Runs for each launch, which is why a new value of memory counts from the next launch on, and
  // why gui_, a plain pointer into the ports, has to be taken again here.
  void FillPorts(Ports& ports) override {
    FakeNative::Install(ports);
    ports.device->memoryMegabytes = memory;
    ports.gui = std::make_unique<ReadingGui>();
    gui_ = static_cast<ReadingGui*>(ports.gui.get());
  }

  Json project_;
  std::string builds_;
  ReadingGui* gui_ = nullptr;
};

TEST_F(HostTest, TheShippedBuildStartsEachPluginOnceAndQuietly) {
  int calls = 0;
  Host::isInitPlugin([&] { ++calls; });
  Step();
  EXPECT_EQ(Scenes::ActiveName(), "loading");
  CustomCodeShell::AddActionOnEndInitCustomCode([&] { ++calls; });

  // Scene 0 is the host's, so this builds it a second time. The count shared by both callbacks
  // must still stop at two, and the second host may leave nothing in the scene or among the kept
  // objects.
  Scenes::Load(0);
  Step(3);
  EXPECT_EQ(calls, 2);
  EXPECT_THAT(Scenes::Root().children(), IsEmpty());
  EXPECT_THAT(KeptObjects(),
              testing::UnorderedElementsAre("host", "ZRConfigsParser", "Tallyra", "ZREvents",
                                            "CustomQualitySetup", "ZRLogger"));
  EXPECT_THAT(Look().texts, IsEmpty());
  EXPECT_THAT(*Console::logs, IsEmpty());
  EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(HostTest, StartsOnlyWhatIsListedAndSwitchedOnWithTheConsoleLast) {
  data.Write("CustomCode/Zither.txt", "");
  setUp = [](Host& host) { host.enableTallyra = host.shouldLoadNextScene = false; };
  // The text "false" opens the console all the same, and the rows read below depend on that;
  // ConsoleTest passes an empty text to the same effect.
  StartWith(R"({"enable_zrlogger_console": "false"})");
  EXPECT_THAT(Look().rows,
              Contains("CustomResourceManager: Starts with plugins:\n    ZR Configs Parser\n"
                       "    Custom Quality Setup\n    ZR Events\n    ZR Logger"));
  EXPECT_TRUE(*Host::isInit);
  EXPECT_EQ(Scenes::ActiveName(), "SceneCustomCode");
}

TEST_F(HostTest, ProjectSwitchesReachThePluginsBeforeTheyStart) {
  // The first switch is turned round on its way: false gives AutoInterstitial true. "Events"
  // reaches ZREvents without its prefix, "nobody" is passed over, and Tallyra, being unlisted,
  // stays out of debug mode.
  StartWith(R"({"disable_auto_interstitial": false, "cross_ad": true, "start_screen_opacity": 0.5,
      "debug_mode_for_plugins": ["nobody", "Events"], "auto_interstitial_scenes": ["game"]})");
  const Events& events = **Events::Instance;
  EXPECT_TRUE(events.AutoInterstitial && events.CrossAd && events.DebugMode);
  EXPECT_EQ(events.StartScreenOpacity, 0.5f);
  EXPECT_EQ(events.autoInterstitialScenes->at(0).name, "game");
  EXPECT_FALSE(*Tallyra::EventManager::ccDebugMode);

  int inactive = 0;
  const Subscription counting = Events::ApplicationInactiveEvent->Subscribe([&] { ++inactive; });
  // Delivery goes by object name, so it relies on the scene calling its object "host".
  World::Current().Deliver("host", "OnApplicationInactive", "");
  EXPECT_EQ(inactive, 1);
}

TEST_F(HostTest, OnlyATestBuildWaitsForTheEventConsole) {
  StartWith(R"({"event-console": true})");
  EXPECT_TRUE(*Host::isInit);
  StartWith(R"({"event-console": true})", "test");
  // StartWith has already run one frame, so twelve pass without a start and the thirteenth brings
  // it.
  Step(11);
  EXPECT_FALSE(*Host::isInit);
  Step();
  EXPECT_TRUE(*Host::isInit);
}

TEST_F(HostTest, AMissingContentPackageDoesNotHoldUpTheGame) {
  setUp = [](Host& host) {
    host.enableAssetBundles = true;
    host.assetBundlesNextSceneName = "loading";
  };
  StartWith("{}");
  EXPECT_EQ(Scenes::ActiveName(), "SceneCustomCode");
  Step(3);
  EXPECT_EQ(Scenes::ActiveName(), "loading");
}

TEST_F(HostTest, QualityFollowsTheFirstBoundAboveTheDevicesMemory) {
  settings.debugBuild = true;
  constexpr auto kRows = R"({"project_info": {"quality_settings": [
      {"ram": 2048, "quality_level": 1, "master_texture_limit": 1},
      {"ram": 4096, "quality_level": 2, "master_texture_limit": 0},
      {"ram": 1024, "quality_level": 0, "master_texture_limit": 2}]}})";
  // The bound must lie strictly above the memory: 2048 skips its own row and takes 4096, while
  // 2047 takes 2048. Bounds are tried by size and not as listed, or 512 would stop at the first
  // row instead of at 1024. No bound lies above 8000; the level is then 2 although the box says 3.
  const std::tuple<int, int, int, std::string> cases[] = {{2048, 2, 0, "RAM: 2048 Level 2"},
                                                          {2047, 1, 1, "RAM: 2047 Level 1"},
                                                          {8000, 2, 0, "RAM: 8000 Level 3"},
                                                          {512, 0, 2, "RAM: 512 Level 0"}};
  for (const auto& [megabytes, level, limit, box] : cases) {
    memory = megabytes;
    StartWith(kRows);
    EXPECT_EQ(Quality::Level(), level) << box;
    EXPECT_EQ(Quality::TextureLimit(), limit) << box;
    EXPECT_THAT(Look().texts, ElementsAre(box));
  }

  setUp = [](Host& host) { host.cqsCustomMode = true; };
  // The memory is still 512 from the last case, whose row would give level 0 and limit 2. The
  // limit of 0 is what shows that the rows are left aside in this mode.
  StartWith(kRows);
  EXPECT_EQ(Quality::Level(), 0);
  EXPECT_EQ(Quality::TextureLimit(), 0);
}

TEST_F(HostTest, TheDebugMenuLeadsIntoAPluginAndBack) {
  // With Tallyra off, ZREvents is the one plug-in on the main page, which the matcher below
  // requires to hold exactly two texts.
  setUp = [](Host& host) { host.enableTallyra = false; };
  StartWith(R"({"custom_code_debug": true})");
  const auto mainPage = ElementsAre(testing::StartsWith("Custom Code Debug Menu\n"), "ZREvents");
  EXPECT_THAT(Look().texts, mainPage);
  EXPECT_TRUE(*Events::ccDebugMode);

  Press("ZREvents");
  EXPECT_TRUE(*Events::ccDebugMenu);
  EXPECT_THAT(Look().texts, Not(mainPage));
  Press("Exit");
  EXPECT_THAT(Look().texts, mainPage);

  (*Host::Instance)->enableZREvents = false;
  // The host's switch is consulted while the menu is drawn, so a change after the start empties
  // the page.
  EXPECT_THAT(Look().texts, Contains("No compatible plugins enabled"));
}

class ConsoleTest : public HostTest {
 public:
  ConsoleTest() {
    StartWith(R"({"enable_zrlogger_console": ""})");
    // Drops the lines logged during the start, so that each test begins with an empty list.
    Press("Clear");
  }

  const ZRLogging::ZRLogger logger = ZRLogging::ZRLogger::GetInstance("Test:");
};

TEST_F(ConsoleTest, HearsOnlyThePlatformLogAndOnlyWhileItShows) {
  logger.Log("plain");
  logger.LogWarning("heard");
  Send(KeyEvent{Key::backQuote});
  EXPECT_THAT(Look().texts, IsEmpty());
  logger.LogError("missed");

  // A strong enough acceleration opens the console again. The warning is still listed, but the
  // error logged while it was closed is not added afterwards.
  static_cast<QueuedInput&>(*Ports::Current().input).acceleration = {2, 1.1f};
  EXPECT_THAT(Look().rows, ElementsAre("Test: heard"));
}

TEST_F(ConsoleTest, KeepsThirtyLinesAndCountsRepeatsByTextAndTrace) {
  for (int i = 0; i < 40; ++i) logger.LogError("again x");
  EXPECT_EQ(Look().rows.size(), 30U);
  Press(" Collapse");
  EXPECT_THAT(Look().rows, ElementsAre("Test: again x30"));

  // Same text, other trace. Counted by text alone, this line would join the existing row; instead
  // it gets one of its own with a count of 1.
  ZRLogging::ZRLogger::HandleLog("Test: again x", "elsewhere x", LogType::Error);
  Press("StackTrace");
  const auto traced = testing::MatchesRegex(".*ZRLogging::ZRLogger::LogError.*30");
  EXPECT_THAT(Look().rows, ElementsAre(traced, "elsewhere x1"));
}

TEST_F(ConsoleTest, SplitsOffAStampWithoutReadingPastTheLine) {
  // A stamp is recognised without its closing bracket and completed in the result, even where the
  // line ends right after the seconds. The 30th of February is no date, so that line stays whole
  // as the message.
  const std::array<std::string, 3> cases[] = {
      {"[2026-03-10 12:00:00] late", "[2026-03-10 12:00:00] ", "late"},
      {"[10.03.2026 12:00:00]", "[10.03.2026 12:00:00] ", ""},
      {"[03/10/2026 12:00:00", "[03/10/2026 12:00:00] ", ""},
      {"[2026-02-30 12:00:00] never", "", "[2026-02-30 12:00:00] never"},
      {"", "", ""},
  };
  for (const auto& [line, timestamp, message] : cases) {
    Log::Warning(line);
    EXPECT_EQ(Console::logs->back().timestamp, timestamp);
    EXPECT_EQ(Console::logs->back().message, message);
  }
}

TEST_F(ConsoleTest, HalvesItsWindow) {
  EXPECT_EQ(Look().window.size.x, 1240);
  Press("FS");
  Step();
  // Not half of 1240: with margins of 20 on both sides, 1240 fills 1280, and 600 fills its half,
  // 640.
  EXPECT_EQ(Look().window, (Rect{{20, 20}, {600, 640}}));
}

}  // namespace
}  // namespace yarl::CustomCode
