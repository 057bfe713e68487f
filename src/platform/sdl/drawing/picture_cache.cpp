#include "platform/sdl/drawing/picture_cache.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "platform/sdl/drawing/png_reader.h"

namespace yarl {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kReadingPerFrame{4};
/// In frames: how long a copy outlives its use while its picture shows, and a picture its own.
constexpr std::int64_t kCopyLife = 300;
constexpr std::int64_t kPictureLife = 7200;
/// By quality level, the most pixels of a copy to one of the output. Past two, filtering skips
/// some.
constexpr std::array kMostDetail{1.42f, 1.7f, 2.02f};

std::string PathOf(std::string_view name) {
  return Resources::Locate(fmt::format("pictures/{}.png", name));
}

}  // namespace

/// A copy in the making. Each of its pixels is the mean of a square of the file's.
class PictureCache::Reading {
 public:
  Reading(Painter& painter, std::string_view name, int halvings)
      : file_(PathOf(name)),
        halvings_(halvings),
        side_(1 << halvings),
        sheet_(painter.NewSheet((file_.size() + side_ - 1) / side_)) {
    sheet_->used = Vec2(file_.size()) / Vec2(sheet_->size() * side_);
    sheet_->opaque = true;
  }

  int halvings() const { return halvings_; }

  /// Reads a few rows, and gives up the sheet once that is whole.
  std::unique_ptr<Sheet> Continue() {
    constexpr int kRowsAtOnce = 8;
    const int first = rowsDone_;
    strip_.clear();
    for (; rowsDone_ < std::min(first + kRowsAtOnce, sheet_->size().y); ++rowsDone_) AddRow();
    sheet_->Write(first, strip_);
    return rowsDone_ == sheet_->size().y ? std::move(sheet_) : nullptr;
  }

 private:
  void AddRow() {
    sums_.assign(sheet_->size().x, {});
    const int rows = std::min(side_, file_.size().y - rowsDone_ * side_);
    for (int row = 0; row < rows; ++row) Accumulate(file_.NextRow().data());
    int columnsLeft = file_.size().x;
    for (const Sum& sum : sums_) {
      const unsigned count = rows * std::min(side_, columnsLeft);
      columnsLeft -= side_;
      const auto mean = [=](unsigned total) {
        return ((count == 1 ? total : total / count) + 127) / 255;
      };
      strip_.push_back(PackPixel(mean(sum.red), mean(sum.green), mean(sum.blue), mean(sum.alpha)));
      if (sum.alpha != count * 255 * 255) sheet_->opaque = false;
    }
  }

  void Accumulate(const std::uint8_t* pixel) {
    Sum* sums = sums_.data();
    for (int x = 0, width = file_.size().x; x < width; ++x, pixel += 4) {
      const unsigned alpha = pixel[3];
      Sum& sum = sums[x >> halvings_];
      sum.red += pixel[0] * alpha;
      sum.green += pixel[1] * alpha;
      sum.blue += pixel[2] * alpha;
      sum.alpha += 255 * alpha;
    }
  }

  struct Sum {
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    unsigned alpha = 0;
  };

  PngReader file_;
  int halvings_;
  int side_;
  std::unique_ptr<Sheet> sheet_;
  int rowsDone_ = 0;
  std::vector<Sum> sums_;
  std::vector<Pixel> strip_;
};

PictureCache::PictureCache(bool gradual) : gradual_(gradual) {}
PictureCache::~PictureCache() = default;

const Sheet* PictureCache::Get(Painter& painter, std::string_view name, Vec2 shownSize) {
  return Fetch(painter, name, shownSize, Purpose::drawing);
}

void PictureCache::Preload(Painter& painter, std::string_view name, Vec2 outputSize) {
  Fetch(painter, name, outputSize, Purpose::preloading);
}

const Sheet* PictureCache::Fetch(Painter& painter, std::string_view name, Vec2 size,
                                 Purpose purpose) {
  auto found = entries_.find(name);
  Entry& entry = (found == entries_.end() ? entries_.emplace(name, Entry{}).first : found)->second;
  entry.lastWanted = frame_;
  entry.drawn = purpose == Purpose::drawing;
  if (entry.unreadable) return nullptr;
  try {
    if (entry.size.x == 0) entry.size = PngReader(PathOf(name)).size();
    Copy& copy = Supply(painter, entry, name, Halvings(Vec2(entry.size) / size));
    copy.lastWanted = frame_;
    return copy.sheet.get();
  } catch (const std::runtime_error& failure) {
    Log::Error(fmt::format("The picture \"{}\" cannot be drawn: {}", name, failure.what()));
    entry = {.lastWanted = frame_, .unreadable = true};
    return nullptr;
  }
}

int PictureCache::Halvings(Vec2 pixelsPerOutputPixel) const {
  float detail = std::min(pixelsPerOutputPixel.x, pixelsPerOutputPixel.y);
  int halvings = 0;
  for (; halvings < kMostHalvings && detail > kMostDetail.at(level_); detail /= 2) ++halvings;
  return std::max(halvings, textureLimit_);
}

PictureCache::Copy& PictureCache::Supply(Painter& painter, Entry& entry, std::string_view name,
                                         int halvings) {
  Copy& wanted = entry.copies.at(halvings);
  wanted.lastWanted = frame_;
  if (wanted.sheet) return wanted;
  if (!entry.reading || entry.reading->halvings() != halvings) {
    entry.reading = std::make_unique<Reading>(painter, name, halvings);
  }
  Copy& latest = *std::ranges::max_element(
      entry.copies, {}, [](const Copy& copy) { return copy.sheet ? copy.lastWanted : -1; });
  while (!wanted.sheet) {
    if (gradual_ && latest.sheet && timeToRead_ <= Stopwatch::duration::zero()) return latest;
    const auto start = Stopwatch::now();
    wanted.sheet = entry.reading->Continue();
    timeToRead_ -= Stopwatch::now() - start;
  }
  entry.reading.reset();
  return wanted;
}

void PictureCache::SetQuality(int level, int textureLimit) {
  level_ = level;
  textureLimit = std::min(textureLimit, kMostHalvings);
  if (std::exchange(textureLimit_, textureLimit) < textureLimit) entries_.clear();
}

void PictureCache::NextFrame() {
  timeToRead_ = kReadingPerFrame;
  if (++frame_ % 60 != 0) return;
  std::erase_if(entries_, [this](const auto& named) {
    return frame_ - named.second.lastWanted > kPictureLife;
  });
  for (auto& [name, entry] : entries_) {
    for (Copy& copy : entry.copies) {
      if (entry.lastWanted - copy.lastWanted > kCopyLife) copy.sheet.reset();
    }
    // One that was left unfinished when the zoom turned back.
    if (entry.reading &&
        frame_ - entry.copies.at(entry.reading->halvings()).lastWanted > kCopyLife) {
      entry.reading.reset();
    }
  }
}

void PictureCache::ReleaseDrawn() {
  std::erase_if(entries_, [](const auto& named) { return named.second.drawn; });
}

std::size_t PictureCache::Bytes() const {
  std::size_t bytes = 0;
  for (const auto& [name, entry] : entries_) {
    for (const Copy& copy : entry.copies) bytes += copy.sheet ? copy.sheet->Bytes() : 0;
  }
  return bytes;
}

}  // namespace yarl
