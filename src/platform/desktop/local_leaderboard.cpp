#include "platform/desktop/local_leaderboard.h"

#include <charconv>
#include <cstring>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/key_value_file.h"

namespace yarl {
namespace {

constexpr int kOk = 200;
constexpr int kBadRequest = 400;

HttpReply Refuse(std::string_view reason) {
  return {.status = kBadRequest, .body = WriteJson({{"error", reason}})};
}

/// It lists one chief, or a thousand laid there for a test, in well under a megabyte, but a name
/// may be as long as the save takes.
constexpr TextLimits kLimits = KeyValueFile::kLimits;

Json ReadBoard(const std::filesystem::path& file) {
  std::string reason = "it is no JSON object";
  try {
    const auto text = ReadOwnFile(file, kLimits.bytes);
    if (!text) return Json::object();
    try {
      if (Json board = ParseJson(*text, kLimits); board.is_object()) return board;
    } catch (const std::runtime_error& failure) {
      reason = failure.what();
    }
  } catch (const UnfitFile& unfit) {
    reason = unfit.what();
  }
  Log::Warning(fmt::format("The local leaderboard cannot be read ({}), and was set aside as {}",
                           reason, SetAside(file).string()));
  return Json::object();
}

/// Empty when a "%" is not followed by two hexadecimal digits.
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      decoded += text[at];
      continue;
    }
    const std::string_view digits = text.substr(at + 1, 2);
    unsigned byte = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, byte, 16);
    if (digits.size() != 2 || error != std::errc{} || end != last) return {};
    decoded += static_cast<char>(byte);
    at += 2;
  }
  return decoded;
}

/// The key in the path of one record, decoded as the database does; empty for any other path.
std::string RecordKey(std::string_view path) {
  constexpr std::string_view kBefore = "users/";
  constexpr std::string_view kAfter = ".json";
  if (!path.starts_with(kBefore) || !path.ends_with(kAfter)) return {};
  return PercentDecode(path.substr(kBefore.size(), path.size() - kBefore.size() - kAfter.size()));
}

}  // namespace

HttpReply LocalLeaderboard::operator()(const HttpRequest& request) const {
  const std::string_view target = std::string_view(request.url).substr(std::strlen(kRoot));
  const std::string_view path = target.substr(0, target.find('?'));
  Json board = ReadBoard(file_);
  if (request.method == "GET" && path == "users.json") {
    return {.status = kOk, .body = board.empty() ? "null" : WriteJson(board)};
  }

  const std::string key = RecordKey(path);
  if (key.empty()) return Refuse("There is no such record");
  std::optional<Json> record;
  if (request.method == "PUT") {
    record = TryParseJson(request.body);
    if (!record) return Refuse("The record is not JSON");
    board[key] = *record;
  } else if (request.method == "DELETE") {
    board.erase(key);
  } else {
    return Refuse("The method is not supported");
  }
  WriteOwnFile(file_, WriteJson(board), CountValues(board), kLimits);
  return {.status = kOk, .body = WriteJson(record.value_or(Json()))};
}

}  // namespace yarl
