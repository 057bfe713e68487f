#pragma once

#include <filesystem>
#include <string>

namespace yarl {

/// Every kind of file that a package may hold, each at the limits of its kind, and zeros up to the
/// most that a package may inflate to. Its picture is made in the folder.
std::string LargestPackage(const std::filesystem::path& folder);

}  // namespace yarl
