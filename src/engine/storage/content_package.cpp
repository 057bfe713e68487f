#include "engine/storage/content_package.h"

#include <fmt/core.h>
#include <zlib.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "engine/system/http.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSceneList = "scenes.txt";
constexpr std::chrono::minutes kTimeLimit{30};
constexpr std::uint64_t kMostArchive = Resources::OverlayLimits::kArchiveBytes;

fs::path CacheFolder() { return Application::Current().settings().profile / "packages"; }

std::uint32_t Crc32(std::string_view bytes) {
  const auto* data = reinterpret_cast<const Bytef*>(bytes.data());
  return static_cast<std::uint32_t>(crc32_z(0, data, bytes.size()));
}

std::vector<std::string> FilledLines(std::string_view text) {
  std::vector<std::string> lines;
  for (const std::string_view line : Split(text, '\n')) {
    if (!Trim(line).empty()) lines.emplace_back(Trim(line));
  }
  return lines;
}

/// What cannot be removed, such as a folder, is set aside, so that a fresh copy can take the name.
void Drop(const fs::path& file) {
  std::error_code error;
  if (fs::remove(file, error) || !error) return;
  Guarded([&] { SetAside(file); });  // What stays is refused again next time.
}

}  // namespace

ContentPackage::ContentPackage(std::string location, int version, std::uint32_t checksum)
    : location_(std::move(location)), version_(version), checksum_(checksum) {}

void ContentPackage::ClearCache() { fs::remove_all(CacheFolder()); }

bool ContentPackage::IsCached() const { return fs::exists(CacheFile()); }

Routine ContentPackage::Load() {
  if (TryCachedCopy()) co_return;

  // The request may outlive this routine by a frame, so the two share the bytes. Once they are too
  // many, none are kept and the request is let go.
  const auto bytes = std::make_shared<std::optional<std::string>>("");
  const auto collect = [bytes](std::string_view chunk) {
    if (*bytes && (*bytes)->size() + chunk.size() > kMostArchive) bytes->reset();
    if (*bytes) (*bytes)->append(chunk);
  };
  transfer_ = Http::Retrieve({.url = location_, .timeLimit = kTimeLimit, .onChunk = collect});
  // Named, not a temporary of the co_await: this compiler destroys such a temporary twice, which
  // would let go of the shared bytes once too often.
  const Wait arrived = Until([this, bytes] { return transfer_->reply || !*bytes; });
  co_await arrived;
  if (!*bytes) {
    transfer_.reset();
    throw std::runtime_error(fmt::format("Package {} is refused: it is larger than {} MiB",
                                         location_, kMostArchive >> 20U));
  }
  if (!transfer_->reply->error.empty()) throw std::runtime_error(transfer_->reply->error);

  fs::create_directories(CacheFolder());
  WriteOwnFile(CacheFile(), **bytes, kMostArchive);
  Open();
}

fs::path ContentPackage::CacheFile() const {
  return CacheFolder() / fmt::format("{:08x}-v{}.zip", Crc32(location_), version_);
}

bool ContentPackage::TryCachedCopy() {
  try {
    if (IsCached()) Open();
  } catch (const std::runtime_error& failure) {
    Log::Warning(fmt::format("The cached copy is dropped. {}", failure.what()));
  }
  return loaded_;
}

void ContentPackage::Open() {
  try {
    // Only a plain file reaches the archive reader: a pipe would hang it, a link mislead it.
    const auto bytes = ReadOwnFile(CacheFile(), kMostArchive);
    if (!bytes) throw std::runtime_error("it is gone");
    if (checksum_ != 0 && Crc32(*bytes) != checksum_) {
      throw std::runtime_error("it fails its checksum");
    }
    scenePaths_ = FilledLines(
        Resources::Overlay(CacheFile(), kSceneList, DocumentLimits::kSceneList).value_or(""));
    loaded_ = true;
  } catch (const std::runtime_error& failure) {
    Drop(CacheFile());
    throw std::runtime_error(fmt::format("Package {} is refused: {}", location_, failure.what()));
  }
}

}  // namespace yarl
