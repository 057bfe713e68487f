#pragma once

#include <string>
#include <string_view>

#include "engine/core/per_run.h"
#include "plugins/offers/ovt_parsers.h"
#include "plugins/remoteconfig/blx_configs_handler.h"

namespace yarl::Kitwork::InterstitialManager {

/// Once in a run, when the host has started, reads the offers section of the remote configuration
/// into the window data and the mark keys, and sends the launch schedules to the pacing manager.
class OvtInfoManager : public Component {
 public:
  static constexpr std::string_view JSON_NAME = "default_storage_config";
  static constexpr std::string_view DEFAULT_STORAGE_CONFIGS = BLXconfigsHandler::kStoredConfigKey;
  static constexpr std::string_view PROVIDER = "offers";
  static constexpr std::string_view VERSION = "version";
  static constexpr std::string_view CONFIG = "config";
  static constexpr std::string_view INTERSTITIAL_KEYS = "InterstitialKeys";
  static constexpr std::string_view INTERSTITIALS = "Interstitial";
  static constexpr std::string_view CYCLE_VERSIONS = "Cycles";
  static constexpr std::string_view STARTINTERSTITIAL_VERSIONS = "StartInterstitial";
  static constexpr std::string_view INTERSTITIAL_ON_SESSIONS = "InterstitialOnSessions";

  /// Takes the packaged configuration instead of asking the service.
  bool local = false;
  /// Every window that the configuration may name.
  InterstitialDataList interstitialData;

  static inline PerRun<std::string> OffersVersion;
  static bool IsInitialized() { return *isInitialized; }

  virtual void BlxParse();
  virtual void InitOffers(const Json& currentJson);
  static void GetLocalConfig();
  void SendInterstitial() const;

 private:
  void OnStart() override;

  static inline PerRun<bool> isInitialized;
  OvtCycleParser::SessionVersions sessions_;
  std::vector<InterstitialCyclesData> interstitialCyclesData_;
  std::vector<StartInterstitialData> startInterstitialData_;
};

}  // namespace yarl::Kitwork::InterstitialManager
