/*
 * Sends the leaderboard's requests over HTTP and hands the outcome to callbacks. Arguments are
 * checked first, and a refused one reaches `OnFail` before the method returns, with nothing sent.
 * Otherwise a routine waits for the transfer and then calls one of its two callbacks.
 */
#include "settlement/standing/firebase.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>

#include "engine/application.h"
#include "engine/core/json.h"
#include "engine/system/http.h"

namespace yarl {
namespace {

using Callback = Firebase::Callback;

const std::string kEmptyArgument = "IsNullOrEmpty";

void Call(const Callback& callback, const std::string& text) {
  // Calling an empty `std::function` would throw.
  if (callback) callback(text);
}

bool IsDatabaseKey(std::string_view uid) {
  constexpr std::size_t kMaxBytes = 768;
  // Taken as unsigned, because a signed `char` makes the bytes of UTF-8 letters such as é
  // negative, and they would count as control characters.
  const auto isForbidden = [](unsigned char byte) {
    return byte < ' ' || byte == 0x7f ||
           std::string_view(".$#[]/").find(static_cast<char>(byte)) != std::string_view::npos;
  };
  return uid.size() <= kMaxBytes && std::ranges::none_of(uid, isForbidden);
}

/// Identifiers come from other players, and must never lead anywhere but to one record.
std::optional<std::string> RecordAddress(std::string_view uid, const Callback& onFail) {
  if (uid.empty() || !IsDatabaseKey(uid)) {
    Call(onFail, uid.empty() ? kEmptyArgument : "the identifier is not a valid database key");
    return std::nullopt;
  }
  // The key "ab" gives "users/ab.json" after the root, which has to bring its own slash. Encoding
  // keeps a "?" or "%", which the key check lets through, from being read as address syntax.
  return fmt::format("{}{}/{}.json", Firebase::BASE_URL(), Firebase::BASE_BD, PercentEncode(uid));
}

void LogFailure(const HttpReply& reply) {
  const auto mentions = [&](const char* text) {
    return reply.error.find(text) != std::string::npos;
  };
  if (mentions("crossdomain.xml") || mentions("Couldn't resolve")) {
    Log::Info("No internet connection or crossdomain.xml policy problem");
  }
  // The database explains itself in a sentence, and building a huge document would stall the game.
  constexpr std::size_t kMaxBodyBytes = 16'384;
  if (reply.body.size() > kMaxBodyBytes) return;
  const Json body = TryParseJson(reply.body).value_or(Json());
  if (const Json& error = Member(body, "error"); !error.is_null()) {
    Log::Info(error.is_string() ? error.get<std::string>() : WriteJson(error));
  }
}

// The parameters are taken by value because the routine outlives the call that starts it, and
// references could dangle once it is suspended.
Routine Request(HttpRequest request, Callback onSuccess, Callback onFail) {
  const auto transfer = Http::Send(std::move(request));
  co_await Http::Done(*transfer);
  const HttpReply& reply = *transfer->reply;
  if (reply.error.empty()) {
    Call(onSuccess, reply.body);
  } else {
    LogFailure(reply);
    Call(onFail, reply.error);
  }
}

}  // namespace

std::string Firebase::BASE_URL() { return Application::Current().settings().leaderboardUrl; }

void Firebase::PutProfileData(std::string_view uid, std::string data, Callback OnSuccess,
                              Callback OnFail) {
  // Returns before the key is looked at, so that two empty arguments cause one `OnFail` and not
  // two.
  if (data.empty()) return Call(OnFail, kEmptyArgument);
  if (const auto address = RecordAddress(uid, OnFail)) {
    Start(Request({.method = "PUT", .url = *address, .body = std::move(data)}, std::move(OnSuccess),
                  std::move(OnFail)));
  }
}

void Firebase::GetProfilesData(Callback OnSuccess, Callback OnFail) {
  const std::string address = fmt::format("{}{}.json{}", BASE_URL(), BASE_BD, PARAMS);
  Start(Request({.url = address}, std::move(OnSuccess), std::move(OnFail)));
}

RoutineHandle Firebase::DeleteProfileData(std::string_view uid, const Callback& /*OnSuccess*/,
                                          const Callback& OnFail) {
  const auto address = RecordAddress(uid, OnFail);
  // The empty handle stands for a refused key. `DeleteRecords` collects these handles to keep at
  // most 16 deletions in flight.
  if (!address) return {};
  return Start(Request(
      // The answer is never read, and a server could make it as long as any.
      {.method = "DELETE", .url = *address, .keepsBody = false},
      [](const std::string&) { Log::Info("DeleteSuccess"); },
      [](const std::string& error) { Log::Warning("A stale record was not deleted: " + error); }));
}

}  // namespace yarl
