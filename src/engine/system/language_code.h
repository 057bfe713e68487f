#pragma once

#include <string_view>

#include "engine/ports/device.h"

namespace yarl {

/// Two capitals, such as "EN"; "XX" for an unknown language.
std::string_view LanguageCode(SystemLanguage language);

}  // namespace yarl
