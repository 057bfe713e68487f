/*
 * Runs raids as a loop of two routines and a window. The first routine waits and rolls until a
 * raid comes up, then hands over to the second, which trades shots between the two armies, puts
 * the other windows away and opens a defeat or victory window. When that window hides, the panels
 * come back and the waiting starts again. The tuning values and both counters are shared by the
 * whole run, while the routines and subscriptions belong to the component.
 */
#include "settlement/neighbours/raids/attack_manager.h"

#include <algorithm>
#include <array>

#include "engine/core/numbers.h"
#include "engine/core/random.h"
#include "engine/storage/stores.h"
#include "screens/windows/popup_manager.h"
#include "screens/windows/raids/raid_result.h"
#include "settlement/economy/huts/decorative_hut_control.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/persistence/savable_object.h"

namespace yarl {
namespace {

constexpr std::string_view kAttacksKey = "attacksCount";
constexpr std::string_view kReflectedAttacksKey = "reflectedAttacksCount";

constexpr float kPreludeSeconds = 3;
constexpr float kShotSeconds = 0.5f;

/// What raiders take from, in the order of the rolls.
constexpr std::array _currentFailPrice{ResourceName::fish,    ResourceName::iron,
                                       ResourceName::leather, ResourceName::meat,
                                       ResourceName::stone,   ResourceName::wood};

bool IsWorthRaiding() { return HutModelsDictionary::GetBuildStatus(HutName::leatherHut); }

}  // namespace

void AttackManager::SaveData() {
  FileStore::SetInt(kAttacksKey, *attacksCount);
  FileStore::SetInt(kReflectedAttacksKey, *reflectedAttacksCount);
}

void AttackManager::LoadData() {
  *attacksCount = SavableObject::ReadCount(kAttacksKey, DEFAULT_ATTACKSCOUNT);
  *reflectedAttacksCount =
      SavableObject::ReadCount(kReflectedAttacksKey, DEFAULT_REFLECTEDATTACKSCOUNT);
}

// One key is enough to ask for, as `SaveData()` writes both counters together.
bool AttackManager::HasSavedData() { return FileStore::HasInt(kAttacksKey); }

void AttackManager::DeleteData() {
  *attacksCount = DEFAULT_ATTACKSCOUNT;
  *reflectedAttacksCount = DEFAULT_REFLECTEDATTACKSCOUNT;
  // The defaults are written over the old counters, so the keys stay in the store.
  SaveData();
}

bool AttackManager::isAttackGenerated() {
  // The roll is 0 to 100, as the bound of 101 is excluded. A probability of 25 with coefficient 1
  // wins on 0 to 24, which is 25 chances in 101. The comparison is strict, so a coefficient of 0
  // never starts a raid, even on a roll of 0.
  return *attackProbability * *coefAttackProb >
         static_cast<float>(Random::Range(0, MAX_PERCENTAGE));
}

ResourceAmounts AttackManager::failPrice() {
  ResourceAmounts loss;
  for (const ResourceName resource : _currentFailPrice) {
    // Each resource gets its own draw, 10 to 29 percent by default. A stock of 200 with a draw of
    // 15 loses 30, while a stock of 1 rounds down to a loss of 0.
    const float share = static_cast<float>(Random::Range(*minPercentage, *maxPercentage)) / 100;
    loss.Add(resource, RoundHalfEven(ResourceControl::GetResourceNumber(resource) * share));
  }
  return loss;
}

ResourceAmounts AttackManager::successPrice() {
  const auto level = static_cast<float>(HutModelsDictionary::GetRateLevel(HutName::yarlHut));
  return {{ResourceName::influence, *receivedInfluenceCoeff * level}};
}

bool AttackManager::isPriceZero(const ResourceAmounts& failPriceValue) {
  // An empty list counts as zero too.
  return std::ranges::all_of(failPriceValue,
                             [](const auto& entry) { return Approximately(entry.amount, 0); });
}

void AttackManager::StartGeneration() {
  // Ending the old wait first keeps a second call from leaving two cooldowns running side by side.
  StopGeneration();
  generatingCor_ = Start(AttackGeneration());
}

void AttackManager::StartFighting() {
  // `AttackGeneration()` calls this as its last step, so stopping that routine from inside it
  // skips nothing. A call during a fight leaves the fight as it is.
  StopGeneration();
  if (!fightingCor_.IsRunning()) fightingCor_ = Start(Fighting());
}

void AttackManager::ShowHidePanels(bool show) {
  for (const std::type_index type : hidingPopups) {
    // The windows keep their own visible state and only their scale changes. A type with no loaded
    // window is passed over.
    PopupControlBase* window = PopupManagerSpace::PopupManager::FindLoaded(type);
    // One that was hidden while it was shrunk needs its size back as well.
    if (window && (show || window->isVisible()))
      window->object().transform.scale = Vec2(show ? 1 : 0);
  }
}

void AttackManager::OnEnable() {
  if (fightingCor_.IsRunning() || resultWindow_) return;  // The end of that raid starts the next.
  if (IsWorthRaiding()) return StartGeneration();
  hutBuilt_ = DecorativeHutControl::hutBuilt->Subscribe([this] { StartGenerationHandler(); });
}

void AttackManager::OnDisable() {
  // The subscription to a result window is left in place, so closing that window still brings the
  // panels back.
  StopGeneration();
  hutBuilt_.End();
}

void AttackManager::StartGenerationHandler() {
  // The event can come for some other hut, so the handler goes on listening until the leather hut
  // stands.
  if (!IsWorthRaiding()) return;
  StartGeneration();
  hutBuilt_.End();
}

Routine AttackManager::AttackGeneration() {
  do {
    // The wait comes before the roll, so no raid can start at once. The cooldown is read anew on
    // each pass. With the defaults a raid takes about four rolls, or two minutes, on average.
    co_await Seconds(*attackCooldown);
  } while (!isAttackGenerated());
  // Counted before the fight, so a raid that is cut short still counts, and a direct call of
  // `StartFighting()` does not.
  ++*attacksCount;
  StartFighting();
}

Routine AttackManager::Fighting() {
  attackStateChanged->Raise(true);
  // Both damages are fixed here for the whole fight; a hut upgraded meanwhile does not change
  // them.
  const float redsDamage = reds->CreateArmy();
  const float settlementDamage = settlement->CreateArmy();
  co_await RealSeconds(kPreludeSeconds);

  bool redsAlive = true;
  int shotsCounter = 0;
  // An exchange is one shot from each side and lasts a second. Take raiders with 100 health and 20
  // damage against 50 health and 25 damage: the settlement goes 30, 10, -10 and the raiders 75,
  // 50, 25, so the third exchange ends it in defeat. The settlement's shot is fired even in the
  // exchange in which it falls.
  for (bool goesOn = true; goesOn;) {
    const float redsHealth = reds->currentHealth();
    const float settlementHealth = settlement->currentHealth();
    const bool settlementAlive = settlement->GetShot(redsDamage);
    co_await Seconds(kShotSeconds);
    redsAlive = reds->GetShot(settlementDamage);
    ++shotsCounter;
    co_await Seconds(kShotSeconds);
    // Two sides that cannot hurt each other would shoot for ever.
    const bool hurt =
        reds->currentHealth() < redsHealth || settlement->currentHealth() < settlementHealth;
    goesOn = redsAlive && settlementAlive && hurt;
  }
  // The map may have opened in this very frame, and a result has no place over it.
  while (Time::Scale() == 0) co_await NextFrame();

  reds->DestroyArmy();
  settlement->DestroyArmy();
  ShowHidePanels(false);
  // Only the raiders' state decides. If both sides fall in the same exchange it is a victory, and
  // a fight that stops because nobody is hurt is a defeat.
  if (redsAlive) {
    ShowDefeat();
  } else {
    ShowVictory(shotsCounter);
  }
  attackStateChanged->Raise(false);
}

void AttackManager::ShowDefeat() {
  const ResourceAmounts loss = failPrice();
  // Tested on the rounded amounts, so a stock too small to yield a loss brings the mercy gift as
  // well.
  const bool robbed = !isPriceZero(loss);
  const Ref window = FailPopupControl::Instance();
  if (window) window->ShowPanel(robbed ? loss : *mercyPrice, robbed);
  AwaitAnswer(window.Get());
}

void AttackManager::ShowVictory(int exchanges) {
  ++*reflectedAttacksCount;
  attackReflected->Raise(exchanges);
  const Ref window = SuccessPopupControl::Instance();
  if (window) window->ShowPanel(successPrice());
  AwaitAnswer(window.Get());
}

/// Listens to the very copy that is shown, which hides itself even when it is destroyed.
void AttackManager::AwaitAnswer(PopupControlBase* window) {
  // With no window to wait for, the raid is treated as already answered; otherwise the panels
  // would stay shrunk and no new cooldown would start.
  if (!window) return Instance_OnVisibilityChanged(false);
  resultWindow_ = window->onVisibilityChanged.Subscribe(
      [this](bool isVisible) { Instance_OnVisibilityChanged(isVisible); });
}

void AttackManager::Instance_OnVisibilityChanged(bool isVisible) {
  if (isVisible) return;
  // Ended first, so that a further hide of the same window cannot restart the cooldown.
  resultWindow_.End();
  ShowHidePanels(true);
  if (IsLive()) StartGeneration();
}

}  // namespace yarl
