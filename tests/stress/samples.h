#pragma once

#include <array>
#include <string>

/// Sound inputs, for the mutator to start from.
namespace yarl::Stress {

/// The data files that are read before the title scene has its words.
inline constexpr std::array kHostFiles{
    "zr_builds.txt", "zr_project.txt",   "app_config.json",  "default_storage_config.json",
    "Languages.txt", "Languages/EN.txt", "Languages/RU.txt", "Offers/Mark/MarkData.json"};

/// A data file as it is shipped.
std::string Shipped(const std::string& name);
/// A leaderboard with a fresh record, a stale one and one of another platform.
std::string SampleBoard();

}  // namespace yarl::Stress
