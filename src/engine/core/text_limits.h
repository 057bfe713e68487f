#pragma once

#include <cstddef>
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
std::string SizeText(std::size_t bytes);

/// The lines of a text, split at LF, empty ones kept; a line end that closes a full text opens no
/// line. Throws `PastLimit` past either limit.
std::vector<std::string_view> LinesWithin(std::string_view text, const TextLimits& limits);

/// The limits of each kind of document, each far above what the game ships and far below what
/// would cost a start much memory or time.
namespace DocumentLimits {

/// The balance, the missions, the offers' marks and the configuration files: the largest ships as
/// 5 KB of 289 values.
inline constexpr TextLimits kGameData{.bytes = std::size_t{1} << 20U, .entries = 65'536};
/// A content package's descriptor, of which three members are read.
inline constexpr TextLimits kDescriptor{.bytes = std::size_t{64} << 10U, .entries = 1'024};
/// The remote configuration, as a reply, as kept and as shipped: a reply may be as long as a reply
/// may be at all (32 MiB). The shipped one has 45 values.
inline constexpr TextLimits kRemoteConfiguration{.bytes = std::size_t{32} << 20U,
                                                 .entries = 262'144};
/// A language's words, one entry to a line, or the table of all languages: 188 lines of 17 KB at
/// most ship.
inline constexpr TextLimits kLanguageFile{.bytes = std::size_t{1} << 20U, .entries = 65'536};
/// The codes of the languages, one to a line; three ship.
inline constexpr TextLimits kLanguageList{.bytes = std::size_t{16} << 10U, .entries = 1'024};
/// A package's scenes, one path to a line: no more than an archive may have entries, each of a name
/// no longer than an archive's may be.
inline constexpr TextLimits kSceneList{.bytes = std::size_t{1} << 20U, .entries = 4'096};

}  // namespace DocumentLimits

}  // namespace yarl
