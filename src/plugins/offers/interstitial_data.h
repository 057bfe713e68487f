#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"

// Windows and their data are assets: they last for the run, and others merely point at them.
namespace yarl::Kitwork::InterstitialManager {

/// A full-screen window. Equal ids mean the same window.
struct InterstitialWindow {
  std::string id;
  Template content = {};

  const std::string& Id() const { return id; }
  void ActivateInterstitialWindow(bool open) const;
};

enum class InterstitialType { Ad = 0, Offer = 1 };

/// A window as the remote configuration knows it.
struct InterstitialData {
  std::string id;
  InterstitialType interstitialType = InterstitialType::Ad;
  /// Seconds of cooldown once the window has closed.
  int interval = 60;
  const InterstitialWindow* interstitialWindow = nullptr;

  const std::string& Id() const { return id; }
  int Interval() const { return interval; }
  void AddTime() const;
};

using InterstitialDataList = std::vector<InterstitialData*>;

struct InterstitialCyclesData {
  int NumberOfVersion = 0;
  InterstitialDataList interstitialData = {};
};

struct StartInterstitialData {
  int NumberOfVersion = 0;
  InterstitialData* interstitialData = nullptr;
};

// Launch after launch takes the next entry of a schedule, round and round.
using CycleSchedule = std::vector<InterstitialCyclesData>;
using StartSchedule = std::vector<StartInterstitialData>;

}  // namespace yarl::Kitwork::InterstitialManager
