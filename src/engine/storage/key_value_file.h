#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/text_limits.h"

namespace yarl {

/// Four typed maps kept in one JSON file, each with keys of its own. Failures are logged and lose
/// nothing: a file that cannot be read is set aside, and one that cannot be written stays as it
/// was.
class KeyValueFile {
 public:
  template <class T>
  using Map = std::map<std::string, T, std::less<>>;
  using Maps = std::tuple<Map<std::string>, Map<int>, Map<float>, Map<bool>>;

  /// A finished campaign saves in under 4 KB, but the preferences keep the remote configuration's
  /// reply, which may be as long as a reply may be (32 MiB) and grows up to six times as an escaped
  /// text. This leaves room for any file that the game writes and keeps out a runaway one.
  static constexpr std::size_t kMostBytes = std::size_t{256} << 20U;
  /// Three to an entry: about 2.8 million entries, ten thousand times what the game writes, and a
  /// quarter of what tiny entries could fill the size with.
  static constexpr std::size_t kMostValues = std::size_t{8} << 20U;
  /// What the reader takes, and so all that the writer writes.
  static constexpr TextLimits kLimits{.bytes = kMostBytes, .entries = kMostValues};

  /// Reads the file, if there is one. The text is scrambled with the codeword, if there is one.
  KeyValueFile(std::filesystem::path path, std::string_view codeword);

  template <class T>
  Map<T>& Of() {
    return std::get<Map<T>>(maps);
  }
  template <class T>
  T Get(std::string_view key, T fallback) {
    const auto found = Of<T>().find(key);
    return found == Of<T>().end() ? fallback : found->second;
  }
  template <class T>
  void Set(std::string_view key, T value) {
    Of<T>().insert_or_assign(std::string(key), std::move(value));
  }

  /// Answers whether the file was written.
  bool Write() const;

  Maps maps;

 private:
  void Read();
  /// Its own inverse.
  std::string Scramble(std::string_view text) const;

  std::filesystem::path path_;
  std::u16string codeword_;
  /// An unreadable file that could not be set aside must not be written over.
  bool blocked_ = false;
};

}  // namespace yarl
