#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// All text is UTF-8, and nothing here depends on the C locale.
namespace yarl {

/// Texts by text key, in insertion order.
using StringMap = std::vector<std::pair<std::string, std::string>>;

/// Bytes that are not UTF-8 become the replacement character.
std::u32string ToCodePoints(std::string_view text);
std::string ToUtf8(std::u32string_view codePoints);
std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view units);
bool IsUtf8(std::string_view bytes);

/// Each letter with the marks, joiners and the like that go with it: what a reader takes for one
/// letter. They point into `text`.
std::vector<std::string_view> Clusters(std::string_view text);
/// As many code points as may follow a letter in its cluster: the limit of Unicode's stream-safe
/// text, past which no font stacks marks that can be told apart.
inline constexpr std::size_t kMostInCluster = 30;
/// The text without what goes past that limit. Shaping a long cluster takes time that grows as its
/// square.
std::string WithClustersCut(std::string_view text);
/// The front of the text that holds its first `count` clusters. It looks no further into the text.
std::string_view FirstClusters(std::string_view text, std::size_t count);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
std::string_view WithoutByteOrderMark(std::string_view text);
/// Empty pieces are kept. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Escapes everything but letters, digits and `-._~`.
std::string PercentEncode(std::string_view text);

/// "True" or "False", as log lines write a flag.
constexpr std::string_view BoolText(bool value) { return value ? "True" : "False"; }

/// The number that the whole text spells, white space and a plus sign aside.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace yarl
