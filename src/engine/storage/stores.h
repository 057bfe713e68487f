#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace yarl {

/// The game's state, in the profile's scrambled "saveData.txt". Every set rewrites the file.
namespace FileStore {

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
