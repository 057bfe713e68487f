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

/// The read-only files that ship with the game. They come from the launch settings' data folders,
/// of which the first to hold a path wins.
namespace yarl::Resources {

/// The bytes of a file, named with its extension.
std::optional<std::string> File(std::string_view path);
bool HasFile(std::string_view path);

/// Fills a buffer with a file's next bytes, and answers how many there were.
using Stream = std::function<std::size_t(std::span<char>)>;
/// For a file too large to hold whole. Empty when there is none.
Stream Open(std::string_view path);

/// A text resource, named without its extension.
std::optional<std::string> Text(std::string_view path);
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
  static constexpr std::size_t kNameBytes = 255;
  /// Folders within folders.
  static constexpr std::size_t kNameDepth = 16;
};

/// Lays a zip archive over everything else for the rest of the run, and returns its file of the
/// given name, if it has one. Throws, changing nothing, when the archive is damaged, names a path
/// outside itself or goes past a limit, its file of that name one of `indexLimits` among them; it
/// stops inflating as soon as it does.
std::optional<std::string> Overlay(const std::filesystem::path& archive, std::string_view index,
                                   const TextLimits& indexLimits);

}  // namespace yarl::Resources
