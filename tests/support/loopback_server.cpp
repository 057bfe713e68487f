#include "support/loopback_server.h"

#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

#include <fmt/core.h>
#include <httplib.h>

namespace yarl {

class LoopbackServer::Listener {
 public:
  Listener(std::string_view scheme, std::unique_ptr<httplib::Server> server)
      : server_(std::move(server)) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
      Deliver(Answer(request), response);
    };
    server_->Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
    // An idle connection would hold up the stop.
    server_->set_keep_alive_max_count(1);
    const int port = server_->bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("cannot listen on 127.0.0.1");
    root = fmt::format("{}://127.0.0.1:{}/", scheme, port);
    // The port is bound by now, so `root` is final before the thread starts. The wait that follows
    // makes sure that the destructor's stop meets a running server.
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::yield();
  }
  ~Listener() {
    // Must come before the stop: it wakes the replies that wait on `stopped_`, which would
    // otherwise keep the server's thread from ending.
    stop_.set_value();
    server_->stop();
  }

  std::string root;
  std::mutex mutex;
  Handler handler = [](const Request&) { return Reply{}; };
  std::vector<Request> requests;

 private:
  Reply Answer(const httplib::Request& received) {
    Request request{received.method, received.target, received.body, {}};
    request.headers.insert(received.headers.begin(), received.headers.end());
    // The library files these among the headers.
    for (const char* name : {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR", "LOCAL_PORT"}) {
      request.headers.erase(name);
    }
    // Handlers run one at a time under this lock, so they must not call AnswerWith or Requests on
    // their own server. Deliver runs after its release, so a stalled reply holds up no other.
    const std::scoped_lock lock(mutex);
    return handler(requests.emplace_back(std::move(request)));
  }

  void Deliver(const Reply& reply, httplib::Response& response) const {
    if (reply.delivery == Delivery::never) stopped_.wait();
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.delivery == Delivery::whole) {
      response.body = reply.body;
      return;
    }
    if (reply.delivery == Delivery::trickled) {
      // Copies the reply, since the library calls this after Deliver has returned. A body of 50
      // bytes takes about 5 seconds, and a stop cuts the wait short.
      const auto sendByte = [this, reply](std::size_t offset, std::size_t,
                                          httplib::DataSink& sink) {
        constexpr auto kGap = std::chrono::milliseconds(100);
        return stopped_.wait_for(kGap) == std::future_status::timeout &&
               sink.write(reply.body.data() + offset, 1);
      };
      return response.set_content_provider(reply.body.size(), "application/octet-stream", sendByte);
    }
    // The full size is announced but only half is sent: 5 bytes of 10. Answering false then breaks
    // the connection off, for a stalled reply only at the stop.
    const auto sendHalf = [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
      sink.write(reply.body.data(), reply.body.size() / 2);
      if (reply.delivery == Delivery::stalled) stopped_.wait();
      return false;
    };
    response.set_content_provider(reply.body.size(), "application/octet-stream", sendHalf);
  }

  std::promise<void> stop_;
  std::shared_future<void> stopped_ = stop_.get_future();
  std::unique_ptr<httplib::Server> server_;
  // Declared last so that it is joined first, while the server and the promise still exist.
  std::jthread thread_;
};

LoopbackServer::Identity LoopbackServer::Certify(const std::filesystem::path& stem,
                                                 const std::string& subject) {
  Identity identity{stem.string() + ".crt", stem.string() + ".key"};
  const std::string command = fmt::format(
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName={} "
      "-out '{}' -keyout '{}' 2>/dev/null",
      subject, identity.certificate.string(), identity.key.string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("openssl made no certificate");
  return identity;
}

LoopbackServer::LoopbackServer()
    : listener_(std::make_unique<Listener>("http", std::make_unique<httplib::Server>())) {}

LoopbackServer::LoopbackServer(Handler handler) : LoopbackServer() {
  AnswerWith(std::move(handler));
}

LoopbackServer::LoopbackServer(const Identity& identity)
    : listener_(std::make_unique<Listener>(
          "https", std::make_unique<httplib::SSLServer>(identity.certificate.c_str(),
                                                        identity.key.c_str()))) {}

// Defined here because the header does not know the complete Listener, which the pointer needs to
// delete it.
LoopbackServer::~LoopbackServer() = default;

void LoopbackServer::AnswerWith(Handler handler) {
  const std::scoped_lock lock(listener_->mutex);
  listener_->handler = std::move(handler);
}

void LoopbackServer::AnswerWith(Reply reply) {
  AnswerWith([reply = std::move(reply)](const Request&) { return reply; });
}

// The root ends in a slash, so `path` is given without a leading one.
std::string LoopbackServer::Url(const std::string& path) const { return listener_->root + path; }

// Returns a copy, which stays unchanged while further requests arrive.
std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
  const std::scoped_lock lock(listener_->mutex);
  return listener_->requests;
}

}  // namespace yarl
