#pragma once

#include <string>
#include <string_view>

#include "engine/core/json_fwd.h"
#include "engine/core/text_limits.h"

/// How values of the remote configuration are read. A value of any type gives an answer.
namespace yarl::ConfigValue {

/// The remote configuration, as a reply, as kept and as shipped: a reply may be as long as a reply
/// may be at all (32 MiB). The shipped one has 45 values.
inline constexpr TextLimits kRemoteLimits{.bytes = std::size_t{32} << 20U, .entries = 262'144};
/// The one that ships, served in place of a reply where no server is asked.
inline constexpr DocumentKind kShippedDocument{.path = "default_storage_config",
                                               .limits = kRemoteLimits};

/// Null for a text that is no JSON, such as the "error" of a failed request, and for a remote
/// configuration past the limits of its kind, which is also logged.
Json Parse(std::string_view document);
/// The same for a document of another kind, named in the log.
Json Parse(std::string_view document, std::string_view name, const TextLimits& limits);

/// A number, or a text that holds one; 0 for anything else.
float AsFloat(const Json& value);
/// As `AsFloat`, cut toward zero.
int AsInt(const Json& value);
/// The texts "true" and "false" count in any case. Any other number or non-empty text is true.
bool AsBool(const Json& value);
/// A text's content, the empty text for null, and the JSON form of anything else.
std::string AsText(const Json& value);
/// The JSON form without its double quotes.
std::string AsId(const Json& value);
/// An array itself; an empty one for anything else.
const Json& AsArray(const Json& value);

}  // namespace yarl::ConfigValue
