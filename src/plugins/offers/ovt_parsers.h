#pragma once

#include <string_view>
#include <vector>

#include "engine/core/json_fwd.h"
#include "plugins/offers/interstitial_data.h"

// Each reads one member of the offers section. What is absent changes nothing.
namespace yarl::Kitwork::InterstitialManager {

struct MarkData;

namespace OvtInterstitialParser {
void InitInterstitials(const InterstitialDataList& interstitialDatas, const Json& offersJsonNode);
void InitInterstitial(InterstitialData& interstitialData, const Json& currentJson);
}  // namespace OvtInterstitialParser

namespace OvtMarkParser {
void InitMark(MarkData& mark, const Json& currentJson);
}

namespace OvtCycleParser {

/// The version numbers that the launches use in turn.
struct SessionVersions {
  std::vector<int> NumberOfCycle;
  std::vector<int> NumberOfStartInterstitial;
};

std::vector<InterstitialCyclesData> InitCycles(const InterstitialDataList& interstitialData,
                                               const Json& currentJson);
std::vector<StartInterstitialData> InitStartInterstitial(
    const InterstitialDataList& interstitialData, const Json& currentJson);
SessionVersions InitCurrentVersionOnSession(const Json& currentJson);
/// The first data with that id, or null.
InterstitialData* Interstitial(std::string_view interstitialName,
                               const InterstitialDataList& interstitialData);

}  // namespace OvtCycleParser
}  // namespace yarl::Kitwork::InterstitialManager
