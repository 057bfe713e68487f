/*
 * Loads the offers configuration once per run, parses it into windows, marks and schedules, and
 * sends the schedules to the relay. The work starts when the resources manager calls back after
 * OnStart. Both the local and the remote path end in the same stored document, which is then read
 * back from Preferences. The session lists name versions by number, and Schedule turns those
 * numbers into the entries that launches go through.
 */
#include "plugins/offers/ovt_info_manager.h"

#include "engine/core/json.h"
#include "engine/storage/stores.h"
#include "plugins/host/custom_resources_manager.h"
#include "plugins/offers/interstitial_event_manager.h"
#include "plugins/offers/marks.h"
#include "plugins/remoteconfig/blx_static_data.h"
#include "plugins/remoteconfig/config_values.h"

namespace yarl::Kitwork::InterstitialManager {
namespace {

/// A number that names no version is left out.
template <class Version>
std::vector<Version> Schedule(const std::vector<int>& numbers,
                              const std::vector<Version>& versions) {
  // With 3 versions, the numbers 2, 0, 5 give versions 2 and 0. A dropped number leaves no gap, so
  // the third launch is back at version 2.
  std::vector<Version> schedule;
  for (const int number : numbers) {
    if (number >= 0 && number < std::ssize(versions)) schedule.push_back(versions[number]);
  }
  return schedule;
}

}  // namespace

void OvtInfoManager::OnStart() {
  // The callback may come after this component is gone, so it holds a Ref and tests it; a bare
  // this would dangle.
  CustomCode::CustomResourcesManager::isInitPlugin([self = Ref(*this)] {
    if (self) self->BlxParse();
  });
}

void OvtInfoManager::BlxParse() {
  if (*isInitialized) return;
  if (local) {
    GetLocalConfig();
  } else {
    BLXconfigsHandler::BLXConfigs();
  }
  // The parsed document is a temporary that lives until InitOffers returns, so nothing may keep a
  // reference into it.
  InitOffers(Member(ConfigValue::Parse(Preferences::GetString(DEFAULT_STORAGE_CONFIGS)), PROVIDER));
  SendInterstitial();
  *isInitialized = true;
}

void OvtInfoManager::GetLocalConfig() {
  Preferences::SetString(DEFAULT_STORAGE_CONFIGS, BLXStaticData::ReadPackagedFile(
                                                      std::string(JSON_NAME) + ".json",
                                                      ConfigValue::kShippedDocument.limits.bytes));
  Preferences::Save();
}

void OvtInfoManager::InitOffers(const Json& currentJson) {
  const Json& version = Member(currentJson, VERSION);
  // A configuration without a version leaves the earlier OffersVersion in place.
  if (!version.is_null()) *OffersVersion = ConfigValue::AsText(version);
  const Json& config = Member(currentJson, CONFIG);
  // Without this section the schedules stay as they were, and BlxParse still sends them.
  if (config.is_null()) return;
  // Comes first because both schedule parsers below work with the same interstitialData.
  OvtInterstitialParser::InitInterstitials(interstitialData, Member(config, INTERSTITIALS));
  // A build without readable mark data skips only the marks; the schedules are still parsed.
  if (MarkData* marks = MarkData::Load()) {
    OvtMarkParser::InitMark(*marks, Member(config, INTERSTITIAL_KEYS));
  }
  interstitialCyclesData_ =
      OvtCycleParser::InitCycles(interstitialData, Member(config, CYCLE_VERSIONS));
  startInterstitialData_ = OvtCycleParser::InitStartInterstitial(
      interstitialData, Member(config, STARTINTERSTITIAL_VERSIONS));
  sessions_ = OvtCycleParser::InitCurrentVersionOnSession(Member(config, INTERSTITIAL_ON_SESSIONS));
}

// The schedules are temporaries passed by reference, so a listener that wants to keep one has to
// copy it, as InterstitialManager does.
void OvtInfoManager::SendInterstitial() const {
  InterstitialEventManager::ChangeInterstitialCyclesData(
      Schedule(sessions_.NumberOfCycle, interstitialCyclesData_));
  InterstitialEventManager::ChangeStartInterstitialData(
      Schedule(sessions_.NumberOfStartInterstitial, startInterstitialData_));
}

}  // namespace yarl::Kitwork::InterstitialManager
