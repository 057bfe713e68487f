/*
 * Turns each request of the game into a `Call` and sends it down one path: `Run` sets the
 * fallback, `Perform` gets the answer, `WriteTrace` logs it in `DebugMode`, and the caller
 * receives the typed result. On Android, `Perform` calls a static method of the native class; the
 * tracing bridges hand back the fallback. Operation names are more than trace labels: `Perform`,
 * `WriteTrace` and `Label` compare against some of them, so renaming an operation can change how
 * it is handled.
 */
#include "plugins/events/bridges.h"

#include <fmt/core.h>

#include "engine/ports/ports.h"
#include "engine/system/native.h"
#include "engine/system/screen.h"
#include "plugins/events/logger.h"

namespace yarl::ZREvents {
namespace {

constexpr std::string_view kNativeClass = "com.zel.events.Event";

// Starts with a full stop because `TraceText` puts the detail straight after the label: the
// receiver "Ads" gives "EnableCross. gameObjectName: Ads".
std::string ReceiverDetail(const std::string& receiver) { return ". gameObjectName: " + receiver; }

std::string ListenerDetail(const std::string& receiver, const std::string& bannerType) {
  return ReceiverDetail(receiver) + "; bannerType: " + bannerType;
}

std::string_view OrientationName(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::Portrait: return "Portrait";
    case ScreenOrientation::Landscape: return "Landscape";
    default: return "Unknown";
  }
}

}  // namespace

// The fallback is false, 0, the empty text or, for an operation without a result,
// `std::monostate`. `std::get` throws unless the answer holds the same type, so each `Perform`
// must answer in the type of the fallback it was given.
template <class Result>
Result INativeBridge::Run(Call call) {
  call.fallback = Result{};
  NativeValue answer = Perform(call);
  // Comes after the call, so that the line can show the answer, and before the move, which may
  // empty it.
  if (DebugMode) WriteTrace(call, answer);
  return std::get<Result>(std::move(answer));
}

std::string INativeBridge::TraceText(std::string_view label, const Call& call,
                                     const NativeValue& answer, bool withAnswer) {
  return fmt::format("{}{}{}", label, call.detail, withAnswer ? ": " + Native::Text(answer) : "");
}

void INativeBridge::NewSceneEvent() { Run({"NewSceneEvent", "newScene"}); }
void INativeBridge::PauseSceneEvent() { Run({"PauseSceneEvent", "pauseScene"}); }
void INativeBridge::ResumeSceneEvent() { Run({"ResumeSceneEvent", "resumeScene"}); }
void INativeBridge::ApplicationInactiveEvent() {
  Run({"ApplicationInactiveEvent", "applicationInactive"});
}
// Names no method, so nothing native is called and the trace is its whole effect.
void INativeBridge::OrientationChangeEvent() { Run({"OrientationChangeEvent"}); }

// The answer is dropped, but `bool` must still be named: through the fallback it tells
// `Native::Call` what the method returns.
void INativeBridge::AddAdListener(const std::string& receiver, const std::string& bannerType) {
  Run<bool>({"AddAdListener",
             "addAdListener",
             {receiver, bannerType},
             ListenerDetail(receiver, bannerType)});
}
void INativeBridge::RemoveAdListener(const std::string& receiver, const std::string& bannerType) {
  Run<bool>({"RemoveAdListener",
             "removeAdListener",
             {receiver, bannerType},
             ListenerDetail(receiver, bannerType)});
}

// The second argument names the callback for a click. `Messages::Dispatch` compares against the
// same text, so the two must change together.
void INativeBridge::EnableCross(const std::string& receiver) {
  Run({"EnableCross", "enableCross", {receiver, "onCrossClicked"}, ReceiverDetail(receiver)});
}
void INativeBridge::SetBannerVisible(bool value) {
  Run({"SetBannerVisible", "setBannerVisible", {value}, fmt::format(" to {}", BoolText(value))});
}
int INativeBridge::GetBannerWidth() { return Run<int>({"GetBannerWidth", "getBannerWidth"}); }
int INativeBridge::GetBannerHeight() { return Run<int>({"GetBannerHeight", "getBannerHeight"}); }

bool INativeBridge::SetInterstitialListener(const std::string& receiver) {
  return Run<bool>(
      {"SetInterstitialListener", "setInterstitialListener", {receiver}, ReceiverDetail(receiver)});
}
void INativeBridge::RemoveInterstitialListener() {
  Run({"RemoveInterstitialListener", "removeInterstitialListener"});
}
bool INativeBridge::IsInterstitialReady() {
  return Run<bool>({"IsInterstitialReady", "isInterstitialReady", {}, {}, Trace::withAnswer});
}
// The native method's name differs from the operation's here; traces use the operation, the call
// uses the method.
bool INativeBridge::IsCommercialReady() {
  return Run<bool>(
      {"IsCommercialReady", "isCommercialInterstitialReady", {}, {}, Trace::withAnswer});
}
void INativeBridge::ShowInterstitial() { Run({"ShowInterstitial", "showInterstitial"}); }
// The trace shows the answer but not the delay, because `detail` stays empty.
bool INativeBridge::setInterstitialDelay(int Delay) {
  return Run<bool>(
      {"setInterstitialDelay", "setInterstitialDelay", {Delay}, {}, Trace::withAnswer});
}
int INativeBridge::getCurrentInterstitialDelay() {
  return Run<int>(
      {"getCurrentInterstitialDelay", "getCurrentInterstitialDelay", {}, {}, Trace::withAnswer});
}
int INativeBridge::TimeAfterInterstitial() {
  return Run<int>({"TimeAfterInterstitial", "timeAfterInterstitial", {}, {}, Trace::withAnswer});
}

void INativeBridge::ShowRewardedVideo() { Run({"ShowRewardedVideo", "showRewardedVideo"}); }
bool INativeBridge::IsRewardedVideoReady() {
  return Run<bool>({"IsRewardedVideoReady", "isRewardedVideoReady", {}, {}, Trace::withAnswer});
}

void INativeBridge::ShowPolicyContent() { Run({"ShowPolicyContent", "showPolicyContent"}); }
void INativeBridge::ShowRegisterPolicyContent() {
  Run({"ShowRegisterPolicyContent", "showRegisterPolicyContent"});
}
std::string INativeBridge::GetPrivacyUrl() {
  return Run<std::string>({"GetPrivacyUrl", "getPrivacyUrl"});
}
std::string INativeBridge::GetEulaUrl() { return Run<std::string>({"GetEulaUrl", "getEulaUrl"}); }
std::string INativeBridge::GetTosUrl() { return Run<std::string>({"GetTosUrl", "getTosUrl"}); }
std::string INativeBridge::GetRegisterText() {
  return Run<std::string>({"GetRegisterText", "getRegisterText"});
}
bool INativeBridge::IsPolicyReady() {
  return Run<bool>({"IsPolicyReady", "isPolicyReady", {}, {}, Trace::withAnswer});
}
// With `method` left empty, even `AndroidBridge` returns the fallback. This and the consent
// operations below therefore only trace, and the questions among them answer false or the empty
// text.
void INativeBridge::StartGDPR() { Run({.operation = "StartGDPR", .trace = Trace::consent}); }
bool INativeBridge::IsPolicyShown() {
  return Run<bool>({.operation = "IsPolicyShown", .trace = Trace::consent});
}
bool INativeBridge::IsBasePolicyRequired() {
  return Run<bool>({.operation = "IsBasePolicyRequired", .trace = Trace::consent});
}
bool INativeBridge::IsRegisterPolicyRequired() {
  return Run<bool>({.operation = "IsRegisterPolicyRequired", .trace = Trace::consent});
}
bool INativeBridge::IsBasePolicyAccepted() {
  return Run<bool>({.operation = "IsBasePolicyAccepted", .trace = Trace::consent});
}
bool INativeBridge::IsRegisterPolicyAccepted() {
  return Run<bool>({.operation = "IsRegisterPolicyAccepted", .trace = Trace::consent});
}
bool INativeBridge::IsRegisterPolicyRevoked() {
  return Run<bool>({.operation = "IsRegisterPolicyRevoked", .trace = Trace::consent});
}
std::string INativeBridge::GetPolicyError() {
  return Run<std::string>({.operation = "GetPolicyError", .trace = Trace::consent});
}

void INativeBridge::CheckInternetAccess(const std::string& url) {
  Run({"CheckInternetAccess", "checkInternetAccess", {url}});
}
void INativeBridge::StartInternetChecking(const std::string& url, int timeInterval) {
  Run({"StartInternetChecking", "startInternetChecking", {url, timeInterval}});
}
void INativeBridge::StopInternetChecking() {
  Run({"StopInternetChecking", "stopInternetChecking"});
}

std::string INativeBridge::GetSocialNetworks() {
  return Run<std::string>({"GetSocialNetworks", "getSocialNetworks"});
}
void INativeBridge::Share(const std::string& networkName, const StringMap& parameters) {
  Run({"Share", "share", {networkName, parameters}});
}

// Keeps the promise that operations don't fail toward their caller: a standard exception from the
// lookup or the call is logged and becomes the fallback.
NativeValue AndroidBridge::Perform(const Call& call) {
  // Sharing only makes sense once the listeners for its outcome are registered.
  const bool tooEarly = call.operation == "Share" && !playerActivityContext_;
  // This comes before the class lookup, so an early `Share` doesn't trigger the lookup itself;
  // some other operation with a method must have found the class first.
  if (call.method.empty() || tooEarly) return call.fallback;
  const bool addsListener = call.operation == "AddAdListener";
  if (addsListener) zrLogger.Log("TRYING TO ADD LISTENER");
  try {
    // Looked up at the first call that needs it and then kept. If the lookup throws, the pointer
    // stays empty and the next call tries again.
    if (!playerActivityContext_)
      playerActivityContext_ = Ports::Current().native->FindClass(kNativeClass);
    return Native::Call(*playerActivityContext_, call.method, call.arguments, call.fallback);
  } catch (const std::exception& failure) {
    if (addsListener) zrLogger.Log("EXCEPTION AT ADD LISTENER");
    zrLogger.LogException(failure);
    return call.fallback;
  }
}

// Consent operations go to the platform log, the others to `zrLogger`. Answers are shown for
// `Trace::withAnswer` alone, so a consent question is traced without its answer.
void AndroidBridge::WriteTrace(const Call& call, const NativeValue& answer) const {
  const auto line = [&](std::string_view label) {
    return "Call Android. " + TraceText(label, call, answer, call.trace == Trace::withAnswer);
  };
  if (call.trace == Trace::consent) {
    Log::Info(line(call.operation));
  } else if (call.operation == "NewSceneEvent") {
    zrLogger.Log(line(fmt::format("NewScene. From: {}.{}", kNativeClass, call.method)));
    zrLogger.Log("Type: bool");
  } else if (call.operation == "OrientationChangeEvent") {
    // The orientation is read here, when the trace is written, because the call carries no
    // arguments.
    zrLogger.Log(line(fmt::format("{}. orientation: {}", call.operation,
                                  OrientationName(Screen::Orientation()))));
  } else {
    zrLogger.Log(
        line(call.operation == "IsCommercialReady" ? "IS_COMMERCIAL_READY" : call.operation));
  }
}

// Subclasses shape the line through `Label` and `TracesAnswer`; on UWP, `GetPrivacyUrl` gives
// "Call UWP. GetPrivacyURL".
void TracingBridge::WriteTrace(const Call& call, const NativeValue& answer) const {
  const std::string line = fmt::format("Call {}. {}", platform_,
                                       TraceText(Label(call), call, answer, TracesAnswer(call)));
  // Unlike on Android, `StartGDPR` is the one consent operation that goes to the platform log.
  call.operation == "StartGDPR" ? Log::Info(line) : zrLogger.Log(line);
}

std::string MacBridge::Label(const Call& call) const {
  const bool marked =
      call.operation == "IsRewardedVideoReady" || call.operation == "IsCommercialReady";
  return fmt::format("{}{}", marked ? "Bridge " : "", call.operation);
}

// The type held by the fallback, which `Run` has set, stands for the result type. `IsPolicyShown`
// holds a bool and `GetPolicyError` a string, so both show their answers; `StartGDPR` holds
// `std::monostate` and doesn't, nor does the plain, whole-number `GetBannerWidth`.
bool MacBridge::TracesAnswer(const Call& call) const {
  const bool asksConsent =
      call.trace == Trace::consent && std::holds_alternative<bool>(call.fallback);
  return TracingBridge::TracesAnswer(call) || asksConsent ||
         std::holds_alternative<std::string>(call.fallback);
}

std::string UWPBridge::Label(const Call& call) const {
  return std::string(call.operation == "GetPrivacyUrl" ? "GetPrivacyURL" : call.operation);
}

}  // namespace yarl::ZREvents
