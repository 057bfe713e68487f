#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yarl {

/// One player's record on the leaderboard.
struct PlayerDataModel {
  std::string uid;
  std::string playerName;
  int rating = 0;
  /// Of the last upload, as in 7.3.2024.
  std::string date;
  std::string os;
  /// The member name that the downloaded answer lists the record under: its place in the
  /// database, whatever its own "uid" says. Empty for a record made here.
  std::string key;

  /// A member that is missing or of the wrong type leaves its field empty. Throws
  /// `std::runtime_error` for a text that is no JSON object.
  static PlayerDataModel FromJson(std::string_view text);
  std::string SaveToJson() const;

  bool operator==(const PlayerDataModel&) const = default;
};

/// The most records read from one answer: as many as the longest answer (32 MiB) holds of the
/// shortest record that the game uploads (139 bytes as the database lists it), so that no honest
/// board loses one, while a forged answer of empty records holds far fewer than it could.
inline constexpr std::size_t kMostRecords = 250'000;

/// What could be read of the database's answer, in the answer's order.
struct RecordsRead {
  std::vector<PlayerDataModel> records;
  /// Empty when the whole answer was read.
  std::string error;
  /// The answer held more records than were read.
  bool isCut = false;
};

/// Reads an object whose member values are records, and passes over values that are not; null is an
/// object without members. It builds no document on the way, so neither the size nor the depth of
/// an answer can stall the game, and stops at the most records.
RecordsRead ReadRecords(std::string_view answer, std::size_t mostRecords = kMostRecords);

}  // namespace yarl
