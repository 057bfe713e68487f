/*
 * Turns a PNG stream into rows of four bytes a pixel by driving libpng through callbacks for
 * errors, input and memory. The constructor reads the header and settles the output format, then
 * leaves the rows to be decoded one by one or, for an interlaced picture, decodes them all into
 * `whole_`. An error jumps out of libpng to the latest `setjmp`, whose function returns false, and
 * `Fail` throws with the text kept in `State`.
 */
#include "platform/sdl/drawing/png_reader.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>
#include <png.h>

namespace yarl {
namespace {

// libpng reports an error by a long jump, so the functions that catch one hold nothing to destroy.
[[noreturn]] void JumpBack(png_structp png, png_const_charp message) {
  static_cast<PngReader::State*>(png_get_error_ptr(png))->failure = message;
  png_longjmp(png, 1);
}
/// A warning says why an error follows, as past a user limit.
void Remember(png_structp png, png_const_charp message) {
  static_cast<PngReader::State*>(png_get_error_ptr(png))->warning = message;
}

// A short read ends in `png_error`, which does not return, so libpng never goes on with a
// half-filled buffer.
void Feed(png_structp png, png_bytep bytes, std::size_t count) {
  const auto& file = *static_cast<const Resources::Stream*>(png_get_io_ptr(png));
  if (file({reinterpret_cast<char*>(bytes), count}) < count) png_error(png, "the file ends early");
}

/// Each block keeps its size in front of it, so that what is freed can be counted off.
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

png_voidp Take(png_structp png, png_alloc_size_t bytes) {
  auto& state = *static_cast<PngReader::State*>(png_get_mem_ptr(png));
  // `heldBytes` stays within the bound, so the subtraction cannot wrap. With 1,000,000 bytes held,
  // 48,576 more are granted and 48,577 are refused with null.
  if (bytes > PngReader::kMostDecoderBytes - state.heldBytes) return nullptr;
  auto* block = static_cast<unsigned char*>(std::malloc(kBlockHeader + bytes));
  if (!block) return nullptr;
  std::memcpy(block, &bytes, sizeof bytes);
  state.heldBytes += bytes;
  state.peakBytes = std::max(state.peakBytes, state.heldBytes);
  // The header is one full alignment unit long, so the address past it still suits every ordinary
  // type. `Give` steps back by the same amount.
  return block + kBlockHeader;
}

void Give(png_structp png, png_voidp pointer) {
  if (!pointer) return;
  auto* block = static_cast<unsigned char*>(pointer) - kBlockHeader;
  std::size_t bytes = 0;
  std::memcpy(&bytes, block, sizeof bytes);
  static_cast<PngReader::State*>(png_get_mem_ptr(png))->heldBytes -= bytes;
  std::free(block);
}

}  // namespace

PngReader::Decoder::Decoder()
    : png(png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &state, JumpBack, Remember, &state, Take,
                                   Give)),
      info(png ? png_create_info_struct(png) : nullptr) {}

// Blocks released here come back through `Give`, which still counts in `state`; members outlive
// the destructor's body.
PngReader::Decoder::~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

PngReader::PngReader(Resources::Stream file) : file_(std::move(file)) {
  if (!file_) throw std::runtime_error("its file cannot be opened");
  if (!decoder_.info) throw std::runtime_error("its decoder cannot start");
  if (!ReadHeader()) Fail("it is no PNG file that can be read");
  row_.resize(std::size_t{4} * size_.x);
  if (png_get_interlace_type(decoder_.png, decoder_.info) == PNG_INTERLACE_NONE) return;
  // Widening before the product keeps it from overflowing an int. The bound is 4,194,304 pixels,
  // which the message gives as 4 million.
  if (std::int64_t{size_.x} * size_.y > kMostInterlacedPixels) {
    throw std::runtime_error(fmt::format(
        "it is interlaced, and so read whole, at {} x {} pixels where it may have {} million",
        size_.x, size_.y, kMostInterlacedPixels / 1'000'000));
  }
  whole_.resize(row_.size() * size_.y);
  if (!ReadWhole()) Fail("its file is damaged");
}

PngReader::PngReader(const std::string& path)
    : PngReader(Resources::Open(path, kMostPictureFileBytes)) {}

std::span<const std::uint8_t> PngReader::NextRow() {
  if (!whole_.empty()) {
    if (nextRow_ >= size_.y) throw std::runtime_error("it has no more rows");
    // At a width of 100 a row has 400 bytes, so row 3 starts at byte 1200.
    return std::span(whole_).subspan(row_.size() * nextRow_++, row_.size());
  }
  if (!ReadRow()) Fail("its file is damaged");
  return row_;
}

bool PngReader::ReadHeader() {
  png_structp png = decoder_.png;
  // The jump target must be set before the calls below, as any of them may report an error.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, &file_, Feed);
  png_set_user_limits(png, kLongestSide, kLongestSide);
  png_set_chunk_cache_max(png, kMostKeptChunks);
  png_set_chunk_malloc_max(png, kMostDecoderBytes);
  // Every chunk but those that make the pixels (the header, the palette, its opacities and the
  // data) is skipped as it is read, and so costs only the reading: text, profiles, and the rest.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, decoder_.info);
  // These conversions bring palette, grey and 16-bit pictures alike to four 8-bit channels, opaque
  // where the file has no opacity. `row_` is sized for exactly that.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  // Applies the conversions asked for above, so it has to follow them and precede the first row.
  png_read_update_info(png, decoder_.info);
  size_ = {png_get_image_width(png, decoder_.info), png_get_image_height(png, decoder_.info)};
  return true;
}

bool PngReader::ReadRow() {
  if (setjmp(png_jmpbuf(decoder_.png)) != 0) return false;
  png_read_row(decoder_.png, row_.data(), nullptr);
  return true;
}

bool PngReader::ReadWhole() {
  // Built before `setjmp`, so that a jump back skips no destructor and the vector is freed on
  // either return.
  std::vector<png_bytep> rows(size_.y);
  for (int y = 0; y < size_.y; ++y) rows[y] = whole_.data() + row_.size() * y;
  if (setjmp(png_jmpbuf(decoder_.png)) != 0) return false;
  png_read_image(decoder_.png, rows.data());
  return true;
}

void PngReader::Fail(std::string_view what) const {
  const State& state = decoder_.state;
  std::string why = state.warning.empty() ? state.failure : state.warning + ": " + state.failure;
  throw std::runtime_error(why.empty() ? std::string(what) : fmt::format("{} ({})", what, why));
}

}  // namespace yarl
