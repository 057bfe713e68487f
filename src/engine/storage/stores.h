#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/text_limits.h"
#include "engine/ports/http_client.h"

namespace yarl {

/// The game's state, in the profile's scrambled "saveData.txt". Every set rewrites the file.
namespace FileStore {

/// The longest text that the game keeps in the save: the chief's name, three words of one language
/// file or what the player types, which the name editor stops at this. The other texts are
/// missions, each well under a kilobyte. A language file holds 1 MiB at most.
inline constexpr std::size_t kLongestText = std::size_t{1} << 20U;
/// That text written six times over, as JSON writes a control character (`\u0001`), and a MiB for
/// the rest: the game writes some 150 entries, under 10 KB in all. Scrambling keeps each letter's
/// length, since the codeword is ASCII. Three values to an entry: 65,536 are a hundred times what
/// the game writes. A save past either is set aside as unreadable.
inline constexpr TextLimits kLimits{.bytes = 6 * kLongestText + (std::size_t{1} << 20U),
                                    .entries = 65'536};

std::string GetString(std::string_view key, std::string fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool GetBool(std::string_view key, bool fallback = false);
bool HasString(std::string_view key);
bool HasInt(std::string_view key);
bool HasBool(std::string_view key);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);

/// Makes one write of all that `sets` sets. If it throws, none of it is kept. Answers whether the
/// write reached the disk; within another group it is yet to come, and counts as done.
bool WriteTogether(const std::function<void()>& sets);

}  // namespace FileStore

/// Small settings. They reach the disk on `Save`, and when the application pauses or ends.
namespace Preferences {

/// They keep the remote configuration's reply, no longer than any reply, as one text. A valid reply
/// holds no control character but the tabs and line ends that may space its tokens (a string holds
/// every one escaped already), so each of its bytes is written as two at most: `\"`, `\\`, `\t`,
/// `\n` or `\r`. A MiB more holds the dozen short settings beside it, whose values are counts,
/// codes and names of versions.
inline constexpr TextLimits kLimits{.bytes = 2 * kMostReplyBytes + (std::size_t{1} << 20U),
                                    .entries = 65'536};

std::string GetString(std::string_view key, std::string fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
bool HasKey(std::string_view key);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void DeleteKey(std::string_view key);

void Save();

}  // namespace Preferences
}  // namespace yarl
