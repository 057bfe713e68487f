/*
 * Runs HTTP requests through static methods that share per-run state: the stop flag, the last form
 * post's answer and the failure event. A file download streams its chunks into a partial file,
 * which takes the destination's name only after the transfer and the writing have both succeeded.
 * Both form posts build their request in the same way and leave the body in the shared result.
 */
#include "plugins/utils/zr_network.h"

#include <fstream>

#include "engine/system/http.h"
#include "engine/system/screen.h"
#include "plugins/utils/single_instance.h"

namespace yarl::ZRUtils {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const StringMap::value_type kUserAgent{"User-Agent", "User-Agent=Mozilla/5.0 Firefox/1.0.7"};
const StringMap::value_type kFormContent{"Content-Type", "application/x-www-form-urlencoded"};

/// Collects a download beside its destination, and leaves nothing there unless it is committed.
class PartialFile {
 public:
  explicit PartialFile(const fs::path& destination)
      : destination_(destination),
        path_(destination.string() + ".part"),
        stream_(path_, std::ios::binary) {
    Check();
  }
  ~PartialFile() {
    std::error_code ignored;
    // After a commit the partial file has been renamed away and there is nothing to remove. The
    // error code keeps the destructor from throwing.
    fs::remove(path_, ignored);
  }

  // A failed write does not throw here. It stays in the stream's state until Commit checks it.
  void Append(std::string_view bytes) { stream_ << bytes; }

  void Commit() {
    // Closing writes out what is still buffered, so the check has to follow it and come before the
    // rename.
    stream_.close();
    Check();
    fs::rename(path_, destination_);
  }

 private:
  void Check() const {
    if (!stream_) throw std::runtime_error("cannot write " + destination_.string());
  }

  fs::path destination_;
  // Stands before the stream, because members are initialised in the order of their declaration
  // and the stream opens this path.
  fs::path path_;
  std::ofstream stream_;
};

HttpRequest FormPost(const std::string& url, const std::vector<ZRNetwork::UrlParam>& fields) {
  HttpRequest request{.method = "POST", .url = url, .headers = {kFormContent}};
  for (const auto& [name, value] : fields) {
    // Each field adds at least its '=', so an empty body marks the first one. The fields a=1 and
    // b=2 give "a=1&b=2".
    if (!request.body.empty()) request.body += '&';
    request.body += PercentEncode(name) + '=' + PercentEncode(value);
  }
  return request;
}

}  // namespace

void ZRNetwork::OnCreate() {
  if (ClaimInstance(*Instance, *this)) *stopDownload = false;
}

bool ZRNetwork::IsConnected() { return ThisDevice().InternetReachability() != Reachability::none; }

std::string ZRNetwork::GetRequest(const std::string& url, const std::string& urlParams) {
  HttpReply reply = Http::Fetch(
      {.url = url + urlParams, .headers = {kUserAgent, kFormContent}, .timeLimit = 10s});
  if (reply.error.empty()) return std::move(reply.body);
  // An empty body can also be a good answer, so only this event tells a failure apart from it.
  ErrorWebDownload->Raise();
  return {};
}

std::string ZRNetwork::FileGetRequest(const std::string& url, const std::string& urlParams,
                                      const fs::path& filePathToDownload) {
  // Opened before the request, so a destination that cannot be written throws before anything is
  // transferred.
  PartialFile file(filePathToDownload);
  const auto write = [&file](std::string_view chunk) {
    // A stop only drops the chunks that follow. The callback returns nothing that could end the
    // transfer.
    if (!*stopDownload) file.Append(chunk);
  };
  const HttpReply reply = Http::Fetch(
      {.url = url + urlParams, .headers = {kUserAgent}, .timeLimit = 300s, .onChunk = write});
  // Reads and clears the flag in one step, so one stop request does not also discard the next
  // download. It comes before the error check, so a stopped transfer that also failed gives the
  // empty text and does not throw.
  if (std::exchange(*stopDownload, false)) return {};
  if (!reply.error.empty()) throw std::runtime_error(reply.error);
  file.Commit();
  return "Downloaded file : " + filePathToDownload.string();
}

void ZRNetwork::StopDownload() { *stopDownload = true; }

std::string ZRNetwork::PostRequest(const std::string& url, const std::vector<UrlParam>& urlParams) {
  return *postRequestResult = Http::Fetch(FormPost(url, urlParams)).body;
}

// The parameters are taken by value, because the coroutine may go on after the caller's own
// strings are gone.
Routine ZRNetwork::PostRequestRoutine(std::string url, std::vector<UrlParam> urlParams) {
  const auto transfer = Http::Send(FormPost(url, urlParams));
  co_await Http::Done(*transfer);
  *postRequestResult = transfer->reply->body;
}

}  // namespace yarl::ZRUtils
