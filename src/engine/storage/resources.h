#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_limits.h"
#include "engine/storage/zip_index.h"

/// The read-only files that ship with the game. They come from the launch settings' data folders,
/// of which the first to hold a path wins, or from an archive laid over them. Only a plain file
/// within the limit that its reader passes is read, and that is known before a byte of it is.
/// Anything else, or a file that cannot be opened, is logged as an error that names it, and read as
/// none.
namespace yarl::Resources {

/// One of the places that files come from: 0 is the one that takes the place of all others (the
/// package, once laid over the rest), then each data folder in the order of the launch settings.
using Origin = int;
/// The origins that hold a file of this path, the one that wins first.
std::vector<Origin> Origins(std::string_view path);

/// The bytes of a file, named with its extension, from the origin that wins or from `from`. A
/// reader passes the most bytes its kind may hold; past it the file is refused (logged, naming it)
/// and read as none.
std::optional<std::string> File(std::string_view path, std::uint64_t mostBytes);
std::optional<std::string> File(std::string_view path, std::uint64_t mostBytes, Origin from);
bool HasFile(std::string_view path);

/// Fills a buffer with a file's next bytes, and answers how many there were.
using Stream = std::function<std::size_t(std::span<char>)>;
/// For a file too large to hold whole. Empty when there is none. It ends early should the file grow
/// past its limit, or fail to read.
Stream Open(std::string_view path, std::uint64_t mostBytes);
Stream Open(std::string_view path, std::uint64_t mostBytes, Origin from);

/// A file too large to hold whole that its reader moves about in, such as a tune that goes back to
/// its start. Once open it reaches nothing but its own handle, so another thread may read it while
/// the run goes on.
struct Seekable {
  /// Fills a buffer with the bytes from the place, and moves past them.
  Stream read;
  /// To a byte from the start, up to `size`; false when the file cannot go there.
  std::function<bool(std::uint64_t)> seek;
  /// As it was opened: nothing past it is read.
  std::uint64_t size = 0;
};
/// Empty when there is none; a file past its limit is refused as by `File`.
std::optional<Seekable> OpenSeekable(std::string_view path, std::uint64_t mostBytes, Origin from);

/// A file of the asset folder on disk, where `Locate` puts it, read as carefully as the rest.
/// Throws `UnfitFile` or `std::system_error`, naming it.
std::string ReadLocated(const std::filesystem::path& file, std::uint64_t mostBytes);
/// The same, a piece at a time, for a file too large to hold whole.
Stream OpenLocated(const std::filesystem::path& file, std::uint64_t mostBytes);

/// A text document, named without its extension, checked against its kind's byte limit before it
/// is read. It comes from the first origin that holds it under any extension; a copy refused there
/// leaves the next.
std::optional<std::string> Text(std::string_view path, const TextLimits& limits);
/// The names of a folder's text resources, sorted.
std::vector<std::string> TextNames(std::string_view folder);

/// Where a file of the asset folder is, or would be: a path on disk or, where the assets are
/// served rather than stored, an address with "://".
std::string Locate(std::string_view path);

/// What an archive may hold to be laid over the rest. They keep the cost of looking one over, and
/// of refusing it, small however it was made.
struct OverlayLimits {
  /// Once inflated, in all its files together.
  static constexpr std::uint64_t kBytes = std::uint64_t{256} << 20U;
  static constexpr std::uint64_t kEntries = 4096;
  /// The archive itself: what files within the other limits could need, stored uncompressed.
  static constexpr std::uint64_t kArchiveBytes = kBytes + kEntries * 1024;
  static constexpr std::size_t kNameBytes = 255;
  /// Folders within folders.
  static constexpr std::size_t kNameDepth = 16;
};

/// Lays a zip archive over everything else for the rest of the run, and returns its file of the
/// given name, if it has one. Throws, changing nothing, when the archive is damaged, an entry is
/// not what the directory says, it names a path outside itself or goes past a limit, or `look`
/// refuses one of its entries; it stops inflating as soon as it does. Its file of that name past
/// `indexLimits`, or one of `documents` larger than its kind's limit, refuses it before anything
/// is inflated, so that the game goes on with the file that it replaces rather than with none.
std::optional<std::string> Overlay(const std::filesystem::path& archive, std::string_view index,
                                   const TextLimits& indexLimits,
                                   std::span<const DocumentKind> documents,
                                   const EntryLook& look = {});

}  // namespace yarl::Resources
