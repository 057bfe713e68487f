#pragma once

#include <optional>
#include <string_view>

#include "engine/ports/device.h"

namespace yarl {

/// The language of a code such as "de", "pt-BR" or "ru_RU.UTF-8"; `Unknown` for one that is not
/// listed, and none for a text that is no such code.
std::optional<SystemLanguage> ParseLanguage(std::string_view code);

}  // namespace yarl
