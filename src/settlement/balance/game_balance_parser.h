#pragma once

#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "engine/core/text_limits.h"
#include "settlement/balance/resource_amounts.h"

/// Reads the balance document, which holds every number that tunes the economy and the raids.
namespace yarl::GameBalanceParser {

/// 5 KB of 289 values ship: room for a balance two hundred times as large, and a cost that no start
/// notices.
inline constexpr DocumentKind kDocument{
    .path = "blx_configs", .limits = {.bytes = std::size_t{1} << 20U, .entries = 65'536}};

/// Fills the tables that the models are made from. A faulty document throws `DataError`, and the
/// huts' table then stays as it was.
void Parse();
bool IsParsingDone();

/// An object of amounts by resource key; null reads as none. Throws `DataError`.
ResourceAmounts ParseResources(const Json& node);
/// The text without its double quotes.
std::string StrReplaceJson(std::string_view text);

}  // namespace yarl::GameBalanceParser
