#include "pace/chronicle.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "pace/wishes.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/huts/decorative_hut_control.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "settlement/neighbours/settlement_control.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl {
namespace {

constexpr float kHour = 3600;

std::string Clock(float time) {
  const int seconds = static_cast<int>(time);
  return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Describe(PaceReport::Wait wait) {
  return fmt::format("{:.0f} s, from {}", wait.seconds, Clock(wait.from));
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
  for (const Raid& raid : raids) outcomes += raid.won ? '+' : '-';
  return text + fmt::format(
                    "\nlongest wait in the first hour: {}\nlongest wait of all: {}\n"
                    "raids: {} won, {} lost  {}\nlongest fight: {:.0f} s\n"
                    "influence: {:.0f} earned, {:.0f} left\nstores hold: {:.1f} to {:.1f} h\n",
                    Describe(longestEarlyWait), Describe(longestWait), RaidsWon(),
                    std::ssize(raids) - RaidsWon(), outcomes, LongestFight(), influenceEarned,
                    influenceLeft, shortestStore / kHour, longestStore / kHour);
}

Chronicle::Chronicle() {
  const auto watch = [this](auto& event, auto listener) {
    subscriptions_.push_back(event->Subscribe(listener));
  };
  watch(DecorativeHutControl::hutBuilt, [this] { NoteHuts(); });
  watch(DecorativeHutControl::hutUpgraded, [this] { NoteDeed(); });
  watch(RedsSettlementControl::missionCompleted, [this] { NoteMissions(); });
  watch(AttackManager::attackStateChanged, [this](bool begins) { NoteFight(begins); });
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
  if (wait.from < kHour) report_.longestEarlyWait = report_.longestWait;
  lastDeed_ = Now();
}

void Chronicle::NoteHuts() {
  NoteDeed();
  for (const HutName hut : kHuts) {
    if (HutModelsDictionary::GetBuildStatus(hut) && built_.insert(hut).second) {
      Note(ObjectKeys::GetHutString(hut) + " built");
    }
  }
  if (built_.size() == kHuts.size()) report_.allHutsBuilt = Now();
}

void Chronicle::NoteMissions() {
  NoteDeed();
  for (const SettlementName name : redsSettlements) {
    const int done = SettlementModelsDictionary::GetRedsSettlementCompletedMissions(name);
    if (std::exchange(handedIn_[name], done) != done) {
      Note(fmt::format("{} mission {}", ObjectKeys::GetSettlString(name), done));
    }
  }
}

void Chronicle::NoteFight(bool begins) {
  if (begins) {
    fightBegan_ = ToSeconds(Time::Now(Timeline::game));
    report_.raids.emplace_back();
  } else {
    report_.raids.back().seconds = ToSeconds(Time::Now(Timeline::game)) - fightBegan_;
    lastRaidLost_ = !report_.raids.back().won;
  }
}

void Chronicle::NoteStock(ResourceName resource, float amount) {
  if (resource != ResourceName::influence) return;
  report_.influenceEarned += std::max(amount - std::exchange(report_.influenceLeft, amount), 0.f);
}

}  // namespace yarl
