#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace yarl {

/// One entry, as the central directory states it.
struct ZipEntry {
  std::string name;
  /// 0 stored, 8 deflated.
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::uint64_t packedSize = 0;
  std::uint64_t size = 0;
  std::uint64_t headerAt = 0;
};

/// What the central directory of a zip archive declares, read without inflating anything.
struct ZipIndex {
  std::uint64_t entries = 0;
  /// The sizes that the entries claim to inflate to, added up.
  std::uint64_t inflatedSize = 0;
  std::size_t longestName = 0;
  /// The most folders that one name passes through.
  std::size_t deepestName = 0;
  /// Empty when there are more entries than were asked for.
  std::vector<ZipEntry> files;
  /// Where the directory starts, and so where the entries' data must end.
  std::uint64_t directoryAt = 0;
};

/// Reads no more than the directory's first `mostEntries` + 1 entries, so a directory that claims
/// millions costs little. Throws unless the archive ends in one directory that is whole.
ZipIndex ReadZipIndex(const std::filesystem::path& archive, std::uint64_t mostEntries);

/// How much of an entry's start is kept for a look at it: more than any picture's header needs
/// unless it is preceded by a long comment.
inline constexpr std::size_t kEntryHeadBytes = 65536;
/// Shown each entry once it is found sound, with its first inflated bytes. It throws to refuse the
/// archive.
using EntryLook = std::function<void(const ZipEntry& entry, std::string_view head)>;

/// Inflates every entry of the index, keeping nothing but its head for `look`, and throws at the
/// first that is not what it claims: its local header must agree with the directory, its data must
/// end where the directory says and inflate to the size and the CRC-32 that it states. Inflating an
/// entry stops as soon as it gives more than its size, so no entry costs more than the directory
/// owned up to.
void CheckZipEntries(const std::filesystem::path& archive, const ZipIndex& index,
                     const EntryLook& look = {});

}  // namespace yarl
