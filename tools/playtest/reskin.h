#pragma once

#include <cstdint>
#include <filesystem>

namespace yarl {

/// Writes each picture that ships, in its folders under `folder`, at `factor` times its sides and
/// with its red and blue swapped, so that it can be told from the shipped one on the screen. Copies
/// drawn smaller are left out, as a reskin need not carry them. Answers the bytes written.
std::uintmax_t WriteReskin(const std::filesystem::path& folder, int factor);

}  // namespace yarl
