#pragma once

/// What was settled when the build was configured; see "cmake/settings.cmake".
namespace yarl::BuildSettings {

extern const char* const kVersion;
extern const char* const kSaveCodeword;
extern const char* const kLeaderboardUrl;
extern const char* const kPrivacyUrl;
extern const char* const kTermsUrl;
extern const char* const kDataFolder;
/// Where the build put the baked pictures, sounds and fonts.
extern const char* const kAssetsFolder;
extern const bool kDebugBuild;

}  // namespace yarl::BuildSettings
