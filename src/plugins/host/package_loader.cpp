/*
 * Fetches a small descriptor, then loads the content package with the version and checksum read
 * from it, and at last opens the next scene. LoadingController runs these steps strictly in turn,
 * while ReportProgress and CountSeconds run beside a download and feed the loading screen's
 * events. Failures of the descriptor's transfer, the cache lookup and the package load are logged
 * and not passed on, so the sequence still reaches its end.
 */
#include "plugins/host/package_loader.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/core/numbers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/resources.h"
#include "engine/system/http.h"
#include "engine/system/screen.h"
#include "engine/ui/picture.h"
#include "plugins/host/custom_resources_manager.h"
#include "plugins/offers/marks.h"
#include "plugins/remoteconfig/config_values.h"
#include "plugins/utils/zr_json.h"

namespace yarl::CustomCode {
namespace {

using Loader = CustomResourcesManagerAssetBundles;

// Indexed by the value of SizeUnit, so the order here has to follow that enumeration.
constexpr std::array kUnitNames{"B", "KB", "MB", "GB"};
// A reference and not a copy, so it does not matter which of the two source files has its static
// objects initialised first.
const ZRLogging::ZRLogger& zrLogger = CustomResourcesManager::zrLogger;

struct PlatformLayout {
  std::string_view folder;
  /// What goes before a path on disk.
  std::string_view prefix;
};

PlatformLayout ThisPlatform() {
  switch (ThisDevice().platform) {
    case PlatformKind::Windows: return {"Windows", ""};
    case PlatformKind::Android: return {"Android", ""};
    case PlatformKind::Mac: return {"OSX", "file://"};
    case PlatformKind::IPhone: return {"iOS", "file://"};
    case PlatformKind::TvOS: return {"tvOS", "file://"};
    case PlatformKind::WindowsStore: return {"WSA", "file://"};
    case PlatformKind::Linux: break;
  }
  return {"Linux", ""};
}

std::string LocateFolder() {
  std::string location = Resources::Locate(Loader::PackageFolder());
  if (location.find("://") == location.npos) location.insert(0, ThisPlatform().prefix);
  return location;
}

std::string InFolder(std::string_view file) {
  return fmt::format("{}/{}", *Loader::outputPath, file);
}

/// To the nearest multiple of 1 / `steps`.
double Rounded(double value, double steps) { return RoundHalfEven(value * steps) / steps; }

// Writes the field only for a finite number of the field's type. Otherwise it logs the key and the
// field keeps its earlier value, which for a first read is the default in the class.
template <class Number>
void ReadMember(const Json& info, std::string_view key, Number& field) {
  const Json& value = Member(info, key);
  const auto number = ZRUtils::ZRJSON::NumberFrom<Number>(value);
  if (number && std::isfinite(*number)) {
    field = *number;
  } else {
    zrLogger.LogError(fmt::format("Key '{}' not found at info.json!\n{} is no number of its kind",
                                  key, WriteJson(value)));
  }
}

/// The plug-ins' documents and the game's, which a package may carry in place of the shipped ones.
/// The build files and the ad network's settings are not among them: they are read from the asset
/// folder itself, which a package does not lie over.
std::vector<DocumentKind> Documents() {
  std::vector<DocumentKind> kinds{ConfigValue::kShippedDocument,
                                  Kitwork::InterstitialManager::MarkData::kDocument};
  kinds.insert(kinds.end(), Loader::gameDocuments->begin(), Loader::gameDocuments->end());
  return kinds;
}

void LogScenes(const std::vector<std::string>& paths) {
  if (paths.empty()) return zrLogger.LogError("AssetBundle is empty!");
  std::string line = "AssetBundle successfully cached: \n";
  // A path without a slash is kept whole, because rfind then gives npos, and npos + 1 wraps to 0.
  for (const std::string& path : paths) line += '/' + path.substr(path.rfind('/') + 1) + '\n';
  zrLogger.Log(line);
}

}  // namespace

std::string Loader::PackageFolder() {
  return fmt::format("{}/{}", ASSETBUNDLES_FOLDER_NAME, ThisPlatform().folder);
}

void Loader::OnStart() {
  if (*Instance) return object().Destroy();
  *Instance = *this;
  *outputPath = LocateFolder();
  Start(LoadingController());
}

Routine Loader::LoadingController() {
  co_await GetAssetBundleInfo();
  // Built only now because it takes the version and checksum that the descriptor may have changed.
  // The picture budget is captured once and the lambda is mutable, so it can carry a running total
  // from one entry to the next.
  package_.emplace(
      InFolder(PACKAGE_NAME), version_, checksum_, Documents(),
      [budget = PictureBudget()](const ZipEntry& entry, std::string_view head) mutable {
        budget(entry.name, head);
      });
  co_await DownloadAndCache(LookUpCache());
  // What follows uses only static values, so it does not depend on the removed component.
  Remove();
  if (!nextSceneName->empty()) Scenes::Load(*nextSceneName);
}

Routine Loader::GetAssetBundleInfo() {
  const auto read = Http::Retrieve({.url = InFolder(INFO_FILE_NAME)}, kDescriptorLimits.bytes);
  co_await Http::Done(*read);
  if (read->reply->error.empty()) {
    ReadInfo(read->reply->body);
  } else {
    zrLogger.LogError(read->reply->error);
  }
  zrLogger.Log(fmt::format("AssetBundle size: {0} {1}, version: {2}", size_,
                           kUnitNames[static_cast<std::size_t>(sizeUnit_)], version_));
}

void Loader::ReadInfo(const std::string& text) {
  Json info;
  try {
    info = ZRUtils::ZRJSON::JsonDecode(text, kDescriptorLimits);
  } catch (const PastLimit& failure) {
    // As an unreadable descriptor: the defaults stay, and the package is still loaded.
    zrLogger.LogError(fmt::format("{} is refused: {}", INFO_FILE_NAME, failure.what()));
    return;
  }
  ReadMember(info, "size", size_);
  CalculateSize();
  ReadMember(info, "version", version_);
  ReadMember(info, "checksum", checksum_);
}

// Divides by 1024 until the number is below that or the unit is GB, rounding to hundredths each
// time. 1,536,000 B becomes 1500 KB and then 1.46 MB; 3000 GB would stay as it is.
void Loader::CalculateSize() {
  while (size_ >= 1024 && sizeUnit_ < SizeUnit::GB) {
    size_ = Rounded(size_ / 1024, 100);
    sizeUnit_ = static_cast<SizeUnit>(static_cast<int>(sizeUnit_) + 1);
  }
}

// A lookup that throws counts as not cached, so DownloadAndCache clears the cache and starts
// afresh.
bool Loader::LookUpCache() const {
  try {
    return package_->IsCached();
  } catch (const std::exception& failure) {
    Log::Error(failure.what());
    zrLogger.LogError(fmt::format("AssetBundle loading error!\n{}", failure.what()));
    return false;
  }
}

Routine Loader::DownloadAndCache(bool isCached) {
  try {
    // A cached package is loaded without the two side routines, so listeners then get no progress
    // events. Neither routine has an exit of its own.
    if (!isCached) {
      ContentPackage::ClearCache();
      Start(ReportProgress());
      Start(CountSeconds());
    }
    co_await package_->Load();
    LogScenes(package_->scenePaths());
  } catch (const std::exception& failure) {
    zrLogger.LogError(failure.what());
  }
}

Routine Loader::ReportProgress() {
  for (;;) {
    const float progress = package_->progress();
    loadingProgress->Raise(progress);
    loadingSpeed->Raise(CalcLoadingSpeed(progress));
    loadingTime->Raise(CalcLoadingTime(progress));
    co_await NextFrame();
  }
}

Routine Loader::CountSeconds() {
  for (;;) {
    currentLoadingTime_ += 1;
    co_await Seconds(1);
  }
}

std::string Loader::CalcLoadingSpeed(double progress) const {
  const double rate = size_ * progress / (double{currentLoadingTime_} * packagesCount);
  if (Rounded(rate, 10) > 1) return fmt::format("{} MB/s", Rounded(rate, 10));
  return fmt::format("{} KB/s", Rounded(rate * 1000, 10));
}

// Divides what is left by the average rate so far. With size 50, a quarter loaded, one package and
// 10.01 on the clock, 37.5 / 1.249 gives 30 seconds, "00:30". Without progress the rate would be
// zero, hence the dashes. Minutes are not carried into hours: 3700 seconds show as "61:40".
std::string Loader::CalcLoadingTime(double progress) const {
  if (progress <= 0) return "--:--";
  const double remaining = size_ * (1 - progress / packagesCount);
  const double rate = size_ * progress / (double{currentLoadingTime_} * packagesCount);
  const int seconds = std::max(0, ToInt(RoundHalfEven(remaining / rate)));
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace yarl::CustomCode
