#pragma once

#include <functional>
#include <string>
#include <string_view>

/// How models and rules get words in the player's language without knowing the screens.
namespace yarl::Words {

using Source = std::function<std::string(std::string_view key)>;

/// Empty for an unlisted key, and for as long as there is no source.
std::string Get(std::string_view key);
/// The localiser plugs itself in here.
void SetSource(Source source);

}  // namespace yarl::Words
