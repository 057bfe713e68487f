#pragma once

#include <cstdint>
#include <filesystem>

namespace yarl {

/// What the central directory of a zip archive declares, read without inflating anything.
struct ZipIndex {
  std::uint64_t entries = 0;
  /// The sizes that the entries claim to inflate to, added up.
  std::uint64_t inflatedSize = 0;
  std::size_t longestName = 0;
  /// The most folders that one name passes through.
  std::size_t deepestName = 0;
};

/// Reads no more than the directory's first `mostEntries` + 1 entries, so a directory that claims
/// millions costs little. Throws unless the archive ends in one directory that is whole.
ZipIndex ReadZipIndex(const std::filesystem::path& archive, std::uint64_t mostEntries);

}  // namespace yarl
