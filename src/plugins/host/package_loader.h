#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/text_limits.h"
#include "engine/scene/component.h"
#include "engine/storage/content_package.h"

namespace yarl::CustomCode {

/// Loads the build's content package as its descriptor says, opens the next scene whatever became
/// of the package, and removes itself. Its events are there for a loading screen to show.
class CustomResourcesManagerAssetBundles : public Component {
 public:
  enum class SizeUnit { B = 0, KB = 1, MB = 2, GB = 3 };

  static constexpr std::string_view ASSETBUNDLES_FOLDER_NAME = "AssetBundles";
  static constexpr std::string_view PACKAGE_NAME = "package";
  static constexpr std::string_view INFO_FILE_NAME = "info.json";
  /// Three members are read; its size bounds the parse, so it may hold as many values as its bytes
  /// can.
  static constexpr TextLimits kDescriptorLimits{.bytes = std::size_t{64} << 10U,
                                                .entries = std::size_t{64} << 10U};

  static inline PerRun<Ref<CustomResourcesManagerAssetBundles>> Instance;
  /// The path or address of the package's folder.
  static inline PerRun<std::string> outputPath;
  /// When it is empty, the host opens the next scene without waiting.
  static inline PerRun<std::string> nextSceneName;
  /// The hosting game's documents, each with the limits its reader reads it under. A package that
  /// carries one past them is refused, as is one past the plug-ins' own limits.
  static inline PerRun<std::vector<DocumentKind>> gameDocuments;

  /// Raised in every frame of a download: from 0 to 1, "1.2 MB/s", and "00:10" still to go.
  static inline PerRun<Event<float>> loadingProgress;
  static inline PerRun<Event<const std::string&>> loadingSpeed;
  static inline PerRun<Event<const std::string&>> loadingTime;

  /// This platform's folder within the packaged asset folder.
  static std::string PackageFolder();

  /// How many packages the time and the speed are spread over.
  int packagesCount = 1;

 private:
  void OnStart() override;

  Routine LoadingController();
  Routine GetAssetBundleInfo();
  void ReadInfo(const std::string& text);
  void CalculateSize();
  bool LookUpCache() const;
  Routine DownloadAndCache(bool isCached);

  Routine ReportProgress();
  Routine CountSeconds();
  std::string CalcLoadingSpeed(double progress) const;
  std::string CalcLoadingTime(double progress) const;

  std::optional<ContentPackage> package_;
  int version_ = 1;
  std::uint32_t checksum_ = 0;
  /// In `sizeUnit_`.
  double size_ = 0;
  SizeUnit sizeUnit_ = SizeUnit::B;
  float currentLoadingTime_ = 0.01f;
};

}  // namespace yarl::CustomCode
