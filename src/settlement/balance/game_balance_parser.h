#pragma once

#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "settlement/balance/resource_amounts.h"

/// Reads the balance document, which holds every number that tunes the economy and the raids.
namespace yarl::GameBalanceParser {

/// Fills the tables that the models are made from. A faulty document throws `DataError`, and the
/// huts' table then stays as it was.
void Parse();
bool IsParsingDone();

/// An object of amounts by resource key; null reads as none. Throws `DataError`.
ResourceAmounts ParseResources(const Json& node);
/// The text without its double quotes.
std::string StrReplaceJson(std::string_view text);

}  // namespace yarl::GameBalanceParser
