/*
 * Reads packaged text from wherever Resources::Locate finds it, choosing a web request or a disk
 * read by the form of the location. Read waits for the transfer, while ReadThen suspends its
 * routine until it is done. Both drop a leading byte order mark, so parsers see only the text.
 */
#include "plugins/utils/packaged_file.h"

#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "engine/system/http.h"

namespace yarl::PackagedFile {
namespace {

bool IsAddress(std::string_view location) { return location.find("://") != location.npos; }

HttpRequest WebRead(const std::string& address) {
  return {.url = address, .timeLimit = std::chrono::seconds(10)};
}

std::string AsText(std::string_view bytes) { return std::string(WithoutByteOrderMark(bytes)); }

// The body of a failed reply, perhaps an error page, must not pass for the file's content.
std::string AsText(const HttpReply& reply) { return reply.error.empty() ? AsText(reply.body) : ""; }

}  // namespace

std::string Read(std::string_view name, std::uint64_t mostBytes) {
  const std::string location = Resources::Locate(name);
  return IsAddress(location) ? AsText(Http::Fetch(WebRead(location)))
                             : AsText(Resources::ReadLocated(location, mostBytes));
}

// Taken by value, because the coroutine may resume after the caller's arguments are gone.
Routine ReadThen(std::string name, std::uint64_t mostBytes,
                 std::function<void(const std::string&)> use) {
  const std::string location = Resources::Locate(name);
  if (!IsAddress(location)) co_return use(AsText(Resources::ReadLocated(location, mostBytes)));
  const auto transfer = Http::Send(WebRead(location));
  co_await Http::Done(*transfer);
  // The reply is read only after the wait above.
  use(AsText(*transfer->reply));
}

}  // namespace yarl::PackagedFile
