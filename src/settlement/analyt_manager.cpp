/*
 * Turns calls from the game into named analytics events. The public functions choose the name and
 * fields, and the two Send overloads alone pass them to the event manager. The three upgrade
 * functions share Upgraded and the two offer functions share SetAnality, so a change of fields
 * there reaches all of their events.
 */
#include "settlement/analyt_manager.h"

#include "plugins/analytics/event_manager.h"

namespace yarl::AnalytManager {
namespace {

void Send(const std::string& name) { Tallyra::EventManager::LogEvent(name); }

void Send(const std::string& name, StringMap data) {
  Tallyra::EventManager::LogEvent(name, Tallyra::MakeData(std::move(data)));
}

std::string Key(HutName hut) { return std::string(ObjectKeys::GetHutString(hut)); }

}  // namespace

void HutBuilt(HutName hut) { Send("game.build", {{"name", Key(hut)}}); }
void RateUpgraded(HutName hut, int level) { Upgraded(hut, level, "speed"); }
void CapacityUpgraded(HutName hut, int level) { Upgraded(hut, level, "capacity"); }
void LevelUpgraded(HutName hut, int level) { Upgraded(hut, level, "decorative"); }

// Rate upgrades go out under the type "speed": RateUpgraded(hut, 3) sends "game.upgrade" with that
// type, the hut's key as name and "3" as level.
void Upgraded(HutName hut, int level, const std::string& type) {
  Send("game.upgrade", {{"name", Key(hut)}, {"type", type}, {"level", std::to_string(level)}});
}

void RatingOpened() { Send("game.rating.show"); }
void RatingSuccess() { Send("game.rating.success"); }
void RatingFail() { Send("game.rating.fail"); }

void TutorialStarted() { Send("game.tutorial.start"); }
void TutorialFinished() { Send("game.tutorial.finish"); }

void ShowStart() { Send("ads.ShowStartWindow"); }
void ShowBeggar() { Send("ads.ShowBeggar"); }
void VideoCall(const std::string& videoSource) { Send("ads.VideoCall", {{"source", videoSource}}); }
void NoInternet() { Send("ads.NoInternet"); }

void ShowOffer() { SetAnality("offerShow"); }
void CloseOffer() { SetAnality("offerClose"); }

// The action is the whole event name, without a "game." or "ads." prefix.
void SetAnality(const std::string& action) {
  Send(action, {{"version_config:", std::string(version)}, {"source:", std::string(source)}});
}

}  // namespace yarl::AnalytManager
