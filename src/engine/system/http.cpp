/*
 * Sends requests through the http port, or answers them from disk when the address names a file.
 * `Send` and `Retrieve` hand back a transfer that holds the reply once there is one: a routine
 * waits for it with `Done`, while `Fetch` blocks and polls the port itself. A file is read before
 * `Retrieve` returns, so its transfer has already ended.
 */
#include "engine/system/http.h"

#include <vector>

#include "engine/ports/ports.h"
#include "engine/storage/resources.h"

namespace yarl::Http {
namespace {

HttpReply ReadFromDisk(std::string_view path, const HttpRequest& request, std::uint64_t mostBytes) {
  try {
    if (!request.onChunk) return {.status = 200, .body = Resources::ReadLocated(path, mostBytes)};
    // Piece by piece, so that a large file is never held whole.
    const Resources::Stream stream = Resources::OpenLocated(path, mostBytes);
    // One buffer of 64 KiB serves every piece, so `onChunk` must copy what it wants to keep.
    std::vector<char> piece(std::size_t{1} << 16U);
    while (const std::size_t count = stream(piece)) request.onChunk({piece.data(), count});
    return {.status = 200};
  } catch (const std::runtime_error& failure) {
    return {.error = failure.what()};
  }
}

}  // namespace

std::shared_ptr<const HttpTransfer> Send(HttpRequest request) {
  return Ports::Current().http->Send(std::move(request));
}

std::shared_ptr<const HttpTransfer> Retrieve(HttpRequest request, std::uint64_t mostBytes) {
  constexpr std::string_view kFileScheme = "file://";
  std::string_view path = request.url;
  if (path.starts_with(kFileScheme)) path.remove_prefix(kFileScheme.size());
  // `path` views `request.url`, so it must not be used once the request is moved.
  if (path.find("://") != path.npos) return Send(std::move(request));
  return HttpTransfer::Ended(ReadFromDisk(path, request, mostBytes));
}

Wait Done(const HttpTransfer& transfer) {
  // The condition holds a reference, so the transfer must outlive the wait.
  return Until([&transfer] { return transfer.reply.has_value(); });
}

HttpReply Fetch(HttpRequest request) {
  Ports& ports = Ports::Current();
  const auto transfer = Send(std::move(request));
  while (!transfer->reply) {
    // The request is abandoned with the transfer.
    if (ports.input->IsQuitAsked()) return {.error = "The game is quitting"};
    ports.http->Poll(std::chrono::milliseconds(50));
  }
  return *transfer->reply;
}

}  // namespace yarl::Http
