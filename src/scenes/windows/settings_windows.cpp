/*
 * Builds the settings, no-connection and loading windows and, apart from these templates, a
 * no-connection message on a screen of its own. In the settings, two equal volume rows feed one
 * VolumeControl, which ties their toggles and sliders to the stored volumes. The first two windows
 * can be dismissed by the player, while the loading window is given no button, cross or dimming
 * that closes it.
 */
#include "scenes/windows/parts.h"
#include "scenes/windows/window_templates.h"
#include "screens/audio/volume_control.h"
#include "screens/audio/xu_sound.h"
#include "screens/flow/loading_scene.h"
#include "screens/tutorial/start_retutorial.h"
#include "screens/windows/settings/alert_view.h"
#include "screens/windows/settings/no_internet.h"
#include "screens/windows/settings/settings_panel.h"
#include "screens/windows/settings/terms_button.h"

namespace yarl {
namespace {

using namespace kit;

constexpr float kWidth = 580;
constexpr int kAlertOrder = 200;

/// `name` is also that of the word and of the icon.
std::pair<Ref<Toggle>, Ref<Slider>> AddVolume(Object& body, const std::string& name, float depth) {
  // One name serves throughout: "music" gives the card musicRow, the picture icons/music and the
  // slider musicVolume. Across the card's 580 lie the disc at 14 to 90, the word at 102 to 230 and
  // the slider at 240 to 556.
  Object& card = Panel(body, name + "Row", "ui/panel_light", Hanging(depth, {kWidth, 96})).object();
  Object& disc = Box(card, name, At(kLeft, {52, 0}, {76, 76}));
  kit::Picture(disc, "ui/round_button", Inside());
  auto& toggle = disc.Add<Toggle>();
  toggle.image = kit::Picture(disc, "icons/" + name, At(kCentre, {0, 1.5f}, {48, 48}));
  // Bound to the press and not to the value, which also changes when the slider reaches or leaves
  // 0 and switches the toggle.
  toggle.onPress.Subscribe([] { XUSound::Play("tap"); }).Detach();
  Caption(card, name, theme::kHeading, At(kLeft, {166, 0}, {128, 40})).style.horizontal =
      TextStyle::Align::start;
  return {toggle, KnobSlider(card, name + "Volume", At(kRight, {-182, 0}, {316, 60}))};
}

void AddVolumes(Object& body) {
  // VolumeControl uses its toggles, sliders and sprites at once in OnCreate, so all the fields
  // here must be filled before that runs.
  auto& volumes = body.Add<VolumeControl>();
  std::tie(volumes.musicToggle, volumes.musicSlider) = AddVolume(body, "music", 4);
  std::tie(volumes.soundToggle, volumes.soundSlider) = AddVolume(body, "sound", 108);
  volumes.toggleMode = VolumeControl::ToggleMode::SpriteSwap;
  volumes.musicOn = Pictures::Get("icons/music");
  volumes.musicOff = Pictures::Get("icons/music_off");
  volumes.soundOn = Pictures::Get("icons/sound");
  volumes.soundOff = Pictures::Get("icons/sound_off");
}

void AddTerms(Object& body, const std::string& key, Terms term, float x) {
  Object& plank = Plank(body, key, Paint::wood, Footer(284, x));
  Caption(plank, key, theme::kButtonLabel.Sized(22), OnPlank());
  plank.Add<CustomButton>();
  plank.Add<TermsButton>().term = term;
}

Object& MakeSettingsWindow(Object& canvas) {
  const Window<SettingsPanelControl, SettingsPanelView> window(canvas, "SettingsPanel", "settings",
                                                               {kWidth + 84, 480});
  AddVolumes(window.body);
  TextButton(window.body, "retutorial", "retutorial", Paint::gold,
             Hanging(222, {380, theme::kButtonHeight}))
      .object()
      .Add<StartRetutorial>();
  kit::Picture(window.body, "ui/separator", Hanging(294, {320, 16}));
  // Two planks of 284, centred at -148 and 148, fill the width of 580 from -290 to 290, with 12
  // between them.
  AddTerms(window.body, "privacy", Terms::PrivacyPolicy, -148);
  AddTerms(window.body, "terms", Terms::TermsOfUse, 148);
  window.AllowDismissal();
  return window.root;
}

Object& MakeNoConnectionWindow(Object& canvas) {
  const Window<NoInternetControl> window(canvas, "NoInternetPanel", "noConnectionTitle",
                                         {560, 400});
  kit::Picture(window.body, "icons/raven", Hanging(10, {100, 100}));
  Caption(window.body, "noConnection", theme::kBody, Hanging(120, {460, 100}));
  window.AllowDismissal();
  // Added after AllowDismissal, which assigns the list and would drop a button put there earlier.
  window.view.closeButtons.emplace_back(
      TextButton(window.body, "continue", "continue", Paint::green, Footer(240)));
  return window.root;
}

Object& MakeLoadingWindow(Object& canvas) {
  const Window<LoadingController> window(canvas, "LoadingPanel", "ourSettlement", {460, 260});
  Spin(kit::Picture(window.body, "icons/spinner", Hanging(12, {88, 88})).object(), 1.2f);
  Caption(window.body, "loading", theme::kHeading, Hanging(112, {360, 40}));
  return window.root;
}

}  // namespace

WindowTemplates SettingsWindows() {
  return {{typeid(SettingsPanelControl), MakeSettingsWindow},
          {typeid(NoInternetControl), MakeNoConnectionWindow},
          {typeid(LoadingController), MakeLoadingWindow}};
}

void AddAlert(Object& root) {
  Object& screen = kit::Screen(root, "alert", kAlertOrder);
  Object& message = Panel(screen, "message", "ui/bubble", At(kBottom, {0, 62}, {400, 80})).object();
  kit::Picture(message, "icons/raven", At(kLeft, {50, 2}, {52, 52}));
  Caption(message, "noConnectionTitle", theme::kHeading, Inside({84, 0, 24, 4}));
  message.Add<PopsIn>();
  message.SetActive(false);
  // The view sits on the screen and not on the message, so its own object stays active while the
  // message is hidden.
  screen.Add<AlertView>().WindowNoConnection = message;
}

}  // namespace yarl
