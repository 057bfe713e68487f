/*
 * Runs requests side by side on one curl multi handle. Send checks a request and queues an
 * exchange, whose bytes move only while the caller keeps calling Poll. Poll drops the exchanges
 * whose transfer nobody holds any more, lets curl work, then gives each ended one its result. An
 * exchange refers to its transfer weakly, so a caller cancels by letting go of it. A runtime error
 * in Send comes back as a transfer that has already ended.
 */
#include "platform/curl/curl_http_client.h"

#include <algorithm>
#include <stdexcept>

#include <curl/curl.h>
#include <fmt/core.h>

#include "platform/curl/http_status.h"
#include "platform/curl/web_address.h"

namespace yarl {
namespace {

constexpr long kMaxRedirects = 8;

using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

bool BreaksLine(std::string_view text) {
  // The length of 3 is spelled out because the literal holds a zero byte, where a plain string
  // view would stop.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

void Check(const HttpRequest& request) {
  // The parser reads a C string and would see only what precedes a zero byte, so the whole text is
  // searched first.
  if (BreaksLine(request.url) || !WebAddress::Parse(request.url)) {
    throw std::runtime_error("Not an http or https address");
  }
  const auto broken = [](const auto& header) { return BreaksLine(header.first + header.second); };
  if (std::ranges::any_of(request.headers, broken)) {
    throw std::runtime_error("A header holds a line break");
  }
}

HeaderList ListHeaders(const StringMap& headers) {
  HeaderList list(nullptr, &curl_slist_free_all);
  const auto add = [&](const std::string& line) {
    // Appending may start a new list or extend the old one, so ownership leaves the pointer for
    // the call and returns with the head. Curl copies the line.
    list.reset(curl_slist_append(list.release(), line.c_str()));
  };
  // To curl, "Name;" is a header without a value, and "Name:" is one to leave out.
  for (const auto& [name, value] : headers) {
    add(value.empty() ? name + ';' : fmt::format("{}: {}", name, value));
  }
  // Curl may add these by itself, so each is suppressed unless the caller set it. Names compare
  // without case: a caller's "content-type" keeps its value.
  for (const std::string unasked : {"Accept", "Content-Type", "Expect"}) {
    const auto same = [&](const auto& header) { return EqualsIgnoreCase(header.first, unasked); };
    if (std::ranges::none_of(headers, same)) add(unasked + ':');
  }
  return list;
}

}  // namespace

/// The connections that requests share.
class CurlHttpClient::Session {
 public:
  Session() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_multi_init();
    if (!multi_) throw std::runtime_error("cannot start the HTTP client");
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session() {
    // Exchanges must be gone by now, as each removes its handle from this one. The client declares
    // them after the session, so they are destroyed first.
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  CURLM* multi() const { return multi_; }

 private:
  CURLM* multi_ = nullptr;
};

/// One request and its reply so far.
class CurlHttpClient::Exchange {
 public:
  Exchange(CURLM* multi, const CurlOptions& options, HttpRequest request,
           std::weak_ptr<HttpTransfer> transfer)
      : multi_(multi),
        maxReplyBytes_(options.maxReplyBytes),
        request_(std::move(request)),
        transfer_(std::move(transfer)),
        headers_(ListHeaders(request_.headers)) {
    SetDestination(options.certificateFile);
    SetMessage();
    // Curl takes 0 as no limit at all, so a count of 0 becomes 1 millisecond.
    Set(CURLOPT_TIMEOUT_MS, std::max<long>(request_.timeLimit.count(), 1));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a slow name server.
    Set(CURLOPT_WRITEFUNCTION, &Exchange::OnBytes);
    // Curl keeps this address, so an exchange must not move; the client holds each through a
    // unique_ptr, and its vector may grow freely.
    Set(CURLOPT_WRITEDATA, this);
    // This comes last: if an option fails earlier, the constructor throws with nothing added, and
    // the destructor that would remove the handle does not run.
    if (const CURLMcode result = curl_multi_add_handle(multi_, easy()); result != CURLM_OK) {
      throw std::runtime_error(curl_multi_strerror(result));
    }
  }
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;
  ~Exchange() { curl_multi_remove_handle(multi_, easy()); }

  CURL* easy() const { return easy_.get(); }
  bool IsAbandoned() const { return transfer_.expired(); }

  void Finish(CURLcode result) {
    reply_.status = Status();
    reply_.timedOut = result == CURLE_OPERATION_TIMEDOUT;
    if (result != CURLE_OK) {
      reply_.body.clear();
      // A text left by OnBytes, such as "The reply is too long", says more than curl's general
      // write error and is kept.
      if (reply_.error.empty()) reply_.error = curl_easy_strerror(result);
    } else {
      reply_.error = StatusError(reply_.status);
    }
    // The reply is moved out, so an exchange can finish only once.
    if (const auto transfer = transfer_.lock()) *transfer = {1, std::move(reply_)};
  }

 private:
  /// Some options are safeguards, so a request goes with all of them or not at all.
  void Set(CURLoption option, auto value) {
    if (const CURLcode result = curl_easy_setopt(easy(), option, value); result != CURLE_OK) {
      throw std::runtime_error(curl_easy_strerror(result));
    }
  }

  void SetDestination(const std::filesystem::path& certificateFile) {
    // Check has already parsed this address, so there is a value.
    const WebAddress address = WebAddress::Parse(request_.url).value();
    Set(CURLOPT_URL, request_.url.c_str());
    // The list binds redirects too: http may move up to https, but https may not step down.
    Set(CURLOPT_PROTOCOLS_STR, address.secure ? "https" : "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    // An empty proxy also overrides one named in the environment.
    if (address.loopback) Set(CURLOPT_PROXY, "");
    if (!certificateFile.empty()) {
      Set(CURLOPT_CAINFO, certificateFile.c_str());
      // Without this, a default certificate folder could still add authorities beside those in the
      // file.
      Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    }
  }

  void SetMessage() {
    const std::string& method = request_.method;
    Set(CURLOPT_HTTPHEADER, headers_.get());
    // An empty POST or PUT still needs a body of length 0. The size is given because the body may
    // hold zero bytes, and curl reads the body in place without copying it.
    if (method == "POST" || method == "PUT" || !request_.body.empty()) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.data());
    }
    if (method != "POST") {
      Set(CURLOPT_CUSTOMREQUEST, method.c_str());
      // The method outlasts a redirect, so its body must too.
      Set(CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
    }
  }

  int Status() const {
    // Stays 0 before any response, which StatusError does not count as a failure.
    long status = 0;
    curl_easy_getinfo(easy(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
  }

  static std::size_t OnBytes(char* bytes, std::size_t /*one*/, std::size_t count, void* self) {
    auto& exchange = *static_cast<Exchange*>(self);
    // An exception must not pass through curl's C code, so it becomes a write error that ends the
    // transfer.
    try {
      exchange.Receive({bytes, count});
      return count;
    } catch (const std::exception& failure) {
      exchange.reply_.error = failure.what();
      return CURL_WRITEFUNC_ERROR;
    }
  }

  void Receive(std::string_view bytes) {
    if (IsAbandoned()) return;
    received_ += bytes.size();
    if (request_.keepsBody) Keep(bytes);
    ReportProgress();
  }

  void Keep(std::string_view bytes) {
    // The body of an error reply, say a 404, is kept for the caller and never reaches onChunk. The
    // count already includes these bytes, so a reply of exactly the limit still fits.
    if (request_.onChunk && StatusError(Status()).empty()) {
      request_.onChunk(bytes);
    } else if (received_ <= maxReplyBytes_) {
      reply_.body += bytes;
    } else {
      throw std::length_error("The reply is too long");
    }
  }

  void ReportProgress() const {
    curl_off_t length = 0;
    curl_easy_getinfo(easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    // Curl gives -1 for an unknown length, and progress then stays as it was. With 50 of 200 bytes
    // it is 0.25.
    if (const auto transfer = transfer_.lock(); transfer && length > 0) {
      transfer->progress = static_cast<float>(received_) / static_cast<float>(length);
    }
  }

  CURLM* multi_;
  std::size_t maxReplyBytes_;
  HttpRequest request_;
  std::weak_ptr<HttpTransfer> transfer_;
  HeaderList headers_;
  // Declared after the request and the headers, and so destroyed before them, since curl points
  // into both. If curl gives no handle, the first Set throws.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
  HttpReply reply_;
  std::size_t received_ = 0;
};

CurlHttpClient::CurlHttpClient(CurlOptions options) : options_(std::move(options)) {}

CurlHttpClient::~CurlHttpClient() = default;

std::shared_ptr<const HttpTransfer> CurlHttpClient::Send(HttpRequest request) {
  try {
    Check(request);
    if (!session_) session_ = std::make_unique<Session>();
    auto transfer = std::make_shared<HttpTransfer>();
    exchanges_.push_back(
        std::make_unique<Exchange>(session_->multi(), options_, std::move(request), transfer));
    return transfer;
  } catch (const std::runtime_error& failure) {
    return HttpTransfer::Ended({.error = failure.what()});
  }
}

void CurlHttpClient::Poll(std::chrono::milliseconds patience) {
  std::erase_if(exchanges_, [](const auto& exchange) { return exchange->IsAbandoned(); });
  // This also guards the session, which is null until a first request; an exchange never exists
  // without one.
  if (exchanges_.empty()) return;
  // Waits for activity for at most the given time; the transfers themselves advance in the call to
  // perform.
  curl_multi_poll(session_->multi(), nullptr, 0, static_cast<int>(patience.count()), nullptr);
  int running = 0;
  curl_multi_perform(session_->multi(), &running);
  FinishEnded();
}

bool CurlHttpClient::IsBusy() const {
  return !std::ranges::all_of(exchanges_, &Exchange::IsAbandoned);
}

void CurlHttpClient::FinishEnded() {
  int left = 0;
  while (const CURLMsg* ended = curl_multi_info_read(session_->multi(), &left)) {
    const auto exchange = std::ranges::find(exchanges_, ended->easy_handle, &Exchange::easy);
    (*exchange)->Finish(ended->data.result);
    exchanges_.erase(exchange);
  }
}

}  // namespace yarl
