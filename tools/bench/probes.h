#pragma once

#include <filesystem>
#include <string_view>

namespace yarl {

/// Saves a finished settlement in the profile, and a picture of it in the file.
void PrepareProfile(const std::filesystem::path& profile, const std::filesystem::path& picture);

/// Plays "fight", "tour", "hours", "reloads", "counts", "start", "save" or "walk" in a window on
/// that profile, with the files of `data` in place of the shipped ones, and reports its figures.
/// Each needs a fresh process.
void RunProbe(std::string_view name, const std::filesystem::path& profile,
              const std::filesystem::path& data = {});

}  // namespace yarl
