/*
 * Answers requests under registered prefixes inside the process and passes the others to the
 * network client.
 */
#include "platform/desktop/local_services.h"

#include <exception>
#include <utility>

#include "platform/curl/http_status.h"

namespace yarl {
namespace {

HttpReply Answer(const LocalServices::Handler& handler, const HttpRequest& request) {
  try {
    HttpReply reply = handler(request);
    if (reply.error.empty()) reply.error = StatusError(reply.status);
    // Only a good reply goes to onChunk, whole and in one call, which leaves the body empty.
    if (reply.error.empty() && request.onChunk) request.onChunk(std::exchange(reply.body, {}));
    if (!request.keepsBody) reply.body.clear();
    return reply;
  } catch (const std::exception& failure) {
    return {.error = failure.what()};
  }
}

}  // namespace

void LocalServices::Serve(std::string prefix, Handler handler) {
  services_.push_back({std::move(prefix), std::move(handler)});
}

std::shared_ptr<const HttpTransfer> LocalServices::Send(HttpRequest request) {
  // The first prefix registered wins, and its handler runs before Send returns.
  for (const auto& [prefix, handler] : services_) {
    if (request.url.starts_with(prefix)) {
      return HttpTransfer::Ended(Answer(handler, request));
    }
  }
  return network_->Send(std::move(request));
}

}  // namespace yarl
