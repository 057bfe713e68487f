/*
 * Takes messages from the native side, each a method name with a text, and turns them into the
 * plug-in's events. `Dispatch` picks the receiver by name; the receivers for ads, policy and
 * shares decode JSON, while the others need at most a plain comparison. Faulty ad and policy
 * messages are logged and still handled with "none" in place of missing texts, whereas a share
 * outcome that is no JSON object is dropped.
 */
#include "plugins/events/messages.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "plugins/events/ad.h"
#include "plugins/events/internet.h"
#include "plugins/events/logger.h"
#include "plugins/events/policy.h"
#include "plugins/events/sharing.h"
#include "plugins/events/zr_events.h"
#include "plugins/utils/zr_json.h"

namespace yarl::ZREvents::Messages {
namespace {

using ZRUtils::ZRJSON::JsonDecode;

struct AdRoute {
  std::string_view kind;
  std::string_view event;
  void (*raise)();
  std::string_view traceName;
};

// Each pair of kind and event occurs once, so the order doesn't matter. The rewarded video's
// "success" is left out because it carries a reward, which `raise` can't take; `onAdEvent` handles
// it.
constexpr std::array<AdRoute, 7> kAdRoutes{{
    {"interstitial", "ready", Ad::Interstitial::OnReadyEvent, "Interstitial ready"},
    {"interstitial", "commercialReady", Ad::Interstitial::OnCommercialReady,
     "Interstitial commercial ready"},
    {"interstitial", "imp", Ad::Interstitial::OnImpressionEvent, "Interstitial impression"},
    {"interstitial", "closed", Ad::Interstitial::OnClosedEvent, "Interstitial closed"},
    {"rewardedVideo", "ready", Ad::RewardedVideo::OnReadyEvent, "Rewarded video ready"},
    {"rewardedVideo", "imp", Ad::RewardedVideo::OnImpressionEvent, "Rewarded video impression"},
    {"rewardedVideo", "closed", Ad::RewardedVideo::OnClosedEvent, "Rewarded video closed"},
}};

// Only a JSON string counts; a number or an object under that name gives nothing.
std::optional<std::string> TextOf(const Json& root, std::string_view name) {
  const Json& member = Member(root, name);
  return member.is_string() ? std::optional(member.get<std::string>()) : std::nullopt;
}

// Accepts null as 0, a number in a string, and a JSON number, which is rounded: 2.5 gives 2 and
// 3.5 gives 4. Booleans, arrays and objects give nothing.
std::optional<int> WholeNumber(const Json& value) {
  if (value.is_null()) return 0;
  if (value.is_string()) return ParseNumber<int>(value.get<std::string>());
  if (!value.is_number()) return std::nullopt;
  const double rounded = RoundHalfEven(value.get<double>());
  // The comparison rejects what an `int` can't hold: 3000000000 never equals its converted value.
  return ToInt(rounded) == rounded ? std::optional(ToInt(rounded)) : std::nullopt;
}

// Faults are logged and give 0, so the caller still raises the success. A null reward inside an
// object also gives 0, but without an error.
int ReadReward(const Json& root, std::string_view message) {
  const Json& data = Member(root, "data");
  const std::optional<int> reward = WholeNumber(Member(data, "reward"));
  if (data.is_object() && reward) return *reward;
  zrLogger.LogError(
      fmt::format("Error Parse Event. json : {}\n{}", message,
                  reward ? "There is no object \"data\"" : "The reward is no 32-bit integer"));
  return 0;
}

// An event outside the table goes to the `Unknown` event of its kind, or to the general one for
// other kinds, and is not traced.
void RaiseAdEvent(std::string_view kind, std::string_view event) {
  for (const AdRoute& route : kAdRoutes) {
    if (route.kind != kind || route.event != event) continue;
    ZREvents::Trace(fmt::format("{} event handled", route.traceName));
    return route.raise();
  }
  if (kind == "interstitial") return Ad::Interstitial::OnUnknownEvent();
  if (kind == "rewardedVideo") return Ad::RewardedVideo::OnUnknownEvent();
  Ad::OnAdUnknownEvent();
}

}  // namespace

void onAdEvent(std::string_view message) {
  const Json root = JsonDecode(message);
  const auto kind = TextOf(root, "bannerType");
  const std::string event = TextOf(root, "event").value_or("none");
  if (!kind) zrLogger.Log(fmt::format("Error Parse Event. json : {}", message));
  // For a success with the reward "5", this test is false and `Success` is raised with 5. A
  // message without a kind goes on as "none" and ends in `Ad::Unknown`.
  if (kind != "rewardedVideo" || event != "success")
    return RaiseAdEvent(kind.value_or("none"), event);
  const int reward = ReadReward(root, message);
  ZREvents::Trace(fmt::format("Rewarded video success event handled with value: {}", reward));
  Ad::RewardedVideo::OnSuccessEvent(reward);
}

void onPolicyHandler(std::string_view message) {
  const Json root = JsonDecode(message);
  const auto event = TextOf(root, "event");
  const auto namedType = TextOf(root, "type");
  if (!event || !namedType) zrLogger.Log(fmt::format("Error Parse Event. json: {}", message));
  // `type` is a pack of no or one text, added to the trace and passed to `raise`. An error of type
  // "network" traces "Policy error event handled: network". A missing event matches no name, so
  // nothing is raised.
  const auto handle = [&](std::string_view name, auto raise, const auto&... type) {
    if (event != name) return;
    ZREvents::Trace((fmt::format("Policy {} event handled", name) + ... + (": " + type)));
    raise(type...);
  };
  const std::string type = namedType.value_or("none");
  handle("ready", Policy::OnReadyEvent);
  handle("shown", Policy::OnShownEvent);
  handle("error", Policy::OnErrorEvent, type);
  handle("accepted", Policy::OnAcceptedEvent, type);
  handle("revoked", Policy::OnRevokedEvent, type);
}

void onShareHandler(std::string_view message) {
  // Text that can't be parsed becomes a null value, so the object check below covers it too.
  const Json root = TryParseJson(message).value_or(Json());
  if (!root.is_object())
    return zrLogger.LogError(fmt::format("The outcome of a share is no JSON object: {}", message));
  const auto result = TextOf(root, "result");
  if (result == "complete") Sharing::OnCompletedEvent();
  if (result == "canceled") Sharing::OnCaneledEvent();
  if (result == "error") Sharing::OnErrorEvent(WriteJson(Member(root, "errorText")));
}

void onInternetConnection(std::string_view message) {
  // Only the exact text "true" means success; anything else, even an empty message, counts as no
  // connection.
  message == "true" ? Internet::OnSucceededEvent() : Internet::OnNotEstablishedEvent();
}

void onCrossClicked() { Ad::OnCrossClicked(); }
void onInterstitialLoaded() { ZREvents::InterstitialLoadedEvent->Raise(); }
void onInterstitialFailed() { ZREvents::InterstitialFailedEvent->Raise(); }

// The `||` chain stops at the first matching name. An unknown method runs nothing and returns
// false, and the last three receivers ignore the message.
bool Dispatch(std::string_view method, std::string_view message) {
  const auto takes = [&](std::string_view name, auto receive, auto... text) {
    if (method == name) receive(text...);
    return method == name;
  };
  return takes("onAdEvent", onAdEvent, message) ||
         takes("onPolicyHandler", onPolicyHandler, message) ||
         takes("onShareHandler", onShareHandler, message) ||
         takes("onInternetConnection", onInternetConnection, message) ||
         takes("onCrossClicked", onCrossClicked) ||
         takes("onInterstitialLoaded", onInterstitialLoaded) ||
         takes("onInterstitialFailed", onInterstitialFailed);
}

}  // namespace yarl::ZREvents::Messages
