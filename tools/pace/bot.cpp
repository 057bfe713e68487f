/*
 * Plays a campaign by touches at a human's pace, while a Chronicle listens to the game and keeps
 * the report. After the tutorial the play goes in rounds: collect from the workshops, run the
 * errands that NextErrand picks, then visit the neighbours that call. Taps on the way go through
 * Press, and so through Reach, which waits and closes popups first. A press that cannot be made
 * answers false, and the play goes on without it.
 */
#include "pace/bot.h"

#include <algorithm>
#include <stdexcept>

#include "pace/wishes.h"
#include "playtest/driver.h"
#include "playtest/tutorial_arrow.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl {
namespace {

using ObjectKeys::GetHutString;
using ObjectKeys::GetResString;

// A human's pace, in seconds.
constexpr float kBetweenTaps = 0.7f;
constexpr float kBetweenRounds = 20;
constexpr float kToReadATutorialHint = 4;
constexpr float kToReadASpeech = 8;
constexpr float kLongestCampaign = 6 * 3600;

// Bounds the round even when the taps of an errand fail and NextErrand offers the same one again.
constexpr int kErrandsInARound = 5;

/// What comes up unasked, front to back.
constexpr std::array kInterruptions{"AdInterstitial/close", "OfferWindow/close",
                                    "SuccessPopup/continue", "FailPopup/continue"};
constexpr std::array kWaysHome{"BuildPanel/close", "InfoPanel/close", "MarketPanel/close",
                               "DiplomacyPanel/close", "region/close"};

const RedsSettlementModel& Neighbour(SettlementName name) {
  return SettlementModelsDictionary::GetRedsSettlementModel(name);
}

bool IsWorthAVisit(SettlementName name) {
  const RedsSettlementModel& neighbour = Neighbour(name);
  return neighbour.HasNotifications() || (neighbour.IsTrustReachedMax() && !neighbour.IsOurs());
}

/// The hands. A raid may cut in on any tap; what is then left undone waits for the next round.
class Bot {
 public:
  explicit Bot(Driver& game) : game_(game) {}

  PaceReport Play() {
    FollowTutorial();
    // The time is looked at between rounds, so a round begun just before the limit is played to
    // its end.
    while (Chronicle::Now() < kLongestCampaign && !SettlementModelsDictionary::IsAllOurs()) {
      game_.Wait(kBetweenRounds);
      PlayRound();
    }
    game_.Wait(kToReadASpeech);
    if (game_.CanTap("FinishPanel/close")) chronicle_.NoteFinish();
    return chronicle_.Close();
  }

 private:
  void FollowTutorial() {
    game_.WaitForGame();
    if (!IsTutorialRunning()) throw std::runtime_error("the profile is not a new one");
    do game_.Wait(kToReadATutorialHint);
    while (game_.Follow(1) > 0);
    chronicle_.NoteTutorialOver();
    game_.Wait(kBetweenTaps);
    game_.Pinch(0.3f);
  }

  void PlayRound() {
    Collect();
    for (int done = 0; done < kErrandsInARound && !IsMapCalling(); ++done) {
      const auto errand = NextErrand(chronicle_.LastRaidLost());
      if (!errand) break;
      Run(*errand);
    }
    if (IsMapCalling()) VisitNeighbours();
  }

  static bool IsMapCalling() { return std::ranges::any_of(redsSettlements, IsWorthAVisit); }

  void Collect() {
    for (const HutName hut : kWorkshops) {
      // A press with nothing to pick up fails quietly, but still costs the 0.7 s that Reach waits.
      if (HutModelsDictionary::GetBuildStatus(hut)) Press(GetHutString(hut) + "/pickUp");
    }
  }

  void Run(const Errand& errand) {
    // Trades go first, so that what they bring in is there for the purchase. The market is closed
    // again before the next step, which starts from the settlement.
    if (!errand.trades.empty() && Press("hud/market")) {
      for (const Trade& trade : errand.trades) Make(trade);
      GoHome();
    }
    if (errand.invitations > 0 && Press("yarlHut/info")) {
      for (int sent = 0; sent < errand.invitations; ++sent) Press("InfoPanel/invite");
      GoHome();
    }
    if (errand.purchase) Make(*errand.purchase);
  }

  void Make(const Trade& trade) {
    if (!Press("MarketPanel/" + GetResString(trade.give))) return;
    if (!Press("MarketPanel/" + GetResString(trade.get)) || !Reach("MarketPanel/amount")) return;
    // The slider takes a share of the stock: 50 given out of 200 is 0.25. The larger of the two
    // divides, so if the stock has fallen to 40 the share is 1 and not 1.25.
    const float stock = std::max(ResourceControl::GetResourceNumber(trade.give), trade.given);
    game_.Slide("MarketPanel/amount", trade.given / stock);
    Press("MarketPanel/exchange");
  }

  void Make(Purchase purchase) {
    const std::string hut = GetHutString(purchase.hut);
    if (purchase.line == UpgradeType::none) {
      if (Press(hut + "/build")) Press("BuildPanel/buy");
    } else if (Press(hut + "/info")) {
      Press("InfoPanel/" + ObjectKeys::GetUpgradeString(purchase.line) + "/buy");
    }
    GoHome();
  }

  void VisitNeighbours() {
    if (!Press("hud/map")) return;
    for (const SettlementName name : redsSettlements) {
      if (IsWorthAVisit(name)) Visit(name);
    }
    // Once all have joined, the campaign is over and Play looks for the finish panel next, so no
    // way home is tapped here.
    if (!SettlementModelsDictionary::IsAllOurs()) GoHome();
  }

  void Visit(SettlementName name) {
    if (!Press("region/" + ObjectKeys::GetSettlString(name))) return;
    Press("DiplomacyPanel/take");
    game_.Wait(kToReadASpeech);
    if (!Press("DiplomacyPanel/union")) Press("DiplomacyPanel/close");
  }

  void GoHome() {
    // Called for its wait and its clearing of popups. The answer is not used, since the panels are
    // still to be closed.
    Reach("hud/map");
    for (const char* way : kWaysHome) {
      if (game_.CanTap(way)) Press(way);
    }
  }

  bool Press(std::string_view path) {
    if (!Reach(path)) return false;
    game_.Tap(path);
    return true;
  }

  /// Takes a moment, clears away whatever has come up, and answers whether the path can be tapped.
  bool Reach(std::string_view path) {
    const auto isUp = [this](const char* button) { return game_.CanTap(button); };
    // Each pass waits 0.7 s, then looks. With an offer window and a failure popup in the way, it
    // closes the offer, waits, closes the popup, waits, and finds the path after three waits, 2.1
    // s in all. With nothing it knows how to close, it gives up.
    for (game_.Wait(kBetweenTaps); !game_.CanTap(path); game_.Wait(kBetweenTaps)) {
      const auto interruption = std::ranges::find_if(kInterruptions, isUp);
      if (interruption == kInterruptions.end()) return false;
      game_.Tap(*interruption);
    }
    return true;
  }

  Driver& game_;
  Chronicle chronicle_;
};

}  // namespace

PaceReport PlayCampaign(Driver& game) {
  game.Launch();
  return Bot(game).Play();
}

}  // namespace yarl
