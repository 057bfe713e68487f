#pragma once

#include <string>

#include "engine/core/json_fwd.h"

/// Reads the missions file, once a run.
namespace yarl::RedsMissionParser {

/// Throws `DataError`, naming the member, unless every neighbour has every mission that a union
/// takes and each of them can be taken and met.
void CheckAllMissions();

/// The file's entry, with the members "settlement" and "number" added; an empty object when there
/// is no such entry. Throws when the file or the entry cannot be read.
Json GetMission(const std::string& settlementName, int missionNumber);

}  // namespace yarl::RedsMissionParser
