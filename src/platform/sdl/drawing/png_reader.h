#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/storage/resources.h"

struct png_struct_def;
struct png_info_def;

namespace yarl {

/// Decodes a packaged PNG file a row at a time, so that a large picture is never in memory twice.
/// Throws `std::runtime_error` when the file is missing, damaged or interlaced.
class PngReader {
 public:
  explicit PngReader(const std::string& path);

  glm::ivec2 size() const { return size_; }
  /// Red, green, blue and opacity of each pixel. It is good until the next call.
  std::span<const std::uint8_t> NextRow();

 private:
  struct Decoder {
    Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    png_struct_def* png;
    png_info_def* info;
  };

  bool ReadHeader();
  bool ReadRow();

  Resources::Stream file_;
  Decoder decoder_;
  glm::ivec2 size_;
  std::vector<std::uint8_t> row_;
};

}  // namespace yarl
