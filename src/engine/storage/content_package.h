#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ports/http_client.h"
#include "engine/scene/routine.h"
#include "engine/storage/resources.h"
#include "engine/storage/zip_index.h"

namespace yarl {

/// A zip archive whose files take the place of the packaged resources. It is fetched once for each
/// version and then kept in the profile. Its `kSceneList` lists the scenes that it is for, one path
/// to a line.
class ContentPackage {
 public:
  static constexpr std::string_view kSceneList = "scenes.txt";
  /// No more paths than an archive may have entries, each no longer than an archive's names, with
  /// its line end.
  static constexpr TextLimits kSceneListLimits{
      .bytes = Resources::OverlayLimits::kEntries * (Resources::OverlayLimits::kNameBytes + 1),
      .entries = Resources::OverlayLimits::kEntries};

  /// `location` is a path or an address. `checksum` is the archive's CRC-32; 0 accepts any. A
  /// package that holds one of `documents` past its limits is refused. A copy of `look` is shown
  /// each entry of the archive each time that it is opened, and may refuse it.
  ContentPackage(std::string location, int version, std::uint32_t checksum,
                 std::vector<DocumentKind> documents, EntryLook look = {});

  /// Throws when the disk refuses, as does `IsCached`.
  static void ClearCache();
  bool IsCached() const;

  /// Opens the cached copy or, if there is no sound one, fetches the package. Throws when that
  /// fails or the package is refused, which leaves the resources and the cache without it.
  Routine Load();

  /// From 0 to 1.
  float progress() const { return transfer_ ? transfer_->progress : loaded_ ? 1 : 0; }
  const std::vector<std::string>& scenePaths() const { return scenePaths_; }

 private:
  std::filesystem::path CacheFile() const;
  bool TryCachedCopy();
  void Open();
  void CheckSum() const;

  std::string location_;
  int version_;
  std::uint32_t checksum_;
  std::vector<DocumentKind> documents_;
  EntryLook look_;
  std::shared_ptr<const HttpTransfer> transfer_;
  bool loaded_ = false;
  std::vector<std::string> scenePaths_;
};

}  // namespace yarl
