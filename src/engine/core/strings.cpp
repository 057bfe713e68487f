/*
 * Converts, splits and compares UTF-8 text. Decoding goes through one helper that takes a code
 * point off the front of a view, and encoding through another that appends one, so malformed input
 * is replaced in the same way in the conversions. Case mapping goes by way of code points and
 * back. Functions that return views cut them from the caller's bytes, which must outlive the
 * result.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>
#include <utf8proc.h>

namespace yarl {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSupplementary = 0x10000;
/// Below it, a code point is its own one byte, which is worth a shortcut in long texts.
constexpr char32_t kAsciiEnd = 0x80;

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < kAsciiEnd; }

// Clears the low ten bits and compares what is left: 0xDBFF becomes 0xD800, a high surrogate, and
// 0xDC00 stays a low one.
bool IsIn(char32_t surrogates, char32_t unit) { return (unit & ~0x3FFU) == surrogates; }

/// Takes the code point at the front of the text off it; a byte that begins none stands for one.
char32_t TakeCodePoint(std::string_view& text) {
  // The text must not be empty here; callers check before each call.
  if (IsAscii(text.front())) {
    const auto point = static_cast<char32_t>(text.front());
    text.remove_prefix(1);
    return point;
  }
  utf8proc_int32_t point = 0;
  const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       std::ssize(text), &point);
  // A failed decode still drops one byte, so loops over malformed text come to an end.
  text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
  return length > 0 ? static_cast<char32_t>(point) : kReplacement;
}

// Lone surrogates and values past U+10FFFF have no UTF-8 form and are written as the replacement
// character.
void AppendUtf8(std::string& text, char32_t point) {
  if (point < kAsciiEnd) {
    text += static_cast<char>(point);
    return;
  }
  const auto value = static_cast<utf8proc_int32_t>(point);
  std::array<utf8proc_uint8_t, 4> bytes{};
  const auto length = utf8proc_encode_char(
      utf8proc_codepoint_valid(value) ? value : utf8proc_int32_t{kReplacement}, bytes.data());
  text.append(bytes.begin(), bytes.begin() + length);
}

// Maps one code point to one, so a letter never turns into two, though its length in bytes may
// change.
std::string MapCase(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  std::u32string points = ToCodePoints(text);
  for (char32_t& point : points) {
    point = static_cast<char32_t>(map(static_cast<utf8proc_int32_t>(point)));
  }
  return ToUtf8(points);
}

}  // namespace

std::vector<std::string_view> Clusters(std::string_view text) {
  std::vector<std::string_view> clusters;
  // Carries what the break rules must remember beyond the former code point, so one state has to
  // serve the whole text in order.
  utf8proc_int32_t state = 0;
  char32_t former = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const char* at = rest.data();
    const char32_t point = TakeCodePoint(rest);
    const auto length = static_cast<std::size_t>(rest.data() - at);
    // The first code point always opens a cluster; there is no former one to compare it with.
    if (clusters.empty() ||
        utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(former),
                                         static_cast<utf8proc_int32_t>(point), &state)) {
      clusters.emplace_back(at, length);
    } else {
      // Code points lie next to each other in the text, so a longer view is enough: "e" (1 byte)
      // and U+0301 (2 bytes) become one view of 3 bytes.
      clusters.back() = {clusters.back().data(), clusters.back().size() + length};
    }
    former = point;
  }
  return clusters;
}

std::string WithClustersCut(std::string_view text) {
  std::string cut;
  cut.reserve(text.size());
  for (std::string_view cluster : Clusters(text)) {
    // Lets through the first code point and up to 30 that follow it, 31 in all.
    for (std::size_t count = 0; !cluster.empty() && count <= kMostInCluster; ++count) {
      const char* at = cluster.data();
      TakeCodePoint(cluster);
      // Copies the source bytes rather than the decoded point, so malformed bytes pass through
      // unchanged.
      cut.append(at, cluster.data());
    }
  }
  return cut;
}

std::string_view FirstClusters(std::string_view text, std::size_t count) {
  utf8proc_int32_t state = 0;
  char32_t former = 0;
  std::size_t clusters = 0;
  std::string_view rest = text;
  while (!rest.empty()) {
    std::string_view after = rest;
    const char32_t point = TakeCodePoint(after);
    // Each step takes at least one byte, so the sizes are equal only at the first code point.
    const bool starts =
        rest.size() == text.size() ||
        utf8proc_grapheme_break_stateful(static_cast<utf8proc_int32_t>(former),
                                         static_cast<utf8proc_int32_t>(point), &state);
    // The end shows only when the next cluster starts, so that code point is decoded but left in
    // the rest. A count of 0 stops at once and gives an empty view.
    if (starts && clusters == count) break;
    clusters += starts ? 1 : 0;
    former = point;
    rest = after;
  }
  return text.substr(0, text.size() - rest.size());
}

std::u32string ToCodePoints(std::string_view text) {
  std::u32string points;
  // A code point takes at least one byte, so the byte count is always room enough.
  points.reserve(text.size());
  while (!text.empty()) points += TakeCodePoint(text);
  return points;
}

std::string ToUtf8(std::u32string_view codePoints) {
  std::string text;
  text.reserve(codePoints.size());
  for (const char32_t point : codePoints) AppendUtf8(text, point);
  return text;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  while (!text.empty()) {
    const char32_t point = TakeCodePoint(text);
    if (point < kSupplementary) {
      units += static_cast<char16_t>(point);
    } else {
      // U+1F600 less 0x10000 is 0xF600; its upper bits, 0x3D, give 0xD83D, and the low ten, 0x200,
      // give 0xDE00.
      units += static_cast<char16_t>(kHighSurrogates + ((point - kSupplementary) >> 10U));
      units += static_cast<char16_t>(kLowSurrogates + (point & 0x3FFU));
    }
  }
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::string text;
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t point = units[i];
    // Only a high surrogate directly followed by a low one is joined. One left alone goes on as it
    // is, and the encoder replaces it.
    if (IsIn(kHighSurrogates, point) && i + 1 < units.size() &&
        IsIn(kLowSurrogates, units[i + 1])) {
      // Steps over the low surrogate as it is read: 0xD83D and 0xDE00 give 0x10000 + 0xF400 +
      // 0x200 = 0x1F600.
      point = kSupplementary + ((point & 0x3FFU) << 10U) + (units[++i] & 0x3FFU);
    }
    AppendUtf8(text, point);
  }
  return text;
}

bool IsUtf8(std::string_view bytes) {
  // A letter at a time, with nothing made: saves test texts of megabytes.
  while (!bytes.empty()) {
    if (IsAscii(bytes.front())) {
      bytes.remove_prefix(1);
      continue;
    }
    utf8proc_int32_t point = 0;
    const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()),
                                         std::ssize(bytes), &point);
    std::array<utf8proc_uint8_t, 4> again{};
    // Only the shortest spelling of a code point counts.
    if (length <= 0 || utf8proc_encode_char(point, again.data()) != length ||
        !std::equal(again.begin(), again.begin() + length,
                    reinterpret_cast<const utf8proc_uint8_t*>(bytes.data()))) {
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(length));
  }
  return true;
}

std::string ToUpper(std::string_view text) { return MapCase(text, utf8proc_toupper); }
std::string ToLower(std::string_view text) { return MapCase(text, utf8proc_tolower); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Equal bytes settle it without building the two lowered copies.
  return a == b || ToLower(a) == ToLower(b);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kWhiteSpace);
  // Text that is all white space gives an empty view at its end, which still points into the text.
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.substr(text.starts_with(kMark) ? kMark.size() : 0);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (;;) {
    const auto end = text.find(separator);
    // With no separator left, the end is npos and the piece is the whole rest. Empty text thus
    // gives one empty piece, and "a,,b" gives "a", "" and "b".
    pieces.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return pieces;
    text.remove_prefix(end + 1);
  }
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty pattern is found at 0 every time and would never use up the text, so it replaces
  // nothing.
  for (auto at = text.find(from); at != std::string_view::npos && !from.empty();
       at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    // The search goes on behind the match, so inserted text is not searched again: "aa" to "b"
    // turns "aaa" into "ba".
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       std::string_view("-._~").find(c) != std::string_view::npos;
    // Works on bytes, so U+00E9 becomes "%C3%A9". The cast keeps bytes above 0x7F from being
    // formatted as negative numbers.
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
  }
  return encoded;
}

}  // namespace yarl
