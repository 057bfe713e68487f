#pragma once

#include <string>

#include "engine/core/strings.h"

namespace yarl {

/// An archive without compression, which takes names that an archiver would refuse.
std::string Zip(const StringMap& files);
std::size_t Crc(const std::string& bytes);
/// A number as an archive stores it, with the lowest byte first.
std::string Bytes(std::size_t number, int count);

}  // namespace yarl
