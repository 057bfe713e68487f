#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "screens/audio/volume_control.h"
#include "screens/audio/xu_music.h"
#include "screens/audio/xu_sound.h"
#include "screens/widgets/custom_button.h"
#include "screens/widgets/indicator.h"
#include "screens/widgets/influence_message.h"
#include "screens/widgets/sequential_animation.h"
#include "screens/widgets/undestroyable_light.h"
#include "support/app_test.h"

namespace yarl {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

/// Builds a root object whole, and returns its component `T`.
template <class T>
T& Build(
    const std::string& name, const std::function<void(T&)>& setUp = [](T&) {}) {
  const auto make = [&](Object& root) -> Object& {
    T& component = root.AddChild(name).Add<T>();
    setUp(component);
    return component.object();
  };
  return Instantiate(make, Scenes::Root()).template Get<T>();
}

class AudioTest : public AppTest {
 public:
  struct Recorder : SoundDevice {
    explicit Recorder(std::vector<std::string>& files) : played(files) {}
    std::unique_ptr<Voice> Play(const std::string& file, float volume, bool loop,
                                SoundKind kind) override {
      played.push_back(file);
      return SoundDevice::Play(file, volume, loop, kind);
    }
    std::vector<std::string>& played;
  };

  void SetUp() override { Launch(); }
  void FillPorts(Ports& ports) override { ports.sound = std::make_unique<Recorder>(played); }

  template <class Player>
  static Player& Add(const std::string& name, const std::string& clip) {
    return Build<Player>(name,
                         [&](Component& made) { made.object().Add<AudioSource>().clip = clip; });
  }
  static AudioSource& SourceOf(const Component& player) {
    return player.object().Get<AudioSource>();
  }
  static VolumeControl& AddControls() {
    return Build<VolumeControl>("volumes", [](VolumeControl& made) {
      Object& panel = made.object();
      made.toggleMode = VolumeControl::ToggleMode::Alpha;
      made.soundSlider = panel.Add<Slider>();
      made.musicSlider = panel.Add<Slider>();
      for (auto* toggle : {&made.soundToggle, &made.musicToggle}) {
        *toggle = panel.Add<Toggle>();
        (*toggle)->image = panel.Add<Image>();
      }
    });
  }

  std::vector<std::string> played;
};

TEST_F(AudioTest, TheFirstSoundKeepsItsNameAndAMissingOnePlaysNothing) {
  const auto& first = Add<XUSound>("tap", "first");
  Add<XUSound>("tap", "second").object().Destroy();
  Step();
  XUSound::Play("tap");
  first.object().Destroy();
  Step();
  XUSound::Play("tap");
  EXPECT_THAT(played, ElementsAre("sounds/first.ogg"));
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("XUSound tap not found in scene!"));
}

TEST_F(AudioTest, VolumesAreClampedAppliedAndKept) {
  auto& sound = Add<XUSound>("tap", "tap");
  sound.localVolume = 0.5f;
  XUSound::SetVolume(1.7f);
  EXPECT_EQ(SourceOf(sound).volume(), 0.5f);
  XUMusic::SetVolume(-0.2f);

  Launch();
  EXPECT_EQ(XUSound::volume(), 1);
  EXPECT_EQ(SourceOf(Add<XUMusic>("music", "tune")).volume(), 0);
}

TEST_F(AudioTest, LoopsPauseResumeAndStopWithoutTheOneShots) {
  auto& loop = Add<XUSound>("wind", "wind");
  auto& shot = Add<XUSound>("tap", "tap");
  loop.PlayLoop();
  shot.PlayOneShot();
  XUSound::PauseAllLoops();
  EXPECT_FALSE(SourceOf(loop).IsPlaying());
  XUSound::UnpauseAllLoops();
  EXPECT_TRUE(SourceOf(loop).IsPlaying());
  XUSound::StopAllLoops();
  EXPECT_FALSE(SourceOf(loop).IsPlaying());
  EXPECT_TRUE(SourceOf(shot).IsPlaying());
}

TEST_F(AudioTest, TheSameTuneGoesOnUnbrokenAndAnotherReplacesIt) {
  const Ref<XUMusic> first = Add<XUMusic>("music", "tune");
  const Ref<XUMusic> same = Add<XUMusic>("music", "tune");
  first->Pause();
  first->Play();
  Step();
  EXPECT_FALSE(same);
  EXPECT_TRUE(SourceOf(*first).IsPlaying());

  const auto& other = Add<XUMusic>("music", "other");
  Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(XUMusic::Instance(), &other);
  EXPECT_THAT(played, ElementsAre("sounds/tune.ogg", "sounds/other.ogg"));
}

TEST_F(AudioTest, AToggleMutesAndRestoresAndFollowsItsSlider) {
  const VolumeControl& controls = AddControls();
  EXPECT_TRUE(controls.soundToggle->IsOn());
  EXPECT_EQ(controls.soundSlider->value(), 0.5f);

  controls.soundSlider->SetValue(0.8f);
  controls.soundToggle->SetOn(false);
  EXPECT_EQ(XUSound::volume(), 0);
  EXPECT_EQ(controls.soundToggle->image->colour.a, 0.5f);
  controls.soundToggle->SetOn(true);
  EXPECT_EQ(XUSound::volume(), 0.8f);

  controls.soundSlider->SetValue(0);
  EXPECT_FALSE(controls.soundToggle->IsOn());
  controls.soundSlider->SetValue(0.3f);
  EXPECT_TRUE(controls.soundToggle->IsOn());
  EXPECT_EQ(XUSound::volume(), 0.3f);
  EXPECT_EQ(XUMusic::volume(), 0.5f);
}

TEST_F(AudioTest, AVolumeMutedInAnEarlierRunStartsOffAndComesBackAtHalf) {
  XUMusic::SetVolume(0);
  const VolumeControl& controls = AddControls();
  EXPECT_FALSE(controls.musicToggle->IsOn());
  EXPECT_EQ(controls.musicToggle->image->colour.a, 1) << "only a change sets the opacity";
  controls.musicToggle->SetOn(true);
  EXPECT_EQ(XUMusic::volume(), 0.5f);
  EXPECT_EQ(controls.musicToggle->image->colour.a, 1);
  controls.musicToggle->SetOn(false);
  EXPECT_EQ(controls.musicToggle->image->colour.a, 0.5f);
}

TEST_F(AudioTest, ATapButtonSoundsOnceHoweverOftenItWasEnabled) {
  Add<XUSound>("tap", "tap");
  auto& button = AddObject().Add<CustomButton>();
  for (const bool enabled : {false, true, false, true}) button.SetEnabled(enabled);
  button.onClick.Raise();
  EXPECT_THAT(played, ElementsAre("sounds/tap.ogg"));
}

class WidgetsTest : public AppTest {
 public:
  WidgetsTest() { Launch(); }
};

TEST_F(WidgetsTest, AChainPlaysOneLinkAfterAnotherAndEndsDisabled) {
  auto& last = Build<ScaleAnimation>("last", [](ScaleAnimation& made) {
    made.NewScale = Vec2(9);
    made.TimeAnimation = 0;
  });
  auto& slide = Build<CanvasMoveAnimation>("slide", [&](CanvasMoveAnimation& made) {
    made.StartPosition = {-10, 0};
    made.TargetPosition = {30, 5};
    made.TimeForAnimation = 0.5f;
    made.NextAnimations = {last};
  });
  auto& grow = Build<ScaleAnimation>("grow", [&](ScaleAnimation& made) {
    made.IsStartAnimation = true;
    made.NewScale = Vec2(3);
    made.NextAnimations = {slide};
  });
  Wait(0.5f);
  EXPECT_NEAR(grow.object().transform.scale.x, 2, 0.05f);
  EXPECT_EQ(slide.object().transform.anchoredPosition, Vec2(-10, 0));
  Wait(0.75f);
  EXPECT_TRUE(!grow.IsEnabled() && slide.IsEnabled() && !last.IsEnabled());
  Wait(0.5f);
  EXPECT_EQ(slide.object().transform.anchoredPosition, Vec2(30, 5));
  EXPECT_EQ(last.object().transform.scale, Vec2(1));
  EXPECT_FALSE(slide.IsEnabled() || last.IsEnabled());
}

TEST_F(WidgetsTest, APingPongCutShortOnItsWayBackStillSwellsNextTime) {
  const auto& pulse = Build<PingPongScaleAnimation>("pulse", [](PingPongScaleAnimation& made) {
    made.IsStartAnimation = true;
    made.NewScale = Vec2(1.2f);
  });
  Wait(1.5f);
  pulse.object().SetActive(false);
  pulse.object().SetActive(true);
  Wait(1);
  EXPECT_NEAR(pulse.object().transform.scale.x, 1.2f, 0.01f);
  Wait(1.1f);
  EXPECT_NEAR(pulse.object().transform.scale.x, 1, 0.01f);
}

TEST_F(WidgetsTest, AMessageRisesFromItsNewParentAndFadesOut) {
  auto& message = AddObject().Add<InfluenceMessage>();
  message.canvasGroup = message.object().Add<CanvasGroup>();
  message.messageText = message.object().Add<Text>();
  Object& hall = AddObject("hall");
  message.Send("+3", hall);
  Wait(1);
  EXPECT_EQ(message.object().parent(), &hall);
  EXPECT_EQ(message.canvasGroup->alpha, 1);
  Wait(2);
  EXPECT_EQ(message.canvasGroup->alpha, 0);
  EXPECT_EQ(message.object().transform.scale, Vec2(1));
  EXPECT_THAT(message.object().LocalPosition().x, AllOf(Ge(50), Le(150)));
  EXPECT_THAT(message.object().LocalPosition().y, AllOf(Ge(130), Le(160)));
}

TEST_F(WidgetsTest, ABadgeShowsPositiveCountsOnly) {
  auto& badge = AddObject().Add<Indicator>();
  badge.SetNumber(1);  // Neither part is set yet.
  badge.backRT = badge.object();
  for (const auto& [number, scale] : {std::pair(0, 0), {4, 1}, {-3, 0}}) {
    badge.SetNumber(number);
    EXPECT_EQ(badge.backRT->transform.scale, Vec2(static_cast<float>(scale))) << number;
  }
}

TEST_F(WidgetsTest, OneObjectOfEachNameOutlivesItsScene) {
  settings.scenes = {
      {"scene", [](Object& root) { root.AddChild("lamp").Add<UndestroyableLight>(); }}};
  Launch();
  const Ref<Object> first = Scenes::Find("lamp");
  Scenes::Load("scene");
  Step(2);
  EXPECT_TRUE(first);
  EXPECT_EQ(Scenes::Find("lamp"), first.Get());
}

}  // namespace
}  // namespace yarl
