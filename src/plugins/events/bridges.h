#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/native_calls.h"

namespace yarl::ZREvents {

/// Everything that the game can ask of the platform's events plug-in. Each operation describes
/// itself as a `Call`, and a platform's bridge decides how calls are made and traced. No operation
/// fails toward its caller: it answers false, 0 or the empty text instead.
class INativeBridge {
 public:
  virtual ~INativeBridge() = default;

  /// Every operation writes a trace line after its work.
  bool DebugMode = false;

  void NewSceneEvent();
  void PauseSceneEvent();
  void ResumeSceneEvent();
  void ApplicationInactiveEvent();
  void OrientationChangeEvent();

  void AddAdListener(const std::string& receiver, const std::string& bannerType);
  void RemoveAdListener(const std::string& receiver, const std::string& bannerType);

  void EnableCross(const std::string& receiver);
  void SetBannerVisible(bool value);
  int GetBannerWidth();
  int GetBannerHeight();

  bool SetInterstitialListener(const std::string& receiver);
  void RemoveInterstitialListener();
  bool IsInterstitialReady();
  bool IsCommercialReady();
  void ShowInterstitial();
  bool setInterstitialDelay(int Delay);
  int getCurrentInterstitialDelay();
  int TimeAfterInterstitial();

  void ShowRewardedVideo();
  bool IsRewardedVideoReady();

  void ShowPolicyContent();
  void ShowRegisterPolicyContent();
  std::string GetPrivacyUrl();
  std::string GetEulaUrl();
  std::string GetTosUrl();
  std::string GetRegisterText();
  bool IsPolicyReady();
  void StartGDPR();
  bool IsPolicyShown();
  bool IsBasePolicyRequired();
  bool IsRegisterPolicyRequired();
  bool IsBasePolicyAccepted();
  bool IsRegisterPolicyAccepted();
  bool IsRegisterPolicyRevoked();
  std::string GetPolicyError();

  void CheckInternetAccess(const std::string& url);
  void StartInternetChecking(const std::string& url, int timeInterval);
  void StopInternetChecking();

  /// A JSON array of names, or the empty text.
  std::string GetSocialNetworks();
  void Share(const std::string& networkName, const StringMap& parameters);

 protected:
  enum class Trace {
    plain,
    withAnswer,
    /// Consent operations that no native method stands behind; traced to the platform log.
    consent,
  };
  struct Call {
    std::string_view operation;
    /// Empty when the operation never reaches the native side.
    std::string_view method = {};
    std::vector<NativeValue> arguments = {};
    /// What a trace says of the arguments.
    std::string detail = {};
    Trace trace = Trace::plain;
    /// The answer when there is none, which also tells the method's result type.
    NativeValue fallback = {};
  };

  virtual NativeValue Perform(const Call& call) = 0;
  virtual void WriteTrace(const Call& call, const NativeValue& answer) const = 0;
  /// `label`, the call's detail and, if wanted, the answer.
  static std::string TraceText(std::string_view label, const Call& call, const NativeValue& answer,
                               bool withAnswer);

 private:
  template <class Result = std::monostate>
  Result Run(Call call);
};

/// Calls the static methods of the native events class.
class AndroidBridge final : public INativeBridge {
 private:
  NativeValue Perform(const Call& call) override;
  void WriteTrace(const Call& call, const NativeValue& answer) const override;

  std::unique_ptr<NativeClass> playerActivityContext_;
};

/// A bridge for a platform without the native plug-in: it only writes traces.
class TracingBridge : public INativeBridge {
 protected:
  explicit TracingBridge(std::string_view platform) : platform_(platform) {}

  virtual std::string Label(const Call& call) const = 0;
  virtual bool TracesAnswer(const Call& call) const { return call.trace == Trace::withAnswer; }

 private:
  NativeValue Perform(const Call& call) final { return call.fallback; }
  void WriteTrace(const Call& call, const NativeValue& answer) const final;

  std::string_view platform_;
};

class MacBridge final : public TracingBridge {
 public:
  MacBridge() : TracingBridge("macOS") {}

 private:
  std::string Label(const Call& call) const override;
  bool TracesAnswer(const Call& call) const override;
};

class UWPBridge final : public TracingBridge {
 public:
  UWPBridge() : TracingBridge("UWP") {}

 private:
  std::string Label(const Call& call) const override;
};

}  // namespace yarl::ZREvents
