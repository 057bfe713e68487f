#include "engine/storage/content_package.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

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

constexpr std::chrono::minutes kTimeLimit{30};
constexpr std::uint64_t kMostArchive = Resources::OverlayLimits::kArchiveBytes;
/// What an archive is read and written by at a time, so that none is ever held whole.
constexpr std::size_t kPiece = std::size_t{1} << 16U;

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

/// A fetched archive, written piece by piece as it comes, beside the copy that it is to become.
/// Until it is kept, it is removed with its last owner.
class Arrival {
 public:
  explicit Arrival(fs::path path) : path_(std::move(path)) {
    Drop(path_);
    file_.emplace(path_, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
  }
  Arrival(const Arrival&) = delete;
  Arrival& operator=(const Arrival&) = delete;
  ~Arrival() { Abandon(); }

  /// Once it stops, what comes next is let go.
  void Take(std::string_view chunk) {
    if (Stopped()) return;
    if (chunk.size() > kMostArchive - written_) {
      tooLarge_ = true;
      return Abandon();
    }
    while (!chunk.empty()) {
      const ssize_t count = write(file_->number(), chunk.data(), chunk.size());
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        failure_ = std::error_code(errno, std::generic_category()).message();
        return Abandon();
      }
      chunk.remove_prefix(static_cast<std::size_t>(count));
      written_ += static_cast<std::uint64_t>(count);
    }
  }

  bool Stopped() const { return !file_; }
  bool tooLarge() const { return tooLarge_; }
  /// Why the disk refused it, if it did.
  const std::string& failure() const { return failure_; }

  /// Syncs it and gives it the copy's name.
  void Keep(const fs::path& copy) {
    const auto fail = [&](std::string_view action) {
      const int error = errno;
      Abandon();
      throw std::system_error(error, std::generic_category(),
                              fmt::format("cannot {} {}", action, copy.string()));
    };
    if (fsync(file_->number()) != 0) fail("sync");
    if (rename(path_.c_str(), copy.c_str()) != 0) fail("replace");
    file_.reset();
  }

  void Abandon() {
    if (!file_) return;
    file_.reset();
    unlink(path_.c_str());
  }

 private:
  fs::path path_;
  std::optional<FileDescriptor> file_;
  std::uint64_t written_ = 0;
  bool tooLarge_ = false;
  std::string failure_;
};

}  // namespace

ContentPackage::ContentPackage(std::string location, int version, std::uint32_t checksum,
                               std::vector<DocumentKind> documents, EntryLook look)
    : location_(std::move(location)),
      version_(version),
      checksum_(checksum),
      documents_(std::move(documents)),
      look_(std::move(look)) {}

void ContentPackage::ClearCache() { fs::remove_all(CacheFolder()); }

bool ContentPackage::IsCached() const { return fs::exists(CacheFile()); }

Routine ContentPackage::Load() {
  if (TryCachedCopy()) co_return;

  // The request may outlive this routine by a frame, so the two share the file that it goes to.
  // Once it is too large, or the disk refuses it, the rest is let go and so is the request.
  fs::create_directories(CacheFolder());
  const auto arrival = std::make_shared<Arrival>(CacheFile().string() + ".part");
  const auto write = [arrival](std::string_view chunk) { arrival->Take(chunk); };
  transfer_ =
      Http::Retrieve({.url = location_, .timeLimit = kTimeLimit, .onChunk = write}, kMostArchive);
  // Named, not a temporary of the co_await: this compiler destroys such a temporary twice, which
  // would let go of the shared file once too often.
  const Wait arrived = Until([this, arrival] { return transfer_->reply || arrival->Stopped(); });
  co_await arrived;
  if (arrival->tooLarge()) {
    transfer_.reset();
    throw std::runtime_error(fmt::format("Package {} is refused: it is larger than {} MiB",
                                         location_, kMostArchive >> 20U));
  }
  if (arrival->Stopped()) {
    transfer_.reset();
    throw std::runtime_error(
        fmt::format("Package {} cannot be kept: {}", location_, arrival->failure()));
  }
  if (!transfer_->reply->error.empty()) {
    arrival->Abandon();
    throw std::runtime_error(transfer_->reply->error);
  }
  arrival->Keep(CacheFile());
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
    CheckSum();
    // Each opening looks with a fresh copy, which has seen no entry yet.
    const EntryLook look = look_;
    scenePaths_ =
        FilledLines(Resources::Overlay(CacheFile(), kSceneList, kSceneListLimits, documents_, look)
                        .value_or(""));
    loaded_ = true;
  } catch (const std::runtime_error& failure) {
    Drop(CacheFile());
    throw std::runtime_error(fmt::format("Package {} is refused: {}", location_, failure.what()));
  }
}

void ContentPackage::CheckSum() const {
  // Only a plain file reaches the archive reader: a pipe would hang it, a link mislead it.
  const auto file = OpenOwnFile(CacheFile(), kMostArchive);
  if (!file) throw std::runtime_error("it is gone");
  if (checksum_ == 0) return;
  std::vector<char> piece(kPiece);
  uLong crc = 0;
  std::uint64_t total = 0;
  for (;;) {
    const ssize_t count = read(file->number(), piece.data(), piece.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::runtime_error("it cannot be read");
    if (count == 0) break;
    if (static_cast<std::uint64_t>(count) > kMostArchive - total) {
      throw std::runtime_error("it grew past its limit");
    }
    total += static_cast<std::uint64_t>(count);
    crc =
        crc32_z(crc, reinterpret_cast<const Bytef*>(piece.data()), static_cast<std::size_t>(count));
  }
  if (crc != checksum_) throw std::runtime_error("it fails its checksum");
}

}  // namespace yarl
