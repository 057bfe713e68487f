#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

/// Text files of the packaged asset folder, which lies on disk on some platforms and behind an
/// address on others. A web read that fails gives the empty text; a file on disk that cannot be
/// read throws.
namespace yarl::PackagedFile {

/// Holds up the frame for a web read, for ten seconds at most. A file on disk past `mostBytes` is
/// refused.
std::string Read(std::string_view name, std::uint64_t mostBytes);

/// Hands the text to `use`: at once from disk, some frames later from an address.
Routine ReadThen(std::string name, std::uint64_t mostBytes,
                 std::function<void(const std::string&)> use);

}  // namespace yarl::PackagedFile
