#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace yarl {

/// A longer body fails its request, unless it goes to `onChunk`: room for any document that the
/// game asks a server for, the remote configuration the largest.
inline constexpr std::size_t kMostReplyBytes = std::size_t{32} << 20U;

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::string body = {};
  StringMap headers = {};
  std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
  /// When set, the body of a good reply goes here piece by piece, however long it is.
  std::function<void(std::string_view)> onChunk = {};
  /// When false, the reply's body is dropped as it comes: for a request whose answer nobody reads,
  /// which then costs no memory however long the answer is.
  bool keepsBody = true;
};

struct HttpReply {
  int status = 0;
  std::string body = {};
  /// Empty on success. A status of 400 or more is an error too.
  std::string error = {};
  bool timedOut = false;
};

/// A request in flight. Letting go of it abandons the request.
struct HttpTransfer {
  /// One that has its reply from the start.
  static std::shared_ptr<const HttpTransfer> Ended(HttpReply reply) {
    return std::make_shared<HttpTransfer>(HttpTransfer{1, std::move(reply)});
  }

  float progress = 0;
  std::optional<HttpReply> reply;
};

/// Sends requests without blocking. This base has no network, and fails each at once.
class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // NOLINTNEXTLINE(performance-unnecessary-value-param): a real client keeps the request.
  virtual std::shared_ptr<const HttpTransfer> Send(HttpRequest /*request*/) {
    return HttpTransfer::Ended({.error = "Couldn't resolve host name"});
  }
  /// Moves the transfers on, waiting up to `patience` for something to happen to one.
  virtual void Poll(std::chrono::milliseconds /*patience*/) {}
  virtual bool IsBusy() const { return false; }
};

}  // namespace yarl
