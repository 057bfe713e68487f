/*
 * Stores the local time in six parts and measures the time away from the instant that `LoadData`
 * last put into `previousVisit`, which `SaveData` leaves alone.
 */
#include "settlement/persistence/time_manager.h"

#include <array>
#include <utility>

#include "engine/core/numbers.h"
#include "engine/core/per_run.h"
#include "engine/storage/stores.h"
#include "engine/system/calendar.h"

namespace yarl::TimeManager {
namespace {

constexpr std::array kKeys{
    std::pair{"prevLaunchYear", &LocalTime::year},
    std::pair{"prevLaunchMonth", &LocalTime::month},
    std::pair{"prevLaunchDay", &LocalTime::day},
    std::pair{"prevLaunchHour", &LocalTime::hour},
    std::pair{"prevLaunchMinute", &LocalTime::minute},
    std::pair{"prevLaunchSecond", &LocalTime::second},
};

PerRun<std::optional<std::time_t>> previousVisit;

}  // namespace

void LoadData() {
  // Each missing part keeps its present value, so an empty store gives a visit that ends now.
  LocalTime time = Calendar::Now();
  for (const auto& [key, part] : kKeys) time.*part = FileStore::GetInt(key, time.*part);
  *previousVisit = Calendar::ToInstant(time);
}

void SaveData() {
  // The clock is read once, so that the six parts belong to the same moment.
  FileStore::WriteTogether([now = Calendar::Now()] {
    for (const auto& [key, part] : kKeys) FileStore::SetInt(key, now.*part);
  });
}

void DeleteData() {
  SaveData();
  LoadData();
}

int PassedTimeInSeconds() {
  const auto now = Calendar::ToInstant(Calendar::Now());
  const auto then = *previousVisit;
  // A visit at 10:00:00 and a clock at 10:05:30 give 330; a clock put back to 09:00:00 gives
  // -3600, which becomes 0.
  return now && then ? std::max(0, ToInt(std::difftime(*now, *then))) : 0;
}

}  // namespace yarl::TimeManager
