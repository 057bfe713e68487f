#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/ports/http_client.h"

namespace yarl {

struct CurlOptions {
  /// The authorities to trust in place of the system's.
  std::filesystem::path certificateFile = {};
  /// A longer body fails its request, unless it goes to `onChunk`: room for any document that the
  /// game asks a server for, the remote configuration the largest.
  static constexpr std::size_t kMostReplyBytes = std::size_t{32} << 20U;
  std::size_t maxReplyBytes = kMostReplyBytes;
};

/// Speaks http and https and nothing else, verifies certificates, and never follows a redirect from
/// https to http. It adds no header to a request but those that HTTP needs.
class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(CurlOptions options = {});
  ~CurlHttpClient() override;

  std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override;
  void Poll(std::chrono::milliseconds patience) override;
  bool IsBusy() const override;

 private:
  class Session;
  class Exchange;

  void FinishEnded();

  CurlOptions options_;
  /// Opened by the first request, so that a launch does not pay for it.
  std::unique_ptr<Session> session_;
  std::vector<std::unique_ptr<Exchange>> exchanges_;
};

}  // namespace yarl
