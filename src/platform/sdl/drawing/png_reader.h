#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/storage/resources.h"
#include "engine/ui/picture_header.h"

struct png_struct_def;
struct png_info_def;

namespace yarl {

/// Decodes a PNG file a row at a time, so that a large picture is never in memory whole. The
/// decoder itself holds the bounds: the sides, the bytes it may take, and the chunks it keeps,
/// which are only those that make the pixels. Throws `std::runtime_error` when the file is missing,
/// damaged, interlaced or past a bound.
class PngReader {
 public:
  static constexpr int kLongestSide = kLongestPictureSide;
  /// What the decoder may hold at once besides the rows it hands over: its rows, its inflater and a
  /// palette take some 300 KB at the longest side.
  static constexpr std::size_t kMostDecoderBytes = std::size_t{1} << 20U;
  /// An interlaced picture of 2048 x 2048 takes 16 MB while it is read.
  static constexpr std::int64_t kMostInterlacedPixels = std::int64_t{1} << 22U;
  /// Ancillary chunks are skipped without being held; should libpng keep any, no more than these.
  static constexpr std::uint32_t kMostKeptChunks = 16;

  /// What the decoder holds, and why it stopped.
  struct State {
    std::size_t heldBytes = 0;
    std::size_t peakBytes = 0;
    std::string warning;
    std::string failure;
  };

  explicit PngReader(Resources::Stream file);
  explicit PngReader(const std::string& path);

  glm::ivec2 size() const { return size_; }
  /// Red, green, blue and opacity of each pixel. It is good until the next call.
  std::span<const std::uint8_t> NextRow();
  /// The most bytes that the decoder has held at once.
  std::size_t PeakBytes() const { return decoder_.state.peakBytes; }

 private:
  struct Decoder {
    Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    State state;
    png_struct_def* png;
    png_info_def* info;
  };

  bool ReadHeader();
  bool ReadRow();
  bool ReadWhole();
  [[noreturn]] void Fail(std::string_view what) const;

  Resources::Stream file_;
  Decoder decoder_;
  glm::ivec2 size_;
  std::vector<std::uint8_t> row_;
  /// An interlaced picture, and the next of its rows to hand over.
  std::vector<std::uint8_t> whole_;
  int nextRow_ = 0;
};

}  // namespace yarl
