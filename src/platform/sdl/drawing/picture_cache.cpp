#include "platform/sdl/drawing/picture_cache.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/storage/resources.h"
#include "platform/sdl/drawing/png_reader.h"

namespace yarl {
namespace {

using Stopwatch = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kReadingPerFrame{4};
constexpr std::chrono::milliseconds kLeastReadingWhenIdle{1};
/// In frames: how long a copy outlives its use while its picture shows, and a picture its own.
constexpr std::int64_t kCopyLife = 300;
constexpr std::int64_t kLargeCopyLife = 10;
constexpr std::int64_t kPictureLife = 7200;
constexpr std::array kDetailByQuality{0.7f, 0.85f, 1.f};
constexpr float kStep = std::numbers::sqrt2_v<float>;

/// Too large to be kept on the chance that the zoom comes back.
bool IsLarge(const Sheet* sheet) { return sheet && sheet->Bytes() > 128U << 10U; }
/// Too large to be held twice while it changes copy. Such a picture shows at one size at a time.
bool IsHuge(const Sheet* sheet) { return sheet && sheet->Bytes() > 8U << 20U; }

/// Beside a large picture's file: copies drawn at each step smaller, so that showing it small takes
/// neither reading it whole nor working out each pixel of the copy from several of the file.
constexpr std::array<std::string_view, 5> kFileBySize{"", ".step1", ".step2", ".step3", ".step4"};

std::string PathOf(std::string_view name, int steps = 0) {
  return fmt::format("pictures/{}{}.png", name, kFileBySize.at(steps));
}

Resources::Stream OpenFrom(const std::string& path, Resources::Origin origin) {
  return Resources::Open(path, kMostPictureFileBytes, origin);
}

/// The most pixels of a copy held, 64 MB: room for the shipped ground whole (9.4 million). Past it
/// a copy is made a step smaller, however large the screen, the zoom or the file.
constexpr std::int64_t kMostCopyPixels = std::int64_t{1} << 24U;

std::int64_t Pixels(glm::ivec2 size) { return std::int64_t{size.x} * size.y; }

glm::ivec2 Reduced(glm::ivec2 size, int steps) {
  return glm::max(glm::round(Vec2(size) * std::exp2(static_cast<float>(-steps) / 2)), 1.f);
}

/// The most pixels of a copy to one of the output. Filtering blends two across, which is sharpest
/// at two, but there a thin line flickers as it moves. The largest copies give up a little of that
/// sharpness for half of their memory.
float MostDetail(glm::ivec2 copySize, bool atRest) {
  const int pixels = copySize.x * copySize.y;
  if (pixels > 6'000'000) return 1.1f;
  return atRest && pixels < 2'000'000 ? 2.02f : 1.6f;
}

/// How much a column or row of the file weighs in one of the copy, and in the one after it.
struct Share {
  int target;
  float here;
  float next;
};

std::vector<Share> Shares(int from, int to) {
  const auto weight = [=](int part) { return static_cast<float>(part) / static_cast<float>(from); };
  std::vector<Share> shares;
  for (int start = 0; start < from * to; start += to) {
    const int here = std::min(to, from - start % from);
    shares.push_back({start / from, weight(here), weight(to - here)});
  }
  return shares;
}

struct Sum {
  float red = 0;
  float green = 0;
  float blue = 0;
  float alpha = 0;

  void Add(const std::uint8_t* rgba, float weight) {
    const float opacity = weight * static_cast<float>(rgba[3]) * (1.f / 255);
    red += opacity * static_cast<float>(rgba[0]);
    green += opacity * static_cast<float>(rgba[1]);
    blue += opacity * static_cast<float>(rgba[2]);
    alpha += opacity * 255;
  }
};

}  // namespace

/// A copy in the making. Each of its pixels is the mean of the part of the file that it covers.
class PictureCache::Reading {
 public:
  /// From the file made smaller by that many steps, which must be no smaller than the copy.
  Reading(Painter& painter, Resources::Stream file, glm::ivec2 fullSize, int steps)
      : file_(std::move(file)),
        steps_(steps),
        sheet_(painter.NewSheet(Reduced(fullSize, steps))),
        columns_(Shares(file_.size().x, sheet_->size().x)),
        rows_(Shares(file_.size().y, sheet_->size().y)),
        row_(sheet_->size().x),
        nextRow_(row_) {
    sheet_->opaque = true;
  }

  int steps() const { return steps_; }
  bool replacing() const { return old_ != nullptr; }
  Shown shown() const { return {sheet_.get(), old_.get(), split_}; }

  /// The old copy goes on showing below the rows that are read, and gives up the rest.
  void Replace(std::unique_ptr<Sheet> old) {
    old_ = std::move(old);
    split_ = 0;
  }

  /// Reads a few rows, and gives up the sheet once that is whole.
  std::unique_ptr<Sheet> Continue() {
    constexpr int kRowsAtOnce = 8;
    const int first = rowsDone_;
    strip_.clear();
    for (; rowsDone_ < std::min(first + kRowsAtOnce, sheet_->size().y); ++rowsDone_) AddRow();
    sheet_->Write(first, strip_);
    if (old_) {
      // Filtering at the seam takes in a row on either side, so the last row read is not shown yet.
      split_ =
          static_cast<float>(std::max(rowsDone_ - 1, 0)) / static_cast<float>(sheet_->size().y);
      old_->Forget(static_cast<int>(split_ * static_cast<float>(old_->size().y)) - 1);
    }
    return rowsDone_ == sheet_->size().y ? std::move(sheet_) : nullptr;
  }

 private:
  void AddRow() {
    if (file_.size() == sheet_->size()) return CopyRow(file_.NextRow().data());
    for (; rowsRead_ < rows_.size() && rows_[rowsRead_].target == rowsDone_; ++rowsRead_) {
      Accumulate(file_.NextRow().data(), rows_[rowsRead_]);
    }
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): totals are never negative, and lround costs.
    const auto byte = [](float total) { return static_cast<unsigned>(total + 0.5f); };
    for (const Sum& sum : row_) {
      strip_.push_back(PackPixel(byte(sum.red), byte(sum.green), byte(sum.blue), byte(sum.alpha)));
      if (byte(sum.alpha) < 255) sheet_->opaque = false;
    }
    row_.swap(nextRow_);
    std::ranges::fill(nextRow_, Sum{});
  }

  void CopyRow(const std::uint8_t* rgba) {
    // Rounded as the mean of one pixel would be.
    const auto times = [](unsigned colour, unsigned alpha) { return (colour * alpha + 127) / 255; };
    const std::size_t start = strip_.size();
    strip_.resize(start + sheet_->size().x);
    unsigned opaque = 255;
    for (Pixel& pixel : std::span(strip_).subspan(start)) {
      const unsigned alpha = rgba[3];
      pixel = PackPixel(times(rgba[0], alpha), times(rgba[1], alpha), times(rgba[2], alpha), alpha);
      opaque &= alpha;
      rgba += 4;
    }
    if (opaque != 255) sheet_->opaque = false;
  }

  void Accumulate(const std::uint8_t* pixel, Share down) {
    Sum* row = row_.data();
    Sum* nextRow = nextRow_.data();
    for (const Share& across : columns_) {
      const auto spread = [&](Sum* sums, float weight) {
        sums[across.target].Add(pixel, across.here * weight);
        if (across.next > 0) sums[across.target + 1].Add(pixel, across.next * weight);
      };
      spread(row, down.here);
      if (down.next > 0) spread(nextRow, down.next);
      pixel += 4;
    }
  }

  PngReader file_;
  int steps_;
  std::unique_ptr<Sheet> sheet_;
  std::vector<Share> columns_;
  std::vector<Share> rows_;
  std::size_t rowsRead_ = 0;
  int rowsDone_ = 0;
  std::vector<Sum> row_;
  std::vector<Sum> nextRow_;
  std::vector<Pixel> strip_;
  std::unique_ptr<Sheet> old_;
  float split_ = 1;
};

PictureCache::PictureCache(bool gradual) : gradual_(gradual) {}
PictureCache::~PictureCache() = default;

PictureCache::Shown PictureCache::Get(Painter& painter, std::string_view name, Vec2 shownSize,
                                      bool atRest) {
  return Fetch(painter, name, shownSize,
               atRest ? Purpose::drawingAtRest : Purpose::drawingInMotion);
}

void PictureCache::Preload(Painter& painter, std::string_view name, Vec2 outputSize) {
  Fetch(painter, name, outputSize, Purpose::preloading);
}

void PictureCache::PreloadWhenIdle(Painter& painter, std::string_view name, Vec2 outputSize) {
  if (!gradual_) return Preload(painter, name, outputSize);
  const Shown begun = Fetch(painter, name, outputSize, Purpose::preloadingWhenIdle);
  const auto entry = entries_.find(name);
  if (!begun.sheet && entry != entries_.end() && entry->second.reading) {
    idle_.push_back({std::string(name), frame_ + 2});
  }
}

PictureCache::Shown PictureCache::Fetch(Painter& painter, std::string_view name, Vec2 size,
                                        Purpose purpose) {
  auto found = entries_.find(name);
  Entry& entry = (found == entries_.end() ? entries_.emplace(name, Entry{}).first : found)->second;
  entry.lastWanted = frame_;
  const bool preloading = purpose != Purpose::drawingAtRest && purpose != Purpose::drawingInMotion;
  entry.drawn = !preloading;
  entry.preloaded |= preloading;
  if (entry.unreadable) return {};
  // Each refusal moves on to the next of the picture's files, so this ends.
  while (!entry.unreadable) {
    try {
      if (entry.size.x == 0) Open(entry, name);
      return Supply(painter, entry, name, Steps(entry.size, size, purpose), purpose);
    } catch (const std::runtime_error& failure) {
      GiveUp(entry, name, failure);
    }
  }
  return {};
}

void PictureCache::GiveUp(Entry& entry, std::string_view name,
                          const std::runtime_error& failure) const {
  const std::string path = PathOf(name);
  const std::size_t next = entry.fileAt + 1;
  const bool another = next < Resources::Origins(path).size();
  Log::Error(fmt::format("The picture \"{}\" is refused at {}: {}{}", name, path, failure.what(),
                         another ? "; the one that it takes the place of is drawn" : ""));
  entry = {.fileAt = next, .lastWanted = frame_, .unreadable = !another};
}

void PictureCache::Open(Entry& entry, std::string_view name) {
  const std::string path = PathOf(name);
  const std::vector<Resources::Origin> origins = Resources::Origins(path);
  if (entry.fileAt >= origins.size()) throw std::runtime_error("it has no file");
  entry.origin = origins[entry.fileAt];
  entry.size = PngReader(OpenFrom(path, entry.origin)).size();
  // Copies made smaller count only where they come with the file itself, as a package or a data
  // folder that replaces a picture need not replace them. Otherwise each is made as it is read.
  for (int steps = 1; steps < std::ssize(kFileBySize); ++steps) {
    const std::string smaller = PathOf(name, steps);
    if (std::ranges::count(Resources::Origins(smaller), entry.origin) == 0) return;
    if (PngReader(OpenFrom(smaller, entry.origin)).size() != Reduced(entry.size, steps)) {
      Log::Warning(fmt::format("The picture \"{}\" has a smaller copy of the wrong size", name));
      return;
    }
    entry.smallerFiles = steps;
  }
}

int PictureCache::Steps(glm::ivec2 fullSize, Vec2 shownSize, Purpose purpose) const {
  const auto most = [&](int steps) {
    return MostDetail(Reduced(fullSize, steps), purpose == Purpose::drawingAtRest) *
           kDetailByQuality.at(level_);
  };
  const Vec2 pixelsPerOutputPixel = Vec2(fullSize) / shownSize;
  float detail = std::min(pixelsPerOutputPixel.x, pixelsPerOutputPixel.y);
  int steps = 0;
  for (; steps < kMostSteps &&
         (detail > most(steps) || Pixels(Reduced(fullSize, steps)) > kMostCopyPixels);
       detail /= kStep) {
    ++steps;
  }
  return std::max(steps, fewestSteps_);
}

PictureCache::Shown PictureCache::Supply(Painter& painter, Entry& entry, std::string_view name,
                                         int steps, Purpose purpose) {
  // A copy that has begun to take the place of another is finished first.
  if (entry.reading && entry.reading->replacing()) steps = entry.reading->steps();
  Copy& wanted = entry.copies.at(steps);
  wanted.lastWanted = frame_;
  if (wanted.sheet) return Show(wanted);
  Copy& latest = Latest(entry);
  if (entry.reading && entry.reading->steps() != steps) {
    // A picture that shows at two sizes gets its copies one after the other.
    if (latest.sheet && IsInUse(entry.copies.at(entry.reading->steps()))) return Show(latest);
    entry.reading.reset();
  }
  if (!entry.reading) StartReading(painter, entry, name, steps);
  // Its reading goes on when a frame has time to spare.
  if (purpose == Purpose::preloadingWhenIdle) return {};
  return ReadOn(entry, wanted, latest);
}

void PictureCache::StartReading(Painter& painter, Entry& entry, std::string_view name, int steps) {
  Copy& latest = Latest(entry);
  for (Copy& copy : entry.copies) {
    if (IsLarge(copy.sheet.get()) && &copy != &latest && !IsInUse(copy)) copy.sheet.reset();
  }
  const int fileSteps = std::min(steps, entry.smallerFiles);
  entry.reading = std::make_unique<Reading>(
      painter, OpenFrom(PathOf(name, fileSteps), entry.origin), entry.size, steps);
  if (gradual_ && IsHuge(latest.sheet.get()) && latest.lastWanted < frame_) {
    entry.reading->Replace(std::move(latest.sheet));
  }
}

PictureCache::Shown PictureCache::ReadOn(Entry& entry, Copy& wanted, Copy& latest) {
  while (!wanted.sheet) {
    if (gradual_ && timeToRead_ <= Stopwatch::duration::zero()) {
      if (entry.reading->replacing()) return entry.reading->shown();
      if (latest.sheet) return Show(latest);
    }
    const auto start = Stopwatch::now();
    wanted.sheet = entry.reading->Continue();
    timeToRead_ -= Stopwatch::now() - start;
  }
  entry.reading.reset();
  return {wanted.sheet.get()};
}

PictureCache::Shown PictureCache::Show(Copy& copy) const {
  copy.lastWanted = frame_;
  return {copy.sheet.get()};
}

PictureCache::Copy& PictureCache::Latest(Entry& entry) {
  return *std::ranges::max_element(
      entry.copies, {}, [](const Copy& copy) { return copy.sheet ? copy.lastWanted : -1; });
}

void PictureCache::SetQuality(int level, int textureLimit) {
  level_ = level;
  const int steps = 2 * std::min(textureLimit, kMostSteps / 2);
  if (std::exchange(fewestSteps_, steps) < steps) entries_.clear();
}

void PictureCache::ReadWhileIdle() {
  while (!idle_.empty() && idle_.front().from <= frame_ &&
         timeToRead_ > Stopwatch::duration::zero()) {
    const auto found = entries_.find(idle_.front().name);
    // Drawing it may have finished it, or it may be gone with its scene.
    if (found == entries_.end() || !found->second.reading) {
      idle_.erase(idle_.begin());
      continue;
    }
    Entry& entry = found->second;
    Copy& copy = entry.copies.at(entry.reading->steps());
    copy.lastWanted = frame_;
    const auto start = Stopwatch::now();
    try {
      copy.sheet = entry.reading->Continue();
    } catch (const std::runtime_error& failure) {
      GiveUp(entry, found->first, failure);
    }
    timeToRead_ -= Stopwatch::now() - start;
    if (copy.sheet || entry.unreadable) entry.reading.reset();
  }
}

void PictureCache::NextFrame() {
  // What the last frame left of its time for reading, but never so little that a preload starves
  // while the scene keeps the frames busy.
  timeToRead_ = std::max<Stopwatch::duration>(timeToRead_, kLeastReadingWhenIdle);
  ReadWhileIdle();
  timeToRead_ = kReadingPerFrame;
  if (++frame_ % kLargeCopyLife != 0) return;
  std::erase_if(entries_, [this](const auto& named) {
    return !named.second.preloaded && frame_ - named.second.lastWanted > kPictureLife;
  });
  for (auto& [name, entry] : entries_) {
    const Copy& latest = Latest(entry);
    for (Copy& copy : entry.copies) {
      // A small copy waits for its picture to show again. A large one goes soon after its picture
      // has moved on to another size, even if the picture is then put out of sight: only the copy
      // shown last outlasts its use.
      const bool large = IsLarge(copy.sheet.get());
      const std::int64_t unused = (large ? frame_ : entry.lastWanted) - copy.lastWanted;
      if (&copy != &latest && unused > (large ? kLargeCopyLife : kCopyLife)) copy.sheet.reset();
    }
    // One that was left unfinished when the zoom turned back.
    if (entry.reading && !entry.reading->replacing() &&
        frame_ - entry.copies.at(entry.reading->steps()).lastWanted > kCopyLife) {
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
