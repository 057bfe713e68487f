#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/ports/native_calls.h"
#include "platform/desktop/native/ad_placeholders.h"
#include "platform/desktop/native/ad_slot.h"

namespace yarl {

/// Empty where there is no such page.
struct PolicyAddresses {
  std::string privacy;
  std::string terms;
};

/// The desktop's events class: it answers the calls that a phone's would, and sends the same
/// messages in the same order. Calls only note what is wanted and `Step` does it, since they also
/// come while scenes are being built or torn down.
class DesktopEvents {
 public:
  explicit DesktopEvents(const PolicyAddresses& addresses);
  DesktopEvents(const DesktopEvents&) = delete;
  DesktopEvents& operator=(const DesktopEvents&) = delete;

  /// Throws for a method that the class does not have, or arguments that it does not take.
  NativeValue Call(std::string_view method, std::span<const NativeValue> arguments);
  /// Moves the ads on by a frame, and gives the messages that are due.
  std::vector<NativeMessage> Step();

 private:
  using Method = std::function<NativeValue(std::span<const NativeValue>)>;

  template <class Body>
  void Define(std::string name, Body body);
  void DefineListeners();
  void DefineBanner();
  void DefineFullScreenAds();
  void DefinePolicies(const PolicyAddresses& addresses);
  void DefineServices();

  void ShowInterstitial();
  void StepInterstitial();
  void StepVideo();
  void ClickCross();
  void ReportConnection();

  /// Goes to the listener for that kind of event, if there is one.
  void Send(const std::string& kind, std::string method, std::string text);
  void SendAd(const std::string& kind, std::string_view event, std::string_view more = {});
  void TellInterstitialListener(std::string method);

  std::map<std::string, Method, std::less<>> methods_;
  /// The receiving object for each kind of event.
  std::map<std::string, std::string> listeners_;
  std::string interstitialListener_;
  /// What a click on the banner's cross sends; without a receiver there is no cross.
  NativeMessage cross_;
  std::vector<NativeMessage> outbox_;

  AdSlot interstitial_;
  AdSlot video_;
  bool bannerVisible_ = false;
  AdPlaceholders placeholders_;

  /// 0 while the connection is not being watched.
  Ticks checkInterval_ = 0;
  Ticks nextCheck_ = 0;
};

}  // namespace yarl
