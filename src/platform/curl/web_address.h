#pragma once

#include <optional>
#include <string>

namespace yarl {

/// What is worth knowing about an http or https address before it is used.
struct WebAddress {
  /// None for any other text. It is read as the HTTP client will read it.
  static std::optional<WebAddress> Parse(const std::string& url);

  bool secure = false;
  /// The host is this machine.
  bool loopback = false;
};

}  // namespace yarl
