#include "engine/system/http.h"

#include "engine/ports/ports.h"

namespace yarl::Http {

std::shared_ptr<const HttpTransfer> Send(HttpRequest request) {
  return Ports::Current().http->Send(std::move(request));
}

Wait Done(const HttpTransfer& transfer) {
  return Until([&transfer] { return transfer.reply.has_value(); });
}

HttpReply Fetch(HttpRequest request) {
  const auto transfer = Send(std::move(request));
  while (!transfer->reply) Ports::Current().http->Poll(std::chrono::milliseconds(50));
  return *transfer->reply;
}

}  // namespace yarl::Http
