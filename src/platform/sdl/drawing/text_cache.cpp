/*
 * Turns a run of text into a sheet of pixels and paints that sheet again for as long as the same
 * look is asked for. Paint picks the size to rasterise at, Find looks the sheet up under a key
 * made of what shapes its pixels, and Rasterise fills in what is absent. Find stamps each entry
 * with the current frame, and NextFrame, called between frames, goes by those stamps when the
 * cache has grown too large.
 */
#include "platform/sdl/drawing/text_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <utility>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/numbers.h"

namespace yarl {
namespace {

/// Past either of these, what is not on the screen is dropped.
constexpr std::size_t kMostBytes = 1U << 20U;
constexpr std::size_t kMostEntries = 2000;
/// In pixels.
constexpr float kSmallestMovingSize = 16;
constexpr float kLargestSize = 256;
constexpr float kWidestSheet = 4000;

/// The step of a ladder of half octaves that lies between 1.4 and 2 times the size.
float Oversampled(float size) {
  // Size 20 lies at 4.32 octaves, which floors to 4 and gives 32, as does every size from 16 to
  // about 22.6. The size must be positive for the logarithm.
  return std::max(kSmallestMovingSize, std::exp2(std::floor(2 * std::log2(size)) / 2 + 1));
}

/// The letters grown by a radius, which the margin must allow for.
std::vector<std::uint8_t> Outline(const Coverage& letters, float radius) {
  struct Neighbour {
    int offset;
    /// Added to a pixel's share, whose shortfall says how far inside it the edge lies.
    int lead;
  };
  std::vector<Neighbour> neighbours;
  const int reach = ToInt(std::ceil(radius));
  const int width = letters.size.x;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      // With radius 2, a neighbour at distance 2.24 has a lead of -60, so a full pixel gives it a
      // share of 195. At -255 or less nothing could be added.
      const int lead = ToInt((radius - std::hypot(x, y)) * 255);
      if (lead > -255) neighbours.push_back({y * width + x, lead});
    }
  }
  std::vector<std::uint8_t> grown = letters.shares;
  for (std::size_t i = 0; i < grown.size(); ++i) {
    const std::uint8_t* at = &letters.shares[i];
    // Zero is tested first, so that an empty margin keeps the reads of the four neighbours inside
    // the image. Shares are read from the letters and written to the copy, or the growth would
    // feed on itself.
    if (*at == 0 || (at[-1] & at[1] & at[-width] & at[width]) == 255) continue;
    for (const auto [offset, lead] : neighbours) {
      std::uint8_t& share = grown[i + offset];
      if (*at + lead > share) share = static_cast<std::uint8_t>(std::min(*at + lead, 255));
    }
  }
  return grown;
}

Pixel Ink(float letter, Colour colour, float outline, Colour outlineColour) {
  // The rim is what the outline covers beyond the letter. White at 100 within opaque black at 255
  // leaves a rim of 155, and gives channels of 100 with an alpha of 255.
  const float rim = (outline - letter) * outlineColour.a;
  const auto channel = [=](float inside, float around) {
    return static_cast<unsigned>(std::clamp(inside * letter + around * rim + 0.5f, 0.f, 255.f));
  };
  return PackPixel(channel(colour.r, outlineColour.r), channel(colour.g, outlineColour.g),
                   channel(colour.b, outlineColour.b), channel(1, 1));
}

}  // namespace

void TextCache::Paint(Painter& painter, const TextRun& run, Brush brush) {
  const float shown = run.size * glm::length(brush.toScreen.yAxis);
  // Written as a negation so that a size that is not a number is turned away too.
  if (!(shown >= 1)) return;
  float size = std::min(brush.atRest ? shown : Oversampled(shown), kLargestSize);
  // The count of bytes is a cheap first test; the run is measured only when it fails. A run 80
  // times as wide as its size is held to size 50.
  if (size * static_cast<float>(run.text.size()) > kWidestSheet) {
    size = std::min(size, kWidestSheet / fonts_.Width(run.font, run.text).value_or(1));
  }
  const int steps = std::max(ToInt(size * Fonts::kStepsPerPixel + 0.5f), Fonts::kStepsPerPixel);
  TextRun inked = run;
  if (run.outline <= 0) {
    // White letters serve for every colour.
    brush.tint = brush.tint * std::exchange(inked.colour, {});
  }
  const Entry& entry = Find(painter, inked, steps);
  if (!entry.sheet) return;
  const float unit = run.size * Fonts::kStepsPerPixel / static_cast<float>(steps);
  // Text at rest maps each sheet pixel to one screen pixel at a whole offset. If the size was cut
  // down, the sheet has to be stretched like moving text.
  brush.toScreen = brush.atRest && size == shown
                       ? Affine{{1, 0}, {0, -1}, glm::floor(brush.toScreen.offset + 0.5f)}
                       : brush.toScreen * Affine{{unit, 0}, {0, unit}};
  painter.Paint(entry.sheet.get(), {&entry.patch, 1}, brush);
}

const TextCache::Entry& TextCache::Find(Painter& painter, const TextRun& run, int steps) {
  struct Look {
    int steps;
    float outline;
    Colour colour;
    Colour outlineColour;
  };
  const auto look = std::bit_cast<std::array<char, sizeof(Look)>>(
      Look{steps, run.outline / run.size, run.colour, run.outlineColour});
  // The look has a fixed length and comes first. Its outline is relative to the size, so equal
  // looks share a sheet whatever size the run names.
  key_.assign(look.data(), look.size()).append(run.font).append("/").append(run.text);
  auto found = entries_.find(key_);
  if (found == entries_.end()) found = entries_.emplace(key_, Rasterise(painter, run, steps)).first;
  found->second.lastDrawn = frame_;
  return found->second;
}

TextCache::Entry TextCache::Rasterise(Painter& painter, const TextRun& run, int steps) {
  ++rasterised_;
  const float size = static_cast<float>(steps) / Fonts::kStepsPerPixel;
  const float radius = std::clamp(run.outline / run.size, 0.f, 0.25f) * size;
  // The margin is at least one pixel wider than the reach in Outline, which writes without
  // checking bounds.
  const Coverage letters = fonts_.Rasterise(run.font, run.text, steps, ToInt(radius) + 2);
  if (letters.shares.empty()) return {};
  const auto outline = radius > 0 ? Outline(letters, radius) : letters.shares;
  std::vector<Pixel> pixels(outline.size());
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    if (outline[i] > 0)
      pixels[i] = Ink(letters.shares[i], run.colour, outline[i], run.outlineColour);
  }
  // The patch counts upwards from the baseline: an origin 30 down a sheet 40 high puts the lower
  // corner at -10.
  const Vec2 corner(-letters.origin.x, letters.origin.y - letters.size.y);
  Entry entry{painter.NewSheet(letters.size), {corner, corner + Vec2(letters.size)}};
  entry.sheet->Write(0, pixels);
  bytes_ += entry.sheet->Bytes();
  return entry;
}

void TextCache::NextFrame() {
  if (bytes_ > kMostBytes || entries_.size() > kMostEntries) {
    std::erase_if(entries_, [this](const auto& keyed) {
      const Entry& entry = keyed.second;
      // The bytes are subtracted while the sheet still exists. Entries drawn in the frame just
      // ended stay, even if they alone exceed the limits.
      if (entry.lastDrawn < frame_ && entry.sheet) bytes_ -= entry.sheet->Bytes();
      return entry.lastDrawn < frame_;
    });
  }
  ++frame_;
}

void TextCache::Clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace yarl
