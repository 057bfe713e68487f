/*
 * Answers native calls by name from a table of typed functions, and turns their effects into
 * messages for the game. The constructor fills the table in groups through Define; Call looks a
 * method up and runs it. Calls and the frame's own work append to one outbox, which Step hands
 * over after it has moved on the two ad slots, the placeholders and the connection watch.
 * Receivers are kept by kind of event, with one extra listener for interstitials, and an event
 * whose kind has no listener is dropped.
 */
#include "platform/desktop/native/desktop_events.h"

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/system/screen.h"

namespace yarl {
namespace {

constexpr float kInterstitialSeconds = 3;
constexpr float kVideoSeconds = 4;
constexpr int kReloadSeconds = 60;

/// Hands a function the arguments of a native call as its own parameters.
template <class Result, class... Parameters>
NativeValue Apply(const std::function<Result(Parameters...)>& body,
                  std::span<const NativeValue> arguments) {
  // Checked first, since the reads below advance through the arguments without looking for the
  // end.
  if (arguments.size() != sizeof...(Parameters)) {
    throw std::invalid_argument("Wrong number of arguments");
  }
  // Unused when the body has no parameters. Decaying a parameter names the stored type, such as
  // std::string for a const std::string&, and the tuple then refers to the caller's value without
  // copying it.
  [[maybe_unused]] auto next = arguments.begin();
  // Braces, so that the arguments are taken in order.
  const std::tuple<Parameters...> values{std::get<std::decay_t<Parameters>>(*next++)...};
  if constexpr (std::is_void_v<Result>) {
    std::apply(body, values);
    return {};
  } else {
    return std::apply(body, values);
  }
}

}  // namespace

// The lambda's parameter list becomes the signature that a call must meet: one that takes `bool
// visible` is deduced as a function of one bool, so `setBannerVisible` needs exactly one argument
// of that type.
template <class Body>
void DesktopEvents::Define(std::string name, Body body) {
  const std::function typed(body);
  methods_[std::move(name)] = [typed](auto arguments) { return Apply(typed, arguments); };
}

DesktopEvents::DesktopEvents(const PolicyAddresses& addresses)
    : interstitial_(kInterstitialSeconds, kReloadSeconds), video_(kVideoSeconds, kReloadSeconds) {
  // The game paces its own interstitials, so none follows a change of scene.
  for (const char* name : {"newScene", "pauseScene", "resumeScene", "applicationInactive"}) {
    Define(name, [] {});
  }
  DefineListeners();
  DefineBanner();
  DefineFullScreenAds();
  DefinePolicies(addresses);
  DefineServices();
}

NativeValue DesktopEvents::Call(std::string_view method, std::span<const NativeValue> arguments) {
  const auto found = methods_.find(method);
  if (found == methods_.end()) throw std::runtime_error(fmt::format("No native method {}", method));
  return found->second(arguments);
}

std::vector<NativeMessage> DesktopEvents::Step() {
  StepInterstitial();
  StepVideo();
  placeholders_.ShowBanner(bannerVisible_, !cross_.objectName.empty());
  if (checkInterval_ > 0 && Time::Now(Timeline::real) >= nextCheck_) {
    // Counted from now and not from the time that was missed, so a long frame brings one report
    // rather than a burst.
    nextCheck_ = Time::Now(Timeline::real) + checkInterval_;
    ReportConnection();
  }
  return std::exchange(outbox_, {});
}

void DesktopEvents::DefineListeners() {
  Define("addAdListener", [this](const std::string& receiver, const std::string& kind) {
    // Stored before Send looks for it, or the policy answer would be dropped. Load acts only on an
    // idle slot, so adding a listener again does not restart the round.
    listeners_[kind] = receiver;
    if (kind == "interstitial") interstitial_.Load();
    if (kind == "rewardedVideo") video_.Load();
    if (kind == "policy") Send(kind, "onPolicyHandler", R"({"event": "ready", "type": "base"})");
    return true;
  });
  Define("removeAdListener", [this](const std::string& /*receiver*/, const std::string& kind) {
    return listeners_.erase(kind) > 0;
  });
  Define("setInterstitialListener", [this](const std::string& receiver) {
    interstitialListener_ = receiver;
    // The slot reports that it is ready once per load, so a listener that arrives after that is
    // told here.
    if (interstitial_.IsReady()) TellInterstitialListener("onInterstitialLoaded");
    return true;
  });
  Define("removeInterstitialListener", [this] { interstitialListener_.clear(); });
}

void DesktopEvents::DefineBanner() {
  Define("setBannerVisible", [this](bool visible) { bannerVisible_ = visible; });
  Define("enableCross", [this](const std::string& receiver, const std::string& method) {
    cross_ = {receiver, method};
  });
  Define("getBannerWidth", [] { return AdPlaceholders::BannerPixels().x; });
  Define("getBannerHeight", [] { return AdPlaceholders::BannerPixels().y; });
  placeholders_.onCross = [this] { ClickCross(); };
}

void DesktopEvents::DefineFullScreenAds() {
  Define("isInterstitialReady", [this] { return interstitial_.IsReady(); });
  Define("isCommercialInterstitialReady", [] { return false; });
  Define("showInterstitial", [this] { ShowInterstitial(); });
  Define("setInterstitialDelay", [this](int seconds) {
    // The delay is read when an interstitial closes, so a load under way keeps its old time. A
    // negative value is refused and changes nothing.
    if (seconds >= 0) interstitial_.reloadSeconds = seconds;
    return seconds >= 0;
  });
  Define("getCurrentInterstitialDelay", [this] { return interstitial_.reloadSeconds; });
  Define("timeAfterInterstitial", [this] { return interstitial_.SecondsSinceClose(); });
  placeholders_.onSkip = [this] { interstitial_.Skip(); };

  Define("isRewardedVideoReady", [this] { return video_.IsReady(); });
  // The game pays when a video closes, so one that cannot be shown must send nothing.
  Define("showRewardedVideo", [this] {
    // StepInterstitial runs before StepVideo, so an interstitial that is showing reports its close
    // before the video reports its opening.
    if (video_.Show()) interstitial_.Skip();
  });
}

void DesktopEvents::DefinePolicies(const PolicyAddresses& addresses) {
  Define("getPrivacyUrl", [address = addresses.privacy] { return address; });
  for (const char* name : {"getTosUrl", "getEulaUrl"}) {
    Define(name, [address = addresses.terms] { return address; });
  }
  // Nothing is collected here, so there is nothing to consent to.
  Define("isPolicyReady", [] { return true; });
  Define("getRegisterText", [] { return std::string(); });
  for (const char* name : {"showPolicyContent", "showRegisterPolicyContent"}) Define(name, [] {});
}

void DesktopEvents::DefineServices() {
  Define("checkInternetAccess", [this](const std::string& /*url*/) { ReportConnection(); });
  Define("startInternetChecking", [this](const std::string& /*url*/, int seconds) {
    // At least 1, because an interval of 0 means that the watch is off. Setting the next check to
    // 0 makes the first report due in the coming Step.
    checkInterval_ = std::max(seconds, 1) * kTicksPerSecond;
    nextCheck_ = 0;
  });
  Define("stopInternetChecking", [this] { checkInterval_ = 0; });

  Define("getSocialNetworks", [] { return std::string("[]"); });
  Define("share", [this](const std::string& network, const StringMap& /*parameters*/) {
    const Json outcome{
        {"network", network}, {"result", "error"}, {"errorText", "No social network is available"}};
    Send("sharing", "onShareHandler", WriteJson(outcome));
  });
}

void DesktopEvents::ShowInterstitial() {
  // An ad already on show will report its own close, so asking again adds nothing. The video is
  // looked at before Show is called, because Show changes the slot's stage. With a video running
  // or no ad loaded, the failure and the close are queued at once.
  if (interstitial_.IsShowing() || (!video_.IsShowing() && interstitial_.Show())) return;
  // Whoever asked is waiting for the close.
  TellInterstitialListener("onInterstitialFailed");
  SendAd("interstitial", "closed");
}

void DesktopEvents::StepInterstitial() {
  switch (interstitial_.Step()) {
    case AdSlot::News::ready:
      SendAd("interstitial", "ready");
      TellInterstitialListener("onInterstitialLoaded");
      break;
    case AdSlot::News::opened: SendAd("interstitial", "imp"); break;
    case AdSlot::News::closed: SendAd("interstitial", "closed"); break;
    case AdSlot::News::none: break;
  }
  placeholders_.ShowInterstitial(interstitial_);
}

void DesktopEvents::StepVideo() {
  switch (video_.Step()) {
    case AdSlot::News::ready: SendAd("rewardedVideo", "ready"); break;
    case AdSlot::News::opened: SendAd("rewardedVideo", "imp"); break;
    case AdSlot::News::closed:
      SendAd("rewardedVideo", "success", R"(, "data": {"reward": 1})");
      SendAd("rewardedVideo", "closed");
      break;
    case AdSlot::News::none: break;
  }
  placeholders_.ShowVideo(video_);
}

void DesktopEvents::ClickCross() {
  // Only the flag changes here. The next Step destroys the strip, so it is not torn down inside
  // its own click.
  bannerVisible_ = false;
  outbox_.push_back(cross_);
}

void DesktopEvents::ReportConnection() {
  const bool connected = ThisDevice().InternetReachability() != Reachability::none;
  Send("internet", "onInternetConnection", connected ? "true" : "false");
}

void DesktopEvents::Send(const std::string& kind, std::string method, std::string text) {
  const auto listener = listeners_.find(kind);
  if (listener == listeners_.end()) return;
  outbox_.push_back({listener->second, std::move(method), std::move(text)});
}

// Doubled braces in the format come out as single ones, while `more` is inserted as it stands and
// so brings its own comma. A finished video gives {"bannerType": "rewardedVideo", "event":
// "success", "data": {"reward": 1}}.
void DesktopEvents::SendAd(const std::string& kind, std::string_view event, std::string_view more) {
  Send(kind, "onAdEvent",
       fmt::format(R"({{"bannerType": "{}", "event": "{}"{}}})", kind, event, more));
}

void DesktopEvents::TellInterstitialListener(std::string method) {
  if (!interstitialListener_.empty()) outbox_.push_back({interstitialListener_, std::move(method)});
}

}  // namespace yarl
