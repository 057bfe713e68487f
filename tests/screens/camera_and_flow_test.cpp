/*
 * Drives the camera, the loading screen and the screen-fitting components through a launched app
 * and checks what the player would see. The camera fixture builds one camera over a map, sends
 * touch events a frame at a time, and reads back position and size. The loading fixture registers
 * its scenes before launch and follows a progress bar until its scene gives way to the game.
 * Several tests launch repeatedly, so a reference to an object is renewed after each launch.
 */
#include <glm/geometric.hpp>

#include "engine/system/screen.h"
#include "engine/ui/image.h"
#include "screens/camera/camera_zoom.h"
#include "screens/camera/custom_camera_zoom.h"
#include "screens/flow/app_behaviours.h"
#include "screens/flow/loading_scene.h"
#include "screens/flow/screen_fitting.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/tutorial/tutorial_step.h"
#include "screens/window_fixtures.h"
#include "support/app_test.h"

namespace yarl {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Compares with a tolerance of 0.001 units, because the expected bounds are rounded to four
// decimals. The listener prints the actual point, which a failing glm vector may not show legibly
// by itself.
MATCHER_P(IsNear, point, "") {
  *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
  return glm::distance(arg, point) < 1e-3f;
}

class ScreenTest : public AppTest {
 public:
  void LaunchAt(glm::ivec2 size) {
    // The size must be stored before Launch, since FillPorts builds the display from it.
    size_ = size;
    Launch();
  }
  void FillPorts(Ports& ports) override { ports.display = std::make_unique<Display>(size_); }

 private:
  glm::ivec2 size_{1280, 720};
};

class CameraTest : public ScreenTest {
 public:
  /// A map of 20 by 10 world units, seen at size 2.
  void Start(glm::ivec2 screen = {1920, 1080}, bool tracksFingers = true) {
    LaunchAt(screen);
    Object& map = AddObject("map");
    map.SetSize({2000, 1000});
    map.transform.scale = Vec2(0.01f);
    // The lambda also stores the new camera in the fixture, so calling Start again points the
    // helpers at the latest one.
    const auto make = [&](Object& root) -> Object& {
      Object& object = root.AddChild("camera");
      camera = object.Add<Camera>();
      camera->orthographicSize = 2;
      if (tracksFingers) object.Add<FingerTracking>();
      object.Add<CameraZoomClass>();
      object.Add<CustomCameraZoom>().canvasRT = map;
      return object;
    };
    Instantiate(make, Scenes::Root());
    // Lets the new components run a frame before the first touch arrives.
    Step();
  }

  /// Puts fingers down, moves them all in one frame and lifts them.
  void Gesture(const std::vector<std::pair<Vec2, Vec2>>& strokes) {
    // Each phase gets its own frame, so a stroke is seen as one jump from start to end and not as
    // a gradual move.
    for (const TouchPhase phase : {TouchPhase::began, TouchPhase::moved, TouchPhase::ended}) {
      // The finger number restarts at 0 in every phase, which keeps each stroke tied to the same
      // finger.
      for (int finger = 0; const auto& [from, to] : strokes) {
        Send(TouchEvent{finger++, phase, phase == TouchPhase::began ? from : to});
      }
      Step();
    }
  }
  // One finger rests at the origin and the other slides along x, so from and to are the distances
  // between them in pixels.
  void Pinch(float from, float to) { Gesture({{{0, 0}, {0, 0}}, {{from, 0}, {to, 0}}}); }
  Vec2 Position() const { return camera->object().LocalPosition(); }
  // Gives the world point shown at a pixel, by undoing the camera's world-to-screen transform.
  Vec2 Under(Vec2 pixel) const { return camera->WorldToScreen().Inverse() * pixel; }

  Ref<Camera> camera;
};

TEST_F(CameraTest, FitsTheWidestViewWithinTheMap) {
  // The map's half extents are 10 by 5. At 1920x1080 the height limits the size to 5, the half
  // width is 5 * 1.7778 = 8.8889, and 10 - 8.8889 leaves 1.1111 to move sideways. At 2340x1080 the
  // width limits it first: 10 / 2.1667 = 4.6154, leaving 5 - 4.6154 = 0.3846 vertically.
  const std::tuple<glm::ivec2, float, Vec2> cases[] = {{{1920, 1080}, 5, {1.1111f, 0}},
                                                       {{2340, 1080}, 4.6154f, {0, 0.3846f}},
                                                       {{1024, 768}, 5, {3.3333f, 0}}};
  for (const auto& [screen, size, bounds] : cases) {
    Start(screen);
    // Asks for 2 * 500 / 10 = 100, far past the limit, so the size has to stop at the widest view.
    Pinch(500, 10);
    EXPECT_NEAR(camera->orthographicSize, size, 1e-3f);
    // Dragging down and to the left pushes the camera up and to the right, hence the positive
    // bounds.
    Gesture({{{900, 700}, {0, 0}}});
    EXPECT_THAT(Position(), IsNear(bounds));
  }
}

TEST_F(CameraTest, TheMapSticksToTheFingerAtAnyZoomSpeedAndScreen) {
  for (const glm::ivec2& screen : {glm::ivec2(1024, 768), glm::ivec2(2340, 1080)}) {
    Start(screen);
    for (const Vec2& stroke : {Vec2(1, 0), Vec2(-150, 90), Vec2(0, -2)}) {
      const Vec2 start(400, 300);
      // Taken before the drag: the same world point must lie under the finger where it ends.
      const Vec2 held = Under(start);
      Gesture({{start, start + stroke}});
      EXPECT_THAT(Under(start + stroke), IsNear(held));
      // Changes the zoom between strokes by 100 / 120, so each stroke is tried at a different
      // number of world units per pixel.
      Pinch(100, 120);
    }
  }
}

TEST_F(CameraTest, SpreadingZoomsInByItsOwnFactorDownToTheClosestView) {
  Start();
  // The size scales by the old distance over the new: 2 * 200 / 250 = 1.6.
  Pinch(200, 250);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 1.6f);
  Pinch(10, 900);
  EXPECT_EQ(camera->orthographicSize, 1);
  // The fingers end on the same pixel, a distance of zero, and the result must still be the widest
  // view.
  Pinch(100, 0);
  EXPECT_EQ(camera->orthographicSize, 5);
}

TEST_F(CameraTest, LeftToItsDefaultsItIgnoresSmallMovesAndSpreadsOutwards) {
  Start({1920, 1080}, false);
  Pinch(100, 105);
  EXPECT_EQ(camera->orthographicSize, 2);
  // Without FingerTracking the direction is reversed: spreading by 100 pixels raises the size by
  // 0.5, while the 5 pixels before changed nothing.
  Pinch(100, 200);
  EXPECT_FLOAT_EQ(camera->orthographicSize, 2.5f);

  camera->orthographic = false;
  camera->fieldOfView = 20;
  // A perspective camera changes its field of view instead: 200 pixels add 1 degree, the same
  // 0.005 per pixel as above.
  Pinch(100, 300);
  Gesture({{{0, 0}, {500, 0}}});
  EXPECT_FLOAT_EQ(camera->fieldOfView, 21);
  EXPECT_EQ(Position(), Vec2(0));
}

TEST_F(CameraTest, RestsUnderAWindowAndDuringTheTutorial) {
  Start();
  Instantiate(MakeWindowCanvas<LoadingController>, Scenes::Root());
  LoadingController::Instance()->Show();
  Gesture({{{0, 0}, {100, 0}}});
  LoadingController::Instance()->Hide();
  *TutorialPanelControl::IsTutorialShow = true;
  Gesture({{{0, 0}, {100, 0}}});
  // One check serves both drags, as they go the same way and could not cancel each other out.
  EXPECT_EQ(Position(), Vec2(0));
  *TutorialPanelControl::IsTutorialShow = false;
  Gesture({{{0, 0}, {100, 0}}});
  EXPECT_LT(Position().x, 0);
}

TEST_F(CameraTest, LeavesAloneAGestureThatBeginsOnTheInterface) {
  Start();
  Object& canvas = AddObject("hud");
  canvas.Add<Canvas>();
  Object& panel = canvas.AddChild("panel");
  panel.SetSize({400, 400});
  panel.Add<Fill>().catchesTouches = true;
  const Vec2 on(960, 540);
  const Vec2 off(300, 540);
  // Where the finger goes down decides: this drag leaves the panel at once, yet the camera must
  // not follow it.
  Gesture({{on, off}});
  Gesture({{on, on}, {on + 50.f, on + 100.f}});
  EXPECT_EQ(Position(), Vec2(0));
  EXPECT_EQ(camera->orthographicSize, 2);

  Gesture({{off, on}});
  EXPECT_LT(Position().x, 0);
  // A pinch counts when one of its fingers began off the panel. The distance grows from 660 to
  // about 767 pixels, so the size falls below 2.
  Gesture({{off, off}, {on, on + 100.f}});
  EXPECT_LT(camera->orthographicSize, 2);
}

TEST_F(CameraTest, TheTutorialLeadsItPastTheBoundsAndThenOpensTheView) {
  Start();
  CustomCameraZoom::SetCamPosForTutor(4);
  // There is no place for step 9, so it must log one error and leave the target of step 4 as it
  // was.
  CustomCameraZoom::SetCamPosForTutor(9);
  Wait(1);
  // At size 2 the bounds would stop y at 5 - 2 = 3, so reaching -4 shows that they do not apply
  // here.
  EXPECT_EQ(Position(), Vec2(4, -4));
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("step 9")));

  TutorialStep::tutorialCompleted->Raise();
  Wait(3);
  EXPECT_EQ(Position(), Vec2(0));
  EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
}

class LoadingTest : public AppTest {
 public:
  LoadingTest() {
    const auto buildLoading = [this](Object& root) {
      root.AddChild("counter").Add<SessionCounter>();
      auto& loading = root.AddChild("loading").Add<LoadingScene>();
      // Building the scene refreshes the fixture's bar, which turns empty once the loading scene
      // is gone.
      loading.loadLineHandler = bar = loading.object().Add<Image>();
      loading.nameScene = "game";
      bar->fillAmount = 0;
    };
    const auto buildGame = [](Object& root) { root.AddChild("back").Add<Escape>(); };
    // The second name must match nameScene above, or the loading scene would have nowhere to lead.
    settings.scenes = {{"loading", buildLoading},
                       {"game", buildGame, std::vector<std::function<void()>>(9, [] {})}};
  }

  Ref<Image> bar;
};

TEST_F(LoadingTest, FillsTheBarOnTheWayIntoTheGameAndCountsTheRunOnce) {
  Launch();
  std::vector<float> fills;
  // Ends when the bar vanishes with its scene; the limit of 60 frames keeps a stuck load from
  // looping forever.
  for (; bar && fills.size() < 60; Step()) fills.push_back(bar->fillAmount);
  EXPECT_EQ(Scenes::ActiveName(), "game");
  EXPECT_TRUE(std::ranges::is_sorted(fills));
  EXPECT_THAT(fills, testing::Contains(AllOf(testing::Gt(0), testing::Lt(SceneLoad::kHeld))));

  // Returning to the loading scene builds a second counter within the same run, which must not
  // count again; only a new launch does.
  Scenes::Load("loading");
  Wait(1);
  EXPECT_EQ(SessionCounter::SessionCount(), 1);
  Launch();
  EXPECT_EQ(SessionCounter::SessionCount(), 2);
}

TEST_F(LoadingTest, AFaultyBalanceOrMissionsFileEndsTheGameWithItsMessage) {
  for (const auto& [file, text, message] : {
           std::tuple{"blx_configs.json", "{}", "blx_configs.json: config.baseParameters"},
           std::tuple{"reds_missions.json", R"({"Oskirra": {"2": {"type": "quest"}}})",
                      "reds_missions.json: Oskirra.2.type"},
       }) {
    data.Write(file, text);
    Launch();
    Step();
    EXPECT_EQ(Application::Current().exitStatus(), EXIT_FAILURE);
    EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr(message)));
    // Without this the second pass would still find the faulty balance file beside the missions
    // file it is meant to test.
    remove(data.path() / file);
  }
}

TEST_F(LoadingTest, TheBackKeyQuitsExceptOnAnIPhone) {
  for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::IPhone}) {
    Launch();
    ThisDevice().platform = platform;
    // Gives the loading scene time to reach the game, where the component that answers the back
    // key lives.
    Wait(1);
    Send(KeyEvent{Key::escape});
    Step();
    // One comparison covers both platforms: status 0 on Android, anything but 0 on an iPhone.
    EXPECT_EQ(Application::Current().exitStatus() == 0, platform == PlatformKind::Android);
  }
}

TEST_F(ScreenTest, EachShapeGetsItsLayoutItsFitAndItsKindOfDevice) {
  using enum DeviceType::Device;
  // The panel with the nearest ratio wins: 1280 / 800 = 1.6 is 0.177 from the phone and 0.267 from
  // the tablet. Portrait 1080 / 1920 = 0.5625 is below them all and falls to the tablet. The twin
  // has the phone's ratio but must stay hidden, so the earlier entry wins a tie.
  const std::tuple<glm::ivec2, const char*, float, DeviceType::Device> cases[] = {
      {{2048, 1536}, "tablet", 0, Ipad},   {{1920, 1080}, "phone", 0, Iphone},
      {{1080, 1920}, "tablet", 0, Iphone}, {{1280, 800}, "phone", 0, Other},
      {{2160, 1080}, "wide", 0, Other},    {{2340, 1080}, "wide", 1, IphoneX},
      {{2560, 1080}, "wide", 0, IphoneX}};
  for (const auto& [screen, layout, match, device] : cases) {
    SCOPED_TRACE(screen.x);
    LaunchAt(screen);
    Object& canvas = AddObject();
    const auto& scaler = canvas.Add<CanvasScaler>();
    canvas.Add<IPhoneXResizer>();
    canvas.Add<AspectRatioVariations>().Configs = {{canvas.AddChild("tablet"), 1.333f},
                                                   {canvas.AddChild("phone"), 1.777f},
                                                   {canvas.AddChild("twin"), 1.777f},
                                                   {canvas.AddChild("wide"), 2.165f}};
    Step();
    for (const auto& panel : canvas.children()) EXPECT_EQ(panel->IsActive(), panel->name == layout);
    EXPECT_EQ(scaler.matchWidthOrHeight, match);
    EXPECT_EQ(DeviceType::GetDeviceType(), device);
  }
}

}  // namespace
}  // namespace yarl
