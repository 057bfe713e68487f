/*
 * Refuses texts that are too large or have too many lines, throwing with a message that names the
 * limit. The size is checked before the text is split.
 */
#include "engine/core/text_limits.h"

#include <fmt/core.h>

namespace yarl {

void CheckSize(std::string_view text, const TextLimits& limits) { CheckSize(text.size(), limits); }

void CheckSize(std::size_t bytes, const TextLimits& limits) {
  // A text of exactly the limit passes.
  if (bytes > limits.bytes) {
    throw PastLimit(fmt::format("it is larger than {}", SizeText(limits.bytes)));
  }
}

std::string SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kKibibyte = 1024;
  // Only whole multiples get the larger unit: 65536 is "64 KiB", but 1536 stays "1536 bytes".
  if (bytes >= kKibibyte * kKibibyte && bytes % (kKibibyte * kKibibyte) == 0) {
    return fmt::format("{} MiB", bytes / (kKibibyte * kKibibyte));
  }
  if (bytes >= kKibibyte && bytes % kKibibyte == 0) return fmt::format("{} KiB", bytes / kKibibyte);
  return fmt::format("{} bytes", bytes);
}

std::vector<std::string_view> LinesWithin(std::string_view text, const TextLimits& limits) {
  CheckSize(text, limits);
  std::vector<std::string_view> lines;
  for (;;) {
    // With a limit of 2, "a\nb\n" gives two lines, while "a\nb\nc" throws before a third is
    // stored.
    if (lines.size() == limits.entries) {
      if (text.empty()) return lines;
      throw PastLimit(fmt::format("it has more than {} lines", limits.entries));
    }
    const auto end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

}  // namespace yarl
