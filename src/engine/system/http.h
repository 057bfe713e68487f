#pragma once

#include <cstdint>

#include "engine/ports/http_client.h"
#include "engine/scene/routine.h"

namespace yarl::Http {

/// Starts a request that the frame loop carries on: `co_await Http::Done(*transfer)`.
std::shared_ptr<const HttpTransfer> Send(HttpRequest request);
/// Like `Send`, but a path or a "file://" address is read from disk, at once, and refused past
/// `mostBytes`.
std::shared_ptr<const HttpTransfer> Retrieve(HttpRequest request, std::uint64_t mostBytes);
Wait Done(const HttpTransfer& transfer);

/// Holds up the frame until the reply comes, the request's time limit passes or a quit is asked
/// for.
HttpReply Fetch(HttpRequest request);

}  // namespace yarl::Http
