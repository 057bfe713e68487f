#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/http_client.h"

namespace yarl {

/// Lets services inside the game answer in place of servers. A request for one of their addresses
/// has its reply at once; all others go on to the network.
class LocalServices final : public HttpClient {
 public:
  /// It need give only a status and a body. If it throws, the request fails with that text.
  using Handler = std::function<HttpReply(const HttpRequest&)>;

  explicit LocalServices(std::unique_ptr<HttpClient> network = std::make_unique<HttpClient>())
      : network_(std::move(network)) {}

  /// Takes every address that begins with `prefix`, unless an earlier service does.
  void Serve(std::string prefix, Handler handler);

  std::shared_ptr<const HttpTransfer> Send(HttpRequest request) override;
  void Poll(std::chrono::milliseconds patience) override { network_->Poll(patience); }
  bool IsBusy() const override { return network_->IsBusy(); }

 private:
  struct Service {
    std::string prefix;
    Handler handler;
  };

  std::unique_ptr<HttpClient> network_;
  std::vector<Service> services_;
};

}  // namespace yarl
