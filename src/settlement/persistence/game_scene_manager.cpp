/*
 * Brings the game scene from loading to play. The models are reloaded on creation and the time of
 * the previous visit on enabling, before `Init` chooses between the tutorial and play. A finished
 * tutorial either becomes the real game and is saved, or, where a save exists already, gives way
 * to the loading scene.
 */
#include "settlement/persistence/game_scene_manager.h"

#include "engine/scene/scenes.h"
#include "plugins/offers/interstitial_event_manager.h"
#include "screens/tutorial/tutorial_panel.h"
#include "screens/tutorial/tutorial_step.h"
#include "settlement/analyt_manager.h"
#include "settlement/economy/huts/decorative_hut_control.h"
#include "settlement/persistence/savable_object.h"
#include "settlement/persistence/save_manager.h"
#include "settlement/persistence/time_manager.h"

namespace yarl {
namespace {

using Kitwork::InterstitialManager::InterstitialEventManager;
using Kitwork::InterstitialManager::InterstitialTimerManager;

PerRun<Ref<GameSceneManager>> instance;

}  // namespace

GameSceneManager* GameSceneManager::Instance() { return Scenes::Remembered(*instance); }

void GameSceneManager::OnCreate() {
  *instance = *this;
  SaveManager::Instance().Reload();
}

void GameSceneManager::OnEnable() {
  TimeManager::LoadData();
  WhileEnabled(TutorialStep::tutorialCompleted->Subscribe([this] { SetTutorialCompleted(); }));
}

// The time of the visit is never stored without the state that goes with it.
void GameSceneManager::OnDisable() { SaveManager::Instance().WriteGame(); }

void GameSceneManager::Init() {
  if (SavableObject::IsTutorCompleted()) {
    StartPlay();
  } else {
    StartTutorial();
  }
}

void GameSceneManager::StartTutorial() {
  auto& completed = *TutorialStep::tutorialCompleted;
  WhileAlive(completed.Subscribe([this] { ShowObjects(); }));
  WhileAlive(completed.Subscribe(InterstitialEventManager::ShowInterstitial));
  TutorialPanelControl::Instance()->StartTutorial();
}

void GameSceneManager::StartPlay() {
  Start(DelayShowStartOffer());
  if (const auto tutorial = TutorialPanelControl::instance()) tutorial->DestroyTutorial();
  // Raised before `BeginVisit`, since from then on a save stores the present time, and the time
  // away must have been made up for by then.
  timeHasPassed->Raise(TimeManager::PassedTimeInSeconds());
  SaveManager::Instance().BeginVisit();
  ShowObjects();
  for (const auto& hut : hutControl) hut->SetHutInStart();
  AnnouncePlay();
}

void GameSceneManager::AnnouncePlay() {
  onInit->Raise();
  IsInit = true;
}

void GameSceneManager::SetTutorialCompleted() {
  // Asked before the tutorial is marked as completed, because marking it writes a key that
  // `IsHasSave` looks for, and a first tutorial would pass for a repeated one.
  if (SavableObject::IsHasSave()) {
    SavableObject::SetTutorCompleted(true);
    // The models hold the state of the repeated tutorial, so nothing is saved here; the mark makes
    // the next reload read the saved game.
    Scenes::Load(LOADING_SCENE_NAME);
  } else {
    AnnouncePlay();
    // `SaveProgress` does nothing until the tutorial counts as completed, and it stores the time
    // only after `BeginVisit`.
    SavableObject::SetTutorCompleted(true);
    SaveManager::Instance().BeginVisit();
    SaveManager::Instance().SaveProgress();
  }
  if (const auto tutorial = TutorialPanelControl::instance()) tutorial->FinishTutorial();
  AnalytManager::TutorualDone();
}

void GameSceneManager::ShowObjects() {
  for (const auto& hidden : objectsToShow) hidden->SetActive(true);
}

Routine GameSceneManager::DelayShowStartOffer() {
  InterstitialTimerManager::AddTime(TIME_TO_SHOW_START_OFFER);
  co_await RealSeconds(TIME_TO_SHOW_START_OFFER);
  InterstitialEventManager::ShowInterstitial();
  Log::Info("ShowInterstitial");
}

}  // namespace yarl
