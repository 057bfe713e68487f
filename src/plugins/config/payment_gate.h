#pragma once

#include <algorithm>
#include <span>
#include <string_view>

#include "plugins/config/zr_parse_json_config.h"

namespace yarl::ZRConfigsParser {

/// Whether a plug-in meant for these payment channels may start in this build.
inline bool IsPaymentPermitted(std::span<const std::string_view> permitted) {
  const std::string payment =
      ZRParseJsonConfig::GetZRBuildParams().value_or(ZRBuildParams{}).payment;
  return std::ranges::any_of(permitted,
                             [&](auto entry) { return entry == payment || entry == "_ALL"; });
}

}  // namespace yarl::ZRConfigsParser
