#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/sdl/drawing/fonts.h"
#include "platform/sdl/drawing/painter.h"

namespace yarl {

/// Draws runs of text, and keeps the pixels of those drawn lately. Text at rest is rasterised for
/// the very pixels that it falls on. Any other is rasterised finer than it is shown, at one of a
/// few sizes, so that a tween or a zoom needs only those few.
class TextCache {
 public:
  explicit TextCache(Fonts& fonts) : fonts_(fonts) {}

  /// The brush leads to the painter's screen.
  void Paint(Painter& painter, const TextRun& run, Brush brush);
  void NextFrame();
  void Clear();
  std::int64_t rasterised() const { return rasterised_; }

 private:
  struct Entry {
    /// Null when the run leaves no mark.
    std::unique_ptr<Sheet> sheet;
    /// In the sheet's pixels, from the start of the baseline.
    Patch patch;
    std::int64_t lastDrawn = 0;
  };

  const Entry& Find(Painter& painter, const TextRun& run, int steps);
  Entry Rasterise(Painter& painter, const TextRun& run, int steps);

  Fonts& fonts_;
  std::unordered_map<std::string, Entry> entries_;
  /// Kept so that a look-up allocates nothing.
  std::string key_;
  std::size_t bytes_ = 0;
  std::int64_t frame_ = 0;
  std::int64_t rasterised_ = 0;
};

}  // namespace yarl
