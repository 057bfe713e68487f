/*
 * Keeps the record of a campaign and turns it into text. The Chronicle subscribes to the game's
 * events as it is constructed, and the listeners write into report_ as they fire; Close adds the
 * last wait and the stores, then hands back a copy. Builds, upgrades and missions all pass through
 * NoteDeed, which measures waits from the shared lastDeed_. A raid is added when it begins, and
 * the later events of the fight fill in the last one of the list.
 */
#include "pace/chronicle.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "pace/wishes.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/huts/decorative_hut_control.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/settlement_control.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl {
namespace {

namespace Huts = HutModelsDictionary;

constexpr float kHour = 3600;

/// 0 while it is not built.
int DefenceLevel(HutName hut) {
  return Huts::GetBuildStatus(hut) ? Huts::GetSecurityLevel(hut) : 0;
}

// Fractions are cut off and hours are not padded: 3725.9 gives 1:02:05.
std::string Clock(float time) {
  const int seconds = static_cast<int>(time);
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Describe(PaceReport::Wait wait) {
  return fmt::format("{:.0f} s, from {}", wait.seconds, Clock(wait.from));
}

std::string Describe(PaceReport::Side side) {
  // A side whose full health is 0 gets no share, which avoids a division by zero. Health below
  // zero is raised to zero in the share alone: -3 of 120 prints as "-3 of 120 (0 %)".
  const std::string share =
      side.full > 0 ? fmt::format(" ({:.0f} %)", 100 * std::max(side.left, 0.f) / side.full) : "";
  return fmt::format("{:g} of {:g}{}", side.left, side.full, share);
}

std::string Describe(const PaceReport::Raid& raid) {
  const auto [output, capacity, tower, stockade] = raid.levels;
  return fmt::format("{}  {}  hall {}/{}, tower {}, stockade {}: stockade {}, raiders {}",
                     Clock(raid.began), raid.won ? "won " : "lost", output, capacity, tower,
                     stockade, Describe(raid.stockade), Describe(raid.raiders));
}

}  // namespace

int PaceReport::RaidsWon() const {
  return static_cast<int>(std::ranges::count(raids, true, &Raid::won));
}

float PaceReport::LongestFight() const {
  return raids.empty() ? 0 : std::ranges::max(raids, {}, &Raid::seconds).seconds;
}

std::string PaceReport::ToText() const {
  std::string text;
  for (const auto& [time, name] : milestones) text += fmt::format("{}  {}\n", Clock(time), name);
  std::string outcomes;
  // One sign for each raid, in order, such as "++-". A raid still going on counts as lost, since
  // won is set when it is reflected.
  for (const Raid& raid : raids) outcomes += raid.won ? '+' : '-';
  text += "\nraids (levels at the start, health left at the end):\n";
  for (const Raid& raid : raids) text += Describe(raid) + "\n";
  return text + fmt::format(
                    "\nlongest wait in the first hour: {}\nlongest wait of all: {}\n"
                    "raids: {} won, {} lost  {}\nlongest fight: {:.0f} s\n"
                    "influence: {:.0f} earned, {:.0f} left\nstores hold: {:.1f} to {:.1f} h\n",
                    Describe(longestEarlyWait), Describe(longestWait), RaidsWon(),
                    std::ssize(raids) - RaidsWon(), outcomes, LongestFight(), influenceEarned,
                    influenceLeft, shortestStore / kHour, longestStore / kHour);
}

Chronicle::Chronicle() {
  // The listeners capture this, so the Chronicle must stay in its place while they are subscribed.
  const auto watch = [this](auto& event, auto listener) {
    subscriptions_.push_back(event->Subscribe(listener));
  };
  watch(DecorativeHutControl::hutBuilt, [this] { NoteHuts(); });
  watch(DecorativeHutControl::hutUpgraded, [this] { NoteDeed(); });
  watch(RedsSettlementControl::missionCompleted, [this] { NoteMissions(); });
  watch(AttackManager::attackStateChanged, [this](bool begins) { NoteFight(begins); });
  // Needs a raid already begun, and has to come before the end of that raid, when NoteFight reads
  // won.
  watch(AttackManager::attackReflected, [this](int) { report_.raids.back().won = true; });
  watch(ResourceControl::resourceNumberChanged,
        [this](ResourceName resource, float amount) { NoteStock(resource, amount); });
}

float Chronicle::Now() { return Time::RealSinceStartup(); }

void Chronicle::NoteTutorialOver() {
  report_.tutorialOver = Now();
  Note("tutorial over");
}

void Chronicle::NoteFinish() {
  report_.finished = Now();
  Note("all five neighbours in the union");
}

PaceReport Chronicle::Close() {
  NoteDeed();
  const auto [shortest, longest] = std::ranges::minmax(kWorkshops, {}, &StoreSeconds);
  report_.shortestStore = StoreSeconds(shortest);
  report_.longestStore = StoreSeconds(longest);
  return report_;
}

void Chronicle::Note(std::string milestone) {
  report_.milestones.push_back({Now(), std::move(milestone)});
}

void Chronicle::NoteDeed() {
  const PaceReport::Wait wait{lastDeed_, Now() - lastDeed_};
  if (wait.seconds > report_.longestWait.seconds) report_.longestWait = wait;
  // Deeds come in order of time, so while a wait starts before 3600 the earlier ones did too, and
  // the longest so far is also the longest early one. A wait from 3500 to 3900 still counts as
  // early; the next, from 3900, does not.
  if (wait.from < kHour) report_.longestEarlyWait = report_.longestWait;
  lastDeed_ = Now();
}

void Chronicle::NoteHuts() {
  NoteDeed();
  for (const HutName hut : kHuts) {
    // The event does not say which hut it was, so all are looked at. The insertion succeeds once
    // for each hut, which keeps a milestone from repeating.
    if (Huts::GetBuildStatus(hut) && built_.insert(hut).second) {
      Note(ObjectKeys::GetHutString(hut) + " built");
    }
  }
  if (built_.size() == kHuts.size()) report_.allHutsBuilt = Now();
}

void Chronicle::NoteMissions() {
  NoteDeed();
  for (const SettlementName name : redsSettlements) {
    const int done = SettlementModelsDictionary::GetRedsSettlementCompletedMissions(name);
    // Stores the new count and compares the old one with it: going from 2 to 3 notes "mission 3",
    // and no change notes nothing. A neighbour not seen before starts from 0.
    if (std::exchange(handedIn_[name], done) != done) {
      Note(fmt::format("{} mission {}", ObjectKeys::GetSettlString(name), done));
    }
  }
}

void Chronicle::NoteFight(bool begins) {
  const RedsManager* raiders = Scenes::FindFirst<RedsManager>();
  const SettlementManager* settlement = Scenes::FindFirst<SettlementManager>();
  if (begins) {
    // On the game's timeline, unlike began, which is in real time; the two must not be subtracted
    // from each other.
    fightBegan_ = ToSeconds(Time::Now(Timeline::game));
    PaceReport::Raid& raid = report_.raids.emplace_back();
    raid.began = Now();
    raid.levels = {Huts::GetRateLevel(HutName::yarlHut), Huts::GetCapacityLevel(HutName::yarlHut),
                   DefenceLevel(HutName::tower), DefenceLevel(HutName::stockade)};
    // The armies are raised just after this, from the same levels.
    if (raiders) raid.raiders.full = raiders->maxHealth();
    if (settlement) raid.stockade.full = settlement->maxHealth();
  } else {
    PaceReport::Raid& raid = report_.raids.back();
    raid.seconds = ToSeconds(Time::Now(Timeline::game)) - fightBegan_;
    if (raiders) raid.raiders.left = raiders->currentHealth();
    if (settlement) raid.stockade.left = settlement->currentHealth();
    lastRaidLost_ = !raid.won;
  }
}

void Chronicle::NoteStock(ResourceName resource, float amount) {
  if (resource != ResourceName::influence) return;
  // The exchange stores the new amount and yields the old. A rise from 30 to 50 earns 20, a fall
  // to 10 earns nothing, and the first amount reported counts in full, from 0.
  report_.influenceEarned += std::max(amount - std::exchange(report_.influenceLeft, amount), 0.f);
}

}  // namespace yarl
