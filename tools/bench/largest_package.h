#pragma once

#include <filesystem>
#include <string>

namespace yarl {

/// Puts into a data folder a package of every kind of file that a package may hold, each at the
/// limits of its kind, and zeros up to the most that a package may inflate to, with its descriptor.
/// Answers the package's size in bytes.
std::size_t WriteLargestPackage(const std::filesystem::path& data);

}  // namespace yarl
