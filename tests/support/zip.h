#pragma once

#include <map>
#include <string>

#include "engine/core/strings.h"

namespace yarl {

/// An archive without compression, which takes names that an archiver would refuse.
std::string Zip(const StringMap& files);
/// Deflated files of so many zeros each, which take a thousandth of that room. Files of 4 GiB or
/// more do not fit.
std::string ZeroZip(const std::map<std::string, std::size_t>& files);
/// Both kinds in one archive, the files first.
std::string Zip(const StringMap& files, const std::map<std::string, std::size_t>& zeros);
std::size_t Crc(const std::string& bytes);

/// What an entry of an archive states about itself. `kSizes` is both sizes.
enum class ZipFact { kCrc, kPackedSize, kSize, kSizes };
/// A fact that an entry misstates by so much, in the central directory, in its local header or in
/// both.
struct ZipLie {
  ZipFact fact;
  long long by;
  bool inDirectory = true;
  bool inHeader = true;
};
/// An archive of the files, stored or deflated, whose first entry lies.
std::string LyingZip(const StringMap& files, bool deflated, ZipLie lie);
/// A number as an archive stores it, with the lowest byte first.
std::string Bytes(std::size_t number, int count);

}  // namespace yarl
