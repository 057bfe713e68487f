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

  /// For a document of the profile that has no bound of its own, such as the local board, whose
  /// names have no length limit: it keeps out a runaway file.
  static constexpr std::size_t kMostBytes = std::size_t{256} << 20U;
  static constexpr std::size_t kMostValues = std::size_t{8} << 20U;
  static constexpr TextLimits kLimits{.bytes = kMostBytes, .entries = kMostValues};

  /// Reads the file, if there is one. The text is scrambled with the codeword, if there is one.
  /// The file is read only within the limits, and so only that much is ever written.
  KeyValueFile(std::filesystem::path path, std::string_view codeword, const TextLimits& limits);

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
  std::string Scramble(std::string text) const;

  std::filesystem::path path_;
  std::u16string codeword_;
  TextLimits limits_;
  /// An unreadable file that could not be set aside must not be written over.
  bool blocked_ = false;
};

}  // namespace yarl
