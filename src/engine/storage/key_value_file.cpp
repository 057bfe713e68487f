#include "engine/storage/key_value_file.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <utility>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace yarl {
namespace {

/// Calls `visit` with each map and the name of its member in the document.
void ForEachMap(auto& maps, auto visit) {
  visit(std::get<0>(maps), "StringData");
  visit(std::get<1>(maps), "IntData");
  visit(std::get<2>(maps), "FloatData");
  visit(std::get<3>(maps), "BoolData");
}

Json Encode(const auto& value) { return value; }

Json Encode(float value) {
  // JSON has no numbers for these.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return BriefNumber(value);
}

std::optional<int> InRange(std::integral auto number) {
  return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

template <class T>
std::optional<T> Decode(const Json& value) {
  if constexpr (std::is_same_v<T, float>) {
    if (value.is_string()) return ParseNumber<float>(value.get<std::string>());
    if (value.is_number()) return value.get<float>();
  } else if constexpr (std::is_same_v<T, int>) {
    if (value.is_number_unsigned()) return InRange(value.get<std::uint64_t>());
    if (value.is_number_integer()) return InRange(value.get<std::int64_t>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (value.is_string()) return value.get<std::string>();
  } else if (value.is_boolean()) {
    return value.get<bool>();
  }
  return std::nullopt;
}

KeyValueFile::Maps ReadDocument(const Json& document) {
  if (!document.is_object()) throw std::runtime_error("it holds no JSON object");
  KeyValueFile::Maps maps;
  ForEachMap(maps, [&]<class T>(KeyValueFile::Map<T>& map, const char* name) {
    const Json& entries = Member(document, name);
    if (!entries.is_null() && !entries.is_array()) {
      throw std::runtime_error(fmt::format("\"{}\" is no array", name));
    }
    for (const Json& entry : entries) {
      auto key = Decode<std::string>(Member(entry, "Key"));
      auto value = Decode<T>(Member(entry, "Value"));
      if (!key || !value) throw std::runtime_error(fmt::format("\"{}\" has a bad entry", name));
      // A file written here lists its keys in order, which the hint turns into a constant cost.
      map.insert_or_assign(map.end(), *std::move(key), *std::move(value));
    }
  });
  return maps;
}

Json WriteDocument(const KeyValueFile::Maps& maps) {
  Json document;
  ForEachMap(maps, [&](const auto& map, const char* name) {
    Json& entries = document[name] = Json::array();
    for (const auto& [key, value] : map) {
      entries.push_back({{"Key", key}, {"Value", Encode(value)}});
    }
  });
  return document;
}

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path, std::string_view codeword)
    : path_(std::move(path)), codeword_(ToUtf16(codeword)) {
  try {
    Read();
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("{} cannot be read: {}", path_.string(), failure.what()));
    blocked_ = true;
    Guarded([this] {
      Log::Warning(fmt::format("It is kept as {}", SetAside(path_).string()));
      blocked_ = false;
    });
  }
}

void KeyValueFile::Read() {
  const auto text = ReadOwnFile(path_, kLimits.bytes);
  if (!text) return;
  maps = ReadDocument(ParseJson(Scramble(WithoutByteOrderMark(*text)), kLimits));
}

bool KeyValueFile::Write() const {
  try {
    if (blocked_) throw std::runtime_error(path_.string() + " is unreadable and in the way");
    const Json document = WriteDocument(maps);
    WriteOwnFile(path_, Scramble(WriteJson(document)), CountValues(document), kLimits);
    return true;
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Not saved: {}", failure.what()));
    return false;
  }
}

std::string KeyValueFile::Scramble(std::string_view text) const {
  if (codeword_.empty()) return std::string(text);
  const auto isAscii = [](auto unit) { return static_cast<std::uint32_t>(unit) < 0x80; };
  if (std::ranges::all_of(codeword_, isAscii) && std::ranges::all_of(text, [&](char byte) {
        return isAscii(static_cast<unsigned char>(byte));
      })) {
    // Each byte is its own unit, and stays one.
    std::string bytes(text);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      bytes[i] = static_cast<char>(bytes[i] ^ codeword_[i % codeword_.size()]);
    }
    return bytes;
  }
  std::u16string units = ToUtf16(text);
  for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= codeword_[i % codeword_.size()];
  return ToUtf8(units);
}

}  // namespace yarl
