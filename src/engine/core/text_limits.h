#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace yarl {

/// What a text document of one kind may hold. Its size is checked before any work starts, and its
/// entries are counted as they are read, so that what it costs once read stays in proportion to
/// what its kind needs, however it was made.
struct TextLimits {
  std::size_t bytes;
  /// The values of a JSON document, the lines of a list.
  std::size_t entries;
};

/// A document that goes past the limits of its kind.
class PastLimit : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Throws `PastLimit` for a text, or a size, longer than the limit.
void CheckSize(std::string_view text, const TextLimits& limits);
void CheckSize(std::size_t bytes, const TextLimits& limits);
/// "1 MiB", "64 KiB", or a count of bytes.
std::string SizeText(std::uint64_t bytes);

/// The lines of a text, split at LF, empty ones kept; a line end that closes a full text opens no
/// line. Throws `PastLimit` past either limit.
std::vector<std::string_view> LinesWithin(std::string_view text, const TextLimits& limits);

/// A kind of text document that a reader takes from the game's files, and the limits it reads it
/// under. Each reader states its own, once.
struct DocumentKind {
  /// As the reader names it, without its extension; or a folder, ending in "/", for every text of
  /// that folder.
  std::string_view path;
  TextLimits limits;
};

}  // namespace yarl
