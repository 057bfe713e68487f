#pragma once

#include <filesystem>
#include <string_view>

namespace yarl {

/// A fresh folder that is removed with all it holds.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  const std::filesystem::path& path() const { return path_; }
  /// Creates the folders on the way.
  void Write(const std::filesystem::path& file, std::string_view contents) const;

 private:
  std::filesystem::path path_;
};

}  // namespace yarl
