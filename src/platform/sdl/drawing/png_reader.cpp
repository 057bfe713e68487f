#include "platform/sdl/drawing/png_reader.h"

#include <stdexcept>

#include <png.h>

#include "engine/ui/picture_header.h"

namespace yarl {
namespace {

constexpr png_uint_32 kLongestSide = 16384;

// libpng reports an error by a long jump, so the functions that catch one hold nothing to destroy.
[[noreturn]] void JumpBack(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

void Feed(png_structp png, png_bytep bytes, std::size_t count) {
  const auto& file = *static_cast<const Resources::Stream*>(png_get_io_ptr(png));
  if (file({reinterpret_cast<char*>(bytes), count}) < count) png_error(png, "the file ends early");
}

}  // namespace

PngReader::Decoder::Decoder()
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, Ignore)),
      info(png_create_info_struct(png)) {}

PngReader::Decoder::~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

PngReader::PngReader(const std::string& path)
    : file_(Resources::Open(path, kMostPictureFileBytes)) {
  if (!file_) throw std::runtime_error("its file cannot be opened");
  if (!decoder_.info || !ReadHeader()) throw std::runtime_error("it is no plain PNG file");
  if (const auto refusal = PictureTooLarge(size_)) throw std::runtime_error(*refusal);
  row_.resize(std::size_t{4} * size_.x);
}

std::span<const std::uint8_t> PngReader::NextRow() {
  if (!ReadRow()) throw std::runtime_error("its file is damaged");
  return row_;
}

bool PngReader::ReadHeader() {
  png_structp png = decoder_.png;
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, &file_, Feed);
  png_set_user_limits(png, kLongestSide, kLongestSide);
  png_read_info(png, decoder_.info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
  png_read_update_info(png, decoder_.info);
  size_ = {png_get_image_width(png, decoder_.info), png_get_image_height(png, decoder_.info)};
  return png_get_interlace_type(png, decoder_.info) == PNG_INTERLACE_NONE;
}

bool PngReader::ReadRow() {
  if (setjmp(png_jmpbuf(decoder_.png)) != 0) return false;
  png_read_row(decoder_.png, row_.data(), nullptr);
  return true;
}

}  // namespace yarl
