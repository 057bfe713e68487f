#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

/// Text files of the packaged asset folder, which lies on disk on some platforms and behind an
/// address on others. A web read that fails gives the empty text; a file on disk that cannot be
/// read throws.
namespace yarl::PackagedFile {

/// Holds up the frame for a web read, for ten seconds at most.
std::string Read(std::string_view name);

/// Hands the text to `use`: at once from disk, some frames later from an address.
Routine ReadThen(std::string name, std::function<void(const std::string&)> use);

}  // namespace yarl::PackagedFile
