/*
 * Starts the plug-in once the configuration is parsed, then watches the game frame by frame and
 * raises events for what has changed. OnFrame compares the scene, time scale and orientation with
 * the values it last saw; ChangeAutoInterstitial links the resulting events to the bridge. In the
 * other direction, OnMessage hands the native side's messages to Messages::Dispatch. One instance,
 * kept in Instance, does this work, and while customCodeEnable is set its settings are taken anew
 * from the host at each frame.
 */
#include "plugins/events/zr_events.h"

#include <array>

#include "engine/scene/scenes.h"
#include "plugins/config/payment_gate.h"
#include "plugins/events/ad.h"
#include "plugins/events/logger.h"
#include "plugins/events/menu.h"
#include "plugins/events/messages.h"
#include "plugins/events/native_bridge.h"
#include "plugins/events/pause_controller.h"
#include "plugins/events/status_sequence.h"

namespace yarl::ZREvents {
namespace {

using ZRConfigsParser::ZRParseJsonConfig;

constexpr std::array<std::string_view, 1> PERMISSION_PAYMENT{"_ALL"};
constexpr std::array kEventKinds{"banner",  "interstitial", "video", "rewardedVideo",
                                 "sharing", "internet",     "policy"};

PerRun<UI::Menu> menu;
PerRun<StatusSequence> statusSequence;

// Looks at the top-level objects of the scene only; a marker further down the tree is not found.
bool SceneForbidsInterstitial() {
  return std::ranges::any_of(Scenes::Root().children(), [](const auto& object) {
    return object->name == "NoNewSceneInterstitial";
  });
}

}  // namespace

AutoInterstitialScene::List AutoInterstitialScene::UpdateList(List list, bool fromInspector) {
  // A list that exists is final at run time. From the inspector its entries are marked anew: if
  // the project names only A, a list of A and B ends with B skipped and A not.
  if (list && !fromInspector) return list;
  if (!list) list = std::make_shared<List::element_type>();
  const auto& names = ZRConfigsParser::ZRProjectInfoInside::values->autoInterstitialScenes;
  if (!names) return list;
  if (fromInspector) {
    for (auto& scene : *list) scene.skip = std::ranges::count(*names, scene.name) == 0;
  } else {
    for (const std::string& sceneName : *names) list->push_back({sceneName});
  }
  return list;
}

Subscription ZREvents::isInitPlugin(std::function<void()> callback) {
  // After the start the callback runs here and the subscription returned is an empty one; before
  // it, the caller has to keep the subscription for the callback to come.
  if (!*isInit) return EndInit->Subscribe(std::move(callback));
  callback();
  return {};
}

void ZREvents::onInterstitialFailedStatic() {
  // Can be called before the plug-in has started, in which case the failure is dropped.
  if (*Instance) Messages::onInterstitialFailed();
}

void ZREvents::Trace(std::string_view line) {
  if (*Instance && (*Instance)->DebugMode) zrLogger.Log(line);
}

void ZREvents::DrawDebugMenu(Gui& gui) { menu->Show(gui); }

void ZREvents::CloseDebugMenu() {
  DebugMenu = false;
  menu->Reset();
}

bool ZREvents::isShowStartPopup() { return *Instance && statusSequence->isShowStartPopup(); }
bool ZREvents::isShowExitPopup() { return statusSequence->isShowExitPopup(); }

void ZREvents::SetStatusInside(std::vector<std::string> statuses, bool isProcess) {
  // The waits run on this object, which is kept across scenes, so a scene change does not cut the
  // sequence off.
  statusSequence->SetStatusInside(*this, std::move(statuses), isProcess);
}

void ZREvents::OnCreate() {
  ZRParseJsonConfig::CreateIfMissing();
  // Holds a Ref instead of a bare pointer, since the object may be gone by the time the parsing
  // ends.
  ZRParseJsonConfig::isParseEnd([self = Ref(*this)] {
    if (self) self->LoadPlugin();
  });
}

void ZREvents::OnFrame() {
  // Nothing is watched before LoadPlugin has made this object the instance.
  if (Instance->Get() != this) return;
  if (*customCodeEnable) {
    TakeHostSettings();
    if (DebugMode) NativeBridge::SetDebugMode(true);
  }
  // The scene is handled here rather than in the loaded event. The flag starts out true, so the
  // scene in which the plug-in starts is handled as well.
  if (std::exchange(sceneLoaded_, false)) SetNewLevel();
  if (Time::Scale() != currentTimescale_) ProcessTimescale();
  const ScreenOrientation orientation = Screen::Orientation();
  if (std::exchange(CurrentOrientation_, orientation) != orientation)
    OrientationChangeEvent->Raise();
}

void ZREvents::OnGui(Gui& gui) {
  if (DebugMenu && !*customCodeEnable) DrawDebugMenu(gui);
}

bool ZREvents::OnMessage(std::string_view method, std::string_view text) {
  // A duplicate on its way out bears the same name.
  return !object().IsDoomed() && Messages::Dispatch(method, text);
}

void ZREvents::LoadPlugin() {
  // A second instance, or a build without the permission, destroys itself before it has subscribed
  // to anything or touched the bridge.
  if (*Instance || !ZRConfigsParser::IsPaymentPermitted(PERMISSION_PAYMENT))
    return object().Destroy();
  *Instance = this;
  object().KeepAcrossScenes();
  *currentReceiverName = object().name = "ZREvents";
  if (*customCodeEnable) TakeHostSettings();
  // Needed even after TakeHostSettings, which links the events only when the flag changes: a flag
  // that is true from the outset would otherwise never be acted on.
  ChangeAutoInterstitial();
  if (AutoInterstitial)
    autoInterstitialScenes = AutoInterstitialScene::UpdateList(autoInterstitialScenes, false);
  if (AutoPause) PauseController::Init();
  WhileAlive(Scenes::OnLoaded().Subscribe([this](const std::string&) { OnSceneLoaded(); }));
  // Listens before the native side is given its receiver, so that an early loaded message is not
  // missed.
  statusSequence->ListenForInterstitial();
  RegisterWithNativeSide();
  *isInit = true;
  // The flag is already set, so a listener that calls isInitPlugin from here gets its callback at
  // once instead of waiting for an event that has passed.
  EndInit->Raise();
}

void ZREvents::RegisterWithNativeSide() const {
  NativeBridge::SetDebugMode(DebugMode);
  if (*Ad::enableCrossRequired) NativeBridge::EnableCross(*currentReceiverName);
  for (const char* kind : kEventKinds) NativeBridge::AddAdListener(*currentReceiverName, kind);
}

void ZREvents::TakeHostSettings() {
  DebugMode = *ccDebugMode;
  DebugMenu = *ccDebugMenu;
  HandleController = *ccHandleController;
  CrossAd = *ccCrossAd;
  AdAtStart = *ccAdAtStart;
  StartScreenOpacity = *ccStartScreenOpacity;
  InterstitialDelay = *ccInterstitialDelay;
  AutoPause = *ccAutoPause;
  autoInterstitialScenes = *ccAutoInterstitialScenes;
  // Runs at each frame under the host's settings, so the events are linked anew only when the flag
  // differs from its last value.
  if (std::exchange(AutoInterstitial, *ccAutoInterstitial) != *ccAutoInterstitial)
    ChangeAutoInterstitial();
}

void ZREvents::ChangeAutoInterstitial() {
  // Drops the old links first, so that a repeated call does not forward an event twice.
  forwards_.clear();
  if (!AutoInterstitial) return;
  forwards_.push_back(NewSceneEvent->Subscribe(NativeBridge::NewSceneEvent));
  forwards_.push_back(PauseEvent->Subscribe(NativeBridge::PauseSceneEvent));
  forwards_.push_back(ResumeEvent->Subscribe(NativeBridge::ResumeSceneEvent));
  forwards_.push_back(ApplicationInactiveEvent->Subscribe(NativeBridge::ApplicationInactiveEvent));
  forwards_.push_back(OrientationChangeEvent->Subscribe(NativeBridge::OrientationChangeEvent));
}

void ZREvents::OnSceneLoaded() {
  sceneLoaded_ = true;
  // An interstitial still covers the game, and the new scene may set the time running again.
  if (*PauseController::needToPause) Start(PauseController::SetPauseIfNecessery());
}

void ZREvents::SetNewLevel() {
  const std::string newLevel = Scenes::ActiveName();
  // Loading the same scene again counts as no change and raises nothing.
  if (newLevel == currentLevel_) return;
  // Asked before currentLevel_ is overwritten, because the answer depends on the scene being left.
  const bool allowed = AllowsInterstitialIn(newLevel);
  currentLevel_ = newLevel;
  if (allowed && AutoInterstitial) NewSceneEvent->Raise();
}

bool ZREvents::AllowsInterstitialIn(const std::string& newLevel) const {
  // The first scene of a run gets no interstitial, nor does the one that follows
  // "SceneCustomCode".
  const bool justLaunched = currentLevel_.empty() || currentLevel_ == "SceneCustomCode";
  if (justLaunched || SceneForbidsInterstitial()) return false;
  const auto allows = [&](const auto& scene) { return scene.name == newLevel && !scene.skip; };
  return !autoInterstitialScenes || std::ranges::any_of(*autoInterstitialScenes, allows);
}

void ZREvents::ProcessTimescale() {
  const float previous = std::exchange(currentTimescale_, Time::Scale());
  // Only the steps to and from 0 count: 1 to 0 is a pause, 0 to 0.5 a resume, and 1 to 0.5 raises
  // nothing.
  if (currentTimescale_ == 0) {
    PauseEvent->Raise();
  } else if (previous == 0) {
    ResumeEvent->Raise();
  }
}

}  // namespace yarl::ZREvents
