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

constexpr std::string_view kHexDigits = "0123456789abcdef";

/// A text as the JSON library spells it, but copied in runs rather than letter by letter, since one
/// value may be megabytes long.
void AppendQuoted(std::string& out, std::string_view text) {
  // The library mends a broken letter; ours never holds one, but a text may come from anywhere.
  if (!IsUtf8(text)) {
    out += WriteJson(Json(std::string(text)));
    return;
  }
  out += '"';
  std::size_t plain = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte >= 0x20 && byte != '"' && byte != '\\') continue;
    out.append(text.substr(plain, at - plain));
    plain = at + 1;
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        out += "\\u00";
        out += kHexDigits[byte >> 4U];
        out += kHexDigits[byte & 15U];
    }
  }
  out.append(text.substr(plain));
  out += '"';
}

void AppendValue(std::string& out, const std::string& value) { AppendQuoted(out, value); }
void AppendValue(std::string& out, int value) {
  fmt::format_to(std::back_inserter(out), "{}", value);
}
void AppendValue(std::string& out, float value) { out += WriteJson(Encode(value)); }
void AppendValue(std::string& out, bool value) { out += value ? "true" : "false"; }

/// Writes the document straight from the maps, in one pass over them, as the JSON library would
/// write it: a document built first would hold every unknown entry a second time.
std::string WriteDocument(const KeyValueFile::Maps& maps, std::size_t& values) {
  std::string text = "{";
  values = 1;
  ForEachMap(maps, [&](const auto& map, const char* name) {
    if (text.size() > 1) text += ',';
    fmt::format_to(std::back_inserter(text), "\"{}\":[", name);
    ++values;
    for (bool first = true; const auto& [key, value] : map) {
      text += std::exchange(first, false) ? "{\"Key\":" : ",{\"Key\":";
      AppendQuoted(text, key);
      text += ",\"Value\":";
      AppendValue(text, value);
      text += '}';
      values += 3;
    }
    text += ']';
  });
  return text + '}';
}

}  // namespace

KeyValueFile::KeyValueFile(std::filesystem::path path, std::string_view codeword,
                           const TextLimits& limits)
    : path_(std::move(path)), codeword_(ToUtf16(codeword)), limits_(limits) {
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
  auto text = ReadOwnFile(path_, limits_.bytes);
  if (!text) return;
  text->erase(0, text->size() - WithoutByteOrderMark(*text).size());
  maps = ReadDocument(ParseJson(Scramble(*std::move(text)), limits_));
}

bool KeyValueFile::Write() const {
  try {
    if (blocked_) throw std::runtime_error(path_.string() + " is unreadable and in the way");
    std::size_t values = 0;
    std::string text = WriteDocument(maps, values);
    WriteOwnFile(path_, Scramble(std::move(text)), values, limits_);
    return true;
  } catch (const std::exception& failure) {
    Log::Error(fmt::format("Not saved: {}", failure.what()));
    return false;
  }
}

std::string KeyValueFile::Scramble(std::string text) const {
  if (codeword_.empty()) return text;
  const auto isAscii = [](auto unit) { return static_cast<std::uint32_t>(unit) < 0x80; };
  if (!std::ranges::all_of(codeword_, isAscii) || !IsUtf8(text)) {
    std::u16string units = ToUtf16(text);
    for (std::size_t i = 0; i < units.size(); ++i) units[i] ^= codeword_[i % codeword_.size()];
    return ToUtf8(units);
  }
  // A unit changes only in its lowest seven bits, so each letter keeps its length in UTF-8 and is
  // changed where it stands: those bits are in its last byte and the lowest bit of the one before.
  std::size_t next = 0;
  const auto key = [&] {
    const auto unit = static_cast<std::uint32_t>(codeword_[next]);
    if (++next == codeword_.size()) next = 0;
    return unit;
  };
  auto* bytes = reinterpret_cast<unsigned char*>(text.data());
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = bytes[at];
    if (lead < 0x80) {
      bytes[at++] ^= static_cast<unsigned char>(key());
    } else if (lead < 0xF0) {
      const std::size_t last = at + (lead < 0xE0 ? 1 : 2);
      const std::uint32_t unit = key();
      bytes[last] ^= static_cast<unsigned char>(unit & 0x3FU);
      bytes[last - 1] ^= static_cast<unsigned char>(unit >> 6U);
      at = last + 1;
    } else {
      // Two units: the first carries bits 10 to 19 of what lies past the basic plane.
      std::uint32_t past = ((lead & 0x07U) << 18U | (bytes[at + 1] & 0x3FU) << 12U |
                            (bytes[at + 2] & 0x3FU) << 6U | (bytes[at + 3] & 0x3FU)) -
                           0x10000;
      const std::uint32_t high = key();
      past ^= high << 10U ^ key();
      const std::uint32_t point = past + 0x10000;
      bytes[at] = static_cast<unsigned char>(0xF0U | point >> 18U);
      bytes[at + 1] = static_cast<unsigned char>(0x80U | ((point >> 12U) & 0x3FU));
      bytes[at + 2] = static_cast<unsigned char>(0x80U | ((point >> 6U) & 0x3FU));
      bytes[at + 3] = static_cast<unsigned char>(0x80U | (point & 0x3FU));
      at += 4;
    }
  }
  return text;
}

}  // namespace yarl
