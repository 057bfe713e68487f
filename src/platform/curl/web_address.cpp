/*
 * Sorts addresses by scheme and host with curl's URL parser, turning away what it cannot read and
 * what is neither http nor https.
 */
#include "platform/curl/web_address.h"

#include <arpa/inet.h>

#include <memory>

#include <curl/curl.h>

#include "engine/core/strings.h"

namespace yarl {
namespace {

std::string Piece(CURLU& url, CURLUPart which) {
  char* text = nullptr;
  curl_url_get(&url, which, &text, 0);
  // The text is curl's to free; it stays null for a missing part, which reads as empty.
  const std::unique_ptr<char, decltype(&curl_free)> owner(text, &curl_free);
  return text ? ToLower(text) : "";
}

bool IsLoopback(const std::string& host) {
  if (in_addr address{}; inet_pton(AF_INET, host.c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host == "localhost" || host == "[::1]";
}

}  // namespace

std::optional<WebAddress> WebAddress::Parse(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
  const std::string scheme = Piece(*parsed, CURLUPART_SCHEME);
  if (scheme != "http" && scheme != "https") return std::nullopt;
  return WebAddress{scheme == "https", IsLoopback(Piece(*parsed, CURLUPART_HOST))};
}

}  // namespace yarl
