#pragma once

#include <string>

#include "engine/core/json_fwd.h"
#include "engine/core/text_limits.h"

/// Reads the missions file, once a run.
namespace yarl::RedsMissionParser {

/// 2 KB of 128 values ship: room for campaigns hundreds of times as long, at a cost that no start
/// notices.
inline constexpr DocumentKind kDocument{
    .path = "reds_missions", .limits = {.bytes = std::size_t{1} << 20U, .entries = 65'536}};

/// Throws `DataError`, naming the member, unless each mission in the file can be taken. A neighbour
/// or a mission that the file lacks is no fault: there is no mission there.
void CheckAllMissions();

/// The file's entry, with the members "settlement" and "number" added; an empty object when there
/// is no such entry. Throws when the file or the entry cannot be read.
Json GetMission(const std::string& settlementName, int missionNumber);

}  // namespace yarl::RedsMissionParser
