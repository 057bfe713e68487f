#pragma once

#include "engine/ports/http_client.h"
#include "engine/scene/routine.h"

namespace yarl::Http {

/// Starts a request that the frame loop carries on: `co_await Http::Done(*transfer)`.
std::shared_ptr<const HttpTransfer> Send(HttpRequest request);
Wait Done(const HttpTransfer& transfer);

/// Holds up the frame until the reply comes or the request's time limit passes.
HttpReply Fetch(HttpRequest request);

}  // namespace yarl::Http
