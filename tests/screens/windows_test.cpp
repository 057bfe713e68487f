/*
 * Drives popup windows, the buttons that open them, the region map and the terms alert through a
 * simulated app, one frame or stretch of time at a time. The window tests share a canvas whose
 * PopupManager builds a window the first time its Instance is asked for, so the order of those
 * calls decides which window counts as the oldest. Checks made before a Step see the state within
 * the same frame, and those after it see what remains once destruction has taken effect. The terms
 * tests swap the device for one that records the addresses it is told to open.
 */
#include "engine/system/screen.h"
#include "plugins/events/zr_events.h"
#include "plugins/host/custom_resources_manager.h"
#include "screens/flow/map_manager.h"
#include "screens/window_fixtures.h"
#include "screens/windows/button_for_popup.h"
#include "screens/windows/settings/alert_view.h"
#include "screens/windows/settings/no_internet.h"
#include "screens/windows/settings/settings_panel.h"
#include "screens/windows/settings/terms_button.h"
#include "settlement/persistence/game_scene_manager.h"
#include "support/fake_native.h"
#include "support/settlement_test.h"

namespace yarl {
namespace {

using PopupManagerSpace::PopupManager;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Each number makes a separate type, and so a separate kind of window with its own Instance and
// IfLoaded.
template <int N>
class Window : public PopupControl<Window<N>> {};
// Is a Window<0> by inheritance but not by exact type, which a lookup has to tell apart.
class DerivedWindow : public Window<0> {};

class WindowsTest : public SettlementTest {
 public:
  // The canvas carries templates for eight numbered windows and the one without connection. The
  // settings panel needs its own view, so its template is added by hand once the manager exists.
  WindowsTest() {
    // Scenes are set before the launch. An empty one is enough for a test that needs the current
    // scene to be replaced.
    settings.scenes = {{"game", [](Object&) {}}};
    LaunchSettlement();
    canvas = Instantiate(MakeWindowCanvas<Window<0>, Window<1>, Window<2>, Window<3>, Window<4>,
                                          Window<5>, Window<6>, Window<7>, NoInternetControl>,
                         Scenes::Root());
    PopupManager::instance()->popupTemplates.push_back(
        {typeid(SettingsPanelControl), MakeBareWindow<SettingsPanelControl, SettingsPanelView>});
  }

  // A braced list is evaluated from left to right, so Window<0> is the earliest loaded and
  // Window<5> the latest. All six are still hidden.
  static std::vector<Ref<PopupControlBase>> LoadSix() {
    return {Window<0>::Instance(), Window<1>::Instance(), Window<2>::Instance(),
            Window<3>::Instance(), Window<4>::Instance(), Window<5>::Instance()};
  }

  Ref<Object> canvas;
};

TEST_F(WindowsTest, FadesInRealTimeAndAnnouncesChangesOnly) {
  const auto window = Window<0>::Instance();
  const auto& group = window->object().Get<CanvasGroup>();
  std::vector<bool> heard;
  const auto listening =
      window->onVisibilityChanged.Subscribe([&](bool on) { heard.push_back(on); });
  // With game time stopped, the fade can progress by real time alone.
  Time::SetScale(0);

  // Hiding a hidden window and showing a shown one must raise no event, so these three calls add a
  // single true.
  window->Hide();
  window->Show();
  window->Show();
  Step(3);
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
  EXPECT_TRUE(group.blocksRaycasts);

  window->object().Find("close")->Get<Button>().onClick.Raise();
  // Input is cut off at once, while the fade out still has to run.
  EXPECT_FALSE(group.blocksRaycasts || group.interactable);
  Wait(0.1f);
  EXPECT_EQ(group.alpha, 0);
  EXPECT_THAT(heard, ElementsAre(true, false));
}

TEST_F(WindowsTest, AllAreClosedExactlyWhenNoneIsVisible) {
  Window<0>::Instance()->Show();
  Window<1>::Instance()->Show();  // Loaded while another is up.
  EXPECT_EQ(PopupControlBase::counter(), 2);
  Window<1>::Instance()->Hide();
  EXPECT_FALSE(PopupControlBase::AllPopupsClosed());

  // The window goes while visible, without Hide. It has to leave the count at once and not disturb
  // it again when the frame ends.
  Window<0>::Instance()->object().Destroy();
  EXPECT_TRUE(PopupControlBase::AllPopupsClosed());
  Step();
  EXPECT_TRUE(PopupControlBase::AllPopupsClosed());
}

TEST_F(WindowsTest, HandsOutOneWindowOfExactlyTheKindAndNeverADoomedOne) {
  // If the lookup accepted subclasses, this window would be found as a Window<0> on the next line.
  Instantiate(MakeBareWindow<DerivedWindow>, *canvas);
  EXPECT_FALSE(Window<0>::IfLoaded());
  const auto first = Window<0>::Instance();
  EXPECT_EQ(Window<0>::Instance(), first);
  EXPECT_EQ(first->object().parent(), canvas.Get());

  // The first window still exists until the frame ends, so Instance must pass it over and build
  // another.
  PopupManager::UnloadAllPopup();
  const auto second = Window<0>::Instance();
  EXPECT_NE(second, first);
  Step();
  EXPECT_THAT(PopupManager::instance()->loadedPopups(), ElementsAre(second.Get()));
}

TEST_F(WindowsTest, WhatCannotBeHadIsReportedAndOpensNothing) {
  EXPECT_FALSE(Window<99>::Instance());
  // The canvas is found by its tag. Without it even a window that has a template can't be built,
  // and the error speaks of the canvas instead of the window.
  canvas->tag.clear();
  EXPECT_FALSE(Window<0>::Instance());
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("Window<99>"), HasSubstr("canvas")));
  canvas->Destroy();
  EXPECT_FALSE(Window<0>::Instance());
}

TEST_F(WindowsTest, EachWindowPastSixUnloadsTheEarliestHiddenOne) {
  const auto six = LoadSix();
  six[0]->Show();
  // This is the seventh window. Window<0> is older but visible, so Window<1> is given up. It stays
  // around until the frame ends, and the eighth must therefore pick Window<2>, which leaves 8 - 2
  // = 6.
  Window<6>::Instance();
  Window<7>::Instance();  // In the same frame, so its victim must be another.
  Step();
  EXPECT_TRUE(six[0] && six[3]);
  EXPECT_FALSE(six[1] || six[2]);
  EXPECT_THAT(PopupManager::instance()->loadedPopups(), SizeIs(6));
}

TEST_F(WindowsTest, NothingIsUnloadedWhileVisibleOrDuringTheTutorial) {
  for (const auto& window : LoadSix()) window->Show();
  // The other six are visible, so nothing can make room and the limit is exceeded.
  Window<6>::Instance();
  SavableObject::SetTutorCompleted(false);
  // Window<6> is hidden by now and could go, so it is the unfinished tutorial that keeps it.
  Window<7>::Instance();
  Step();
  EXPECT_THAT(PopupManager::instance()->loadedPopups(), SizeIs(8));
}

TEST_F(WindowsTest, AShownWindowRisesUnlessItIsPinned) {
  const auto six = LoadSix();
  six[1]->Show();
  // Six siblings have indices 0 to 5, and the last is drawn on top.
  EXPECT_EQ(six[1]->object().SiblingIndex(), 5);
  SettingsPanelControl::Instance()->Show();
  // Loaded last and then shown, it would be on top too if it weren't held at index 2.
  EXPECT_EQ(SettingsPanelControl::Instance()->object().SiblingIndex(), 2);
}

TEST_F(WindowsTest, AWindowWithoutAGroupGetsOne) {
  const auto window = Window<0>::Instance();
  window->object().Get<CanvasGroup>().Remove();
  // The removal takes effect with the frame, so Show finds no group and must add one, starting
  // from alpha 0.
  Step();
  window->Show();
  EXPECT_EQ(window->object().Get<CanvasGroup>().alpha, 0);
  Wait(0.1f);
  EXPECT_EQ(window->object().Get<CanvasGroup>().alpha, 1);
}

TEST_F(WindowsTest, SettingsHoldTimeUntilHiddenOrGone) {
  SettingsPanelControl::Instance()->Show();
  EXPECT_EQ(Time::Scale(), 0);
  SettingsPanelControl::Instance()->Hide();
  EXPECT_EQ(Time::Scale(), 1);

  // This time the window is never hidden: it goes with its scene and must still give time back, or
  // the next scene would stand still.
  SettingsPanelControl::Instance()->Show();
  Scenes::Load("game");
  Step();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(TakeLog(LogType::Log), Not(Contains(HasSubstr("PostOnDestroyPopup"))));
}

TEST_F(WindowsTest, ButtonsOpenTheirWindowAndFallBackOnTheOneWithoutConnection) {
  using POPUPS = ButtonForPopup::POPUPS;
  // Each press makes a new button, so no target is carried over from the one before.
  const auto press = [&](POPUPS target) {
    auto& button = AddObject().Add<Button>();
    button.object().Add<ButtonForPopup>().targetOpenPopups = target;
    Step();
    button.onClick.Raise();
  };
  for (const POPUPS target : {POPUPS::None, POPUPS::NoInternetPanel, POPUPS{42}}) press(target);
  // A second copy is put on the canvas by hand. After a frame one remains, and it must be a
  // visible one.
  Instantiate(MakeBareWindow<NoInternetControl>, *canvas);
  Step();
  EXPECT_THAT(canvas->children(), SizeIs(1));
  EXPECT_TRUE(NoInternetControl::IfLoaded()->isVisible());

  press(POPUPS::SettingsPanel);
  EXPECT_TRUE(SettingsPanelControl::IfLoaded()->isVisible());
}

class RegionMapTest : public WindowsTest {
 public:
  RegionMapTest() {
    // The template is set inside the builder, before the object wakes.
    const auto makeGame = [](Object& root) -> Object& {
      auto& game = root.AddChild("game").Add<GameSceneManager>();
      game.SetEnabled(false);
      // The map brings a canvas of its own, and with it a second PopupManager that has a template
      // for Window<0>.
      game.mapTemplate = MakeWindowCanvas<Window<0>>;
      return game.object();
    };
    Instantiate(makeGame, Scenes::Root());
  }
};

TEST_F(RegionMapTest, HidesAndStopsTheGameAndBringsItAllBack) {
  const Object& sounds = AddObject("sounds");
  const Object& camera = AddObject("camera");
  auto& button = canvas->AddChild("map").Add<Button>();
  button.object().Add<MapButton>();
  const auto& group = canvas->Get<CanvasGroup>();
  Step();
  // Leaves time held by the settings window when the map opens. Closing that window releases time,
  // which must not undo the map's own stop.
  SettingsPanelControl::Instance()->Show();

  button.onClick.Raise();
  Step(2);
  EXPECT_EQ(Time::Scale(), 0) << "the settings window let go too late";
  EXPECT_TRUE(MapManager::IsOpen() && PopupControlBase::AllPopupsClosed());
  // Sounds and the canvas stay active. The canvas is hidden through its group instead, whereas the
  // camera is switched off.
  EXPECT_TRUE(sounds.IsActive() && canvas->IsActive());
  EXPECT_FALSE(camera.IsActive() || group.alpha > 0 || group.blocksRaycasts || group.interactable);
  // Showing an open map logs that it is already loaded. The button below still closes it, so one
  // press is enough to undo the first.
  MapManager::Show();
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("уже загруженный")));

  button.onClick.Raise();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(camera.IsActive() && group.alpha == 1 && group.blocksRaycasts && group.interactable);
  MapManager::Hide();
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("не загружена")));
}

TEST_F(RegionMapTest, BringsItsOwnWindowsAndThenHandsBackToTheGame) {
  // Kept because instance() answers with the map's manager while the map is open.
  const Ref<PopupManager> games = PopupManager::instance();
  Window<0>::Instance()->Show();

  MapManager::Show();
  const auto overMap = Window<0>::Instance();
  overMap->Show();
  Step();
  EXPECT_FALSE(canvas->Holds(overMap->object()));
  // The window shown over the game is unloaded when the map opens, though it was visible.
  EXPECT_THAT(games->loadedPopups(), IsEmpty());

  MapManager::Hide();
  // The game's manager is back within the same frame, before the map's objects are gone.
  EXPECT_EQ(PopupManager::instance(), games.Get());
  EXPECT_TRUE(canvas->Holds(Window<0>::Instance()->object()));
  Step();
  EXPECT_FALSE(overMap);
  // The map's window was still visible when it was destroyed, so its destruction has to lower the
  // shared count.
  EXPECT_TRUE(PopupControlBase::AllPopupsClosed());
  EXPECT_THAT(TakeLog(LogType::Log), Not(Contains(HasSubstr("PostOnDestroyPopup"))));
}

class TermsTest : public AppTest {
 public:
  // Stands in for the device: a test sets the connection, and addresses are recorded instead of
  // opened.
  struct Browser : Device {
    Reachability InternetReachability() const override { return reach; }
    void OpenUrl(const std::string& url) override { opened.push_back(url); }

    Reachability reach = Reachability::localNetwork;
    std::vector<std::string> opened;
  };

  void SetUp() override {
    Launch();
    AddObject("ZREvents").Add<ZREvents::ZREvents>();
    *CustomCode::CustomResourcesManager::isInit = true;
    // Just the terms get an address. The privacy policy has none, which is the case that must
    // raise the alert.
    FakeNative::Current().answers["getTosUrl"] = std::string("https://example.org/terms");
    message = AddAlert().WindowNoConnection;
    Step(5);
  }
  void FillPorts(Ports& ports) override {
    ports.device = std::make_unique<Browser>();
    FakeNative::Install(ports);
  }

  // The cast holds because FillPorts installs a Browser as the device.
  static Browser& browser() { return static_cast<Browser&>(ThisDevice()); }
  static AlertView& AddAlert() {
    auto& alert = AddObject("alert").Add<AlertView>();
    alert.WindowNoConnection = alert.object().AddChild("message");
    alert.WindowNoConnection->SetActive(false);
    return alert;
  }
  static void Press(Terms term) {
    auto& button = AddObject().Add<Button>();
    button.object().Add<TermsButton>().term = term;
    button.onClick.Raise();
  }

  Ref<Object> message;
};

TEST_F(TermsTest, OpensAnAddressAndAlertsWithoutOne) {
  Press(Terms::TermsOfUse);
  EXPECT_FALSE(message->IsActive());
  Press(Terms::PrivacyPolicy);
  EXPECT_TRUE(message->IsActive());
  EXPECT_THAT(browser().opened, ElementsAre("https://example.org/terms"));
}

TEST_F(TermsTest, OfflineTheOneAlertStaysUpTwoRealSecondsFromTheLastPress) {
  // A second alert must give way to the first, whose message is the one watched.
  const Ref<AlertView> second = AddAlert();
  browser().reach = Reachability::none;
  Time::SetScale(0);
  Press(Terms::TermsOfUse);
  Wait(1);
  Press(Terms::TermsOfUse);
  // The presses come at 0 s and 1 s. At 2.9 s the first press alone would have let the message go,
  // and at 3 s the second does.
  Wait(1.9f);
  EXPECT_TRUE(message->IsActive());
  Wait(0.1f);
  EXPECT_FALSE(message->IsActive());
  EXPECT_FALSE(second);
  EXPECT_THAT(browser().opened, IsEmpty());
}

}  // namespace
}  // namespace yarl
