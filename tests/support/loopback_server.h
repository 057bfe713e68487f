#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/strings.h"

namespace yarl {

/// A real web server on a free port of 127.0.0.1, for as long as it lives. It answers on threads of
/// its own, one handler call at a time, and remembers what it was asked.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    /// The path and the query, as they were sent.
    std::string target;
    std::string body;
    std::map<std::string, std::string> headers;
  };

  enum class Delivery {
    whole,
    /// The connection closes halfway through the body.
    cutOff,
    /// Half of the body is sent, and the connection stays open.
    stalled,
    /// Nothing is sent, and the connection stays open.
    never,
    /// The body comes a byte at a time, 0.1 s apart, far slower than any time limit and never
    /// slow enough to seem stalled.
    trickled,
  };
  struct Reply {
    int status = 200;
    std::string body = {};
    StringMap headers = {};
    Delivery delivery = Delivery::whole;
  };
  using Handler = std::function<Reply(const Request&)>;

  /// PEM files.
  struct Identity {
    std::filesystem::path certificate;
    std::filesystem::path key;
  };
  /// Writes a certificate that vouches for itself to `stem` + ".crt", and its key beside it.
  static Identity Certify(const std::filesystem::path& stem, const std::string& subject);

  /// Answers with an empty 200 until it is told otherwise.
  LoopbackServer();
  explicit LoopbackServer(Handler handler);
  /// Speaks https.
  explicit LoopbackServer(const Identity& identity);
  ~LoopbackServer();

  void AnswerWith(Handler handler);
  void AnswerWith(Reply reply);

  /// The root address, ending in "/", followed by `path`.
  std::string Url(const std::string& path = {}) const;
  std::vector<Request> Requests() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace yarl
