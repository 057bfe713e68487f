/*
 * Writes enlarged copies of the shipped pictures with two colour channels exchanged. WriteReskin
 * picks the files, Write opens each one and owns all that must be released, and Encode turns
 * source rows into output rows one at a time, so the enlarged picture is never held whole.
 */
#include "playtest/reskin.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include <png.h>

#include "engine/storage/files.h"
#include "platform/desktop/build_settings.h"
#include "platform/sdl/drawing/png_reader.h"
#include "platform/sdl/sdl_memory.h"

namespace yarl {
namespace {

namespace fs = std::filesystem;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// libpng reports an error by a long jump, so the function that catches one holds nothing to
// destroy.
[[noreturn]] void JumpBack(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }

// The row buffer belongs to the caller, because a jump out of libpng would skip its destructor if
// it lived here.
bool Encode(png_structp png, png_infop info, std::FILE* file, PngReader& reader, int factor,
            std::vector<std::uint8_t>& row) {
  // Control comes back to this line, with a value other than zero, when a libpng call below fails.
  // The false answer lets the caller clean up.
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  const glm::ivec2 size = reader.size() * factor;
  png_init_io(png, file);
  // As fast as a painting program's export, and about as small.
  png_set_compression_level(png, 3);
  png_set_IHDR(png, info, size.x, size.y, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  row.resize(std::size_t{4} * size.x);
  for (int y = 0; y < reader.size().y; ++y) {
    // Each call moves the reader on, so it is made once for each source row and not once for each
    // output row.
    const std::uint8_t* source = reader.NextRow().data();
    for (int x = 0; x < size.x; ++x) {
      // Whole division repeats a pixel across: at factor 3 the columns 3, 4 and 5 all read source
      // pixel 1.
      const std::uint8_t* pixel = source + 4 * static_cast<std::ptrdiff_t>(x / factor);
      std::uint8_t* out = row.data() + 4 * static_cast<std::ptrdiff_t>(x);
      out[0] = pixel[2];
      out[1] = pixel[1];
      out[2] = pixel[0];
      out[3] = pixel[3];
    }
    // The same finished row is written `factor` times, which stretches the picture downwards to
    // match its width.
    for (int copy = 0; copy < factor; ++copy) png_write_row(png, row.data());
  }
  png_write_end(png, info);
  return true;
}

void Write(const fs::path& from, const fs::path& to, int factor) {
  const std::string shipped = ReadFile(from);
  PngReader reader(StreamOf(shipped));
  fs::create_directories(to.parent_path());
  const File file(std::fopen(to.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + to.native());
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, JumpBack, nullptr);
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> row;
  const bool written = info && Encode(png, info, file.get(), reader, factor, row);
  // Reached after success and failure alike, and before the throw below, since these C structures
  // have no destructor to free them.
  png_destroy_write_struct(&png, &info);
  if (!written) throw std::runtime_error("cannot write " + to.native());
}

}  // namespace

std::uintmax_t WriteReskin(const fs::path& folder, int factor) {
  const fs::path assets = BuildSettings::kAssetsFolder;
  std::uintmax_t bytes = 0;
  for (const auto& entry : fs::recursive_directory_iterator(assets / "pictures")) {
    const fs::path& path = entry.path();
    // The stem still carries an inner extension: "tree.step2.png" has the stem "tree.step2", whose
    // extension ".step2" marks it to be skipped. Folders met on the way fall out by the first
    // test, unless one is named like a picture.
    if (path.extension() != ".png" || path.stem().extension().native().starts_with(".step")) {
      continue;
    }
    // Taken relative to the assets and not to the pictures, so "pictures" stays the first folder
    // of the copy's path.
    const fs::path to = folder / fs::relative(path, assets);
    Write(path, to, factor);
    // Write has closed the file by now, so its size is complete.
    bytes += fs::file_size(to);
  }
  return bytes;
}

}  // namespace yarl
