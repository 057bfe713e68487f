#pragma once

#include <string>

namespace yarl {

/// The error text of a reply with that status; empty for a good one.
inline std::string StatusError(int status) {
  constexpr int kFirstError = 400;
  return status < kFirstError ? "" : "HTTP status " + std::to_string(status);
}

}  // namespace yarl
