/*
 * Makes PNG files, well formed and not, and checks that PngReader gives back their pixels while
 * its decoder keeps within a fixed amount of memory. A Kind holds a formula for its pixels: Encode
 * stores it through libpng, Expected evaluates it again, and ReadWhole samples the same points
 * from the reader, so that the two lists can be compared. Chunk, Inserted and WithChunks add raw
 * chunks to such a file, and streams feed the bytes to the reader. DecodePicture is tried on some
 * of the same pictures, and answers a refused one with null and a logged error.
 */
#include "platform/sdl/drawing/png_reader.h"

#include <cstring>
#include <functional>

#include <png.h>
#include <zlib.h>

#include "engine/storage/resources.h"
#include "platform/sdl/sdl_memory.h"
#include "support/app_test.h"
#include "support/media.h"

namespace yarl {
namespace {

using testing::HasSubstr;

using Rgba = std::array<std::uint8_t, 4>;

/// What an honest file holds besides its pixels.
struct Extras {
  bool metadata = false;
  int compression = Z_DEFAULT_COMPRESSION;
};

/// How a picture is stored, and what each of its pixels is once decoded.
struct Kind {
  std::string name;
  glm::ivec2 size;
  int colour;
  int depth;
  // Where decoded pixels are compared, the answer must survive being stored: equal channels for
  // grey, 0 or 255 at one bit, a colour of kPalette for a palette, and opacity 255 where none is
  // stored.
  std::function<Rgba(int, int)> pixel;
  Extras extras{};
};

// Wraps at 256: (40, 0) gives 280 and so 24. The uneven factors tell the axes apart, as (1, 0)
// gives 7 and (0, 1) gives 3.
std::uint8_t Level(int x, int y) { return static_cast<std::uint8_t>((x * 7 + y * 3) & 255); }

constexpr std::array<Rgba, 4> kPalette{
    {{0, 0, 0, 0}, {255, 0, 0, 255}, {0, 128, 0, 255}, {10, 20, 250, 128}}};

/// The bytes of a row as libpng takes them.
std::vector<std::uint8_t> StoredRow(const Kind& kind, int y) {
  std::vector<std::uint8_t> row;
  int bits = 0;
  // Packs from the high bits down. A sample of 16 bits goes high byte first; one under 8 bits
  // shares its byte with its neighbours, and its width must divide 8 so that it cannot straddle
  // two.
  const auto put = [&](unsigned value, int width) {
    if (width >= 8) {
      for (int shift = width - 8; shift >= 0; shift -= 8) row.push_back(value >> shift & 255U);
      return;
    }
    if (bits % 8 == 0) row.push_back(0);
    // At two bits the third pixel finds bits at 4 and moves up by 8 - 2 - 4 = 2, so index 3
    // becomes 0b1100.
    row.back() |= static_cast<std::uint8_t>(value << (8 - width - bits % 8));
    bits += width;
  };
  for (int x = 0; x < kind.size.x; ++x) {
    const Rgba rgba = kind.pixel(x, y);
    // Times 257 repeats the byte, 0x28 to 0x2828, so bringing 16 bits back down to 8 gives the
    // first value exactly.
    const auto wide = [&](int channel) {
      return kind.depth == 16 ? rgba[channel] * 257U : rgba[channel];
    };
    switch (kind.colour) {
      case PNG_COLOR_TYPE_PALETTE:
        put(static_cast<unsigned>(std::ranges::find(kPalette, rgba) - kPalette.begin()),
            kind.depth);
        break;
      case PNG_COLOR_TYPE_GRAY:
        // At one bit 255 >> 7 is 1 and 0 >> 7 is 0, which decode to 255 and 0 again.
        put(kind.depth < 8 ? rgba[0] >> (8 - kind.depth) : wide(0), kind.depth);
        break;
      case PNG_COLOR_TYPE_GRAY_ALPHA:
        put(wide(0), kind.depth);
        put(wide(3), kind.depth);
        break;
      default:
        for (int channel = 0; channel < (kind.colour == PNG_COLOR_TYPE_RGB ? 3 : 4); ++channel) {
          put(wide(channel), kind.depth);
        }
    }
  }
  return row;
}

std::string Deflated(std::string_view bytes) {
  // Room for the worst case. compress2 reads size as the room there is and leaves in it the length
  // used, to which the string is then cut.
  uLongf size = compressBound(bytes.size());
  std::string packed(size, '\0');
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
            reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_COMPRESSION);
  packed.resize(size);
  return packed;
}

std::string Chunk(std::string_view type, std::string_view body) {
  // Highest byte first, as PNG stores its numbers: 65,544 becomes 0, 1, 0, 8.
  const auto big = [](std::uint32_t number) {
    return std::string{static_cast<char>(number >> 24U), static_cast<char>(number >> 16U & 255U),
                       static_cast<char>(number >> 8U & 255U), static_cast<char>(number & 255U)};
  };
  // The checksum covers type and body, but the length counts the body alone. A body of 13 bytes
  // makes a chunk of 4 + 4 + 13 + 4 = 25.
  std::string typed = std::string(type) + std::string(body);
  const auto crc =
      crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return big(static_cast<std::uint32_t>(body.size())) + typed +
         big(static_cast<std::uint32_t>(crc));
}

/// Written by libpng, as most programs that save a PNG do.
std::string Encode(const Kind& kind, int interlace = PNG_INTERLACE_NONE) {
  std::string file;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(
      png, &file,
      [](png_structp writer, png_bytep bytes, std::size_t count) {
        static_cast<std::string*>(png_get_io_ptr(writer))
            ->append(reinterpret_cast<const char*>(bytes), count);
      },
      nullptr);
  png_set_compression_level(png, kind.extras.compression);
  png_set_IHDR(png, info, kind.size.x, kind.size.y, kind.depth, kind.colour, interlace,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (kind.colour == PNG_COLOR_TYPE_PALETTE) {
    std::array<png_color, 4> colours{};
    std::array<png_byte, 4> opacities{};
    for (std::size_t i = 0; i < kPalette.size(); ++i) {
      colours[i] = {kPalette[i][0], kPalette[i][1], kPalette[i][2]};
      opacities[i] = kPalette[i][3];
    }
    png_set_PLTE(png, info, colours.data(), colours.size());
    png_set_tRNS(png, info, opacities.data(), opacities.size(), nullptr);
  }
  // What an image editor writes: a gamma, a resolution and its own words, with a large record of
  // how the picture was made.
  const std::string xmp(3'000'000, 'x');
  std::array<png_text, 2> texts{};
  if (kind.extras.metadata) {
    // The pixels are expected back unchanged, so the reader must not apply this gamma.
    png_set_gAMA(png, info, 0.45455);
    png_set_pHYs(png, info, 2835, 2835, PNG_RESOLUTION_METER);
    texts[0] = {.compression = PNG_TEXT_COMPRESSION_NONE,
                .key = const_cast<char*>("Software"),
                .text = const_cast<char*>("a painting program")};
    texts[1] = {.compression = PNG_ITXT_COMPRESSION_NONE,
                .key = const_cast<char*>("XML:com.adobe.xmp"),
                .text = const_cast<char*>(xmp.c_str())};
    png_set_text(png, info, texts.data(), texts.size());
  }
  png_write_info(png, info);
  const int passes = png_set_interlace_handling(png);
  // Seven passes for Adam7, otherwise one. Each takes the picture's rows in full, and libpng picks
  // out the pixels that belong to the pass.
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < kind.size.y; ++y) {
      std::vector<std::uint8_t> row = StoredRow(kind, y);
      png_write_row(png, row.data());
    }
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return file;
}

/// The file with a chunk put right after its header.
std::string Inserted(const std::string& file, const std::string& chunk) {
  // 8 bytes of signature and 25 of IHDR. A colour profile must come before the palette and the
  // pixels, so it can go here.
  constexpr std::size_t kHeaderEnd = 8 + 25;
  return file.substr(0, kHeaderEnd) + chunk + file.substr(kHeaderEnd);
}

/// The file with chunks put right after its header, as many times as given, made as they are read
/// rather than held.
Resources::Stream WithChunks(std::string file, std::string chunk, std::size_t times) {
  constexpr std::size_t kHeaderEnd = 8 + 25;
  struct Pieces {
    std::string file;
    std::string chunk;
    std::size_t times;
    std::uint64_t at = 0;
  };
  // Copies of the returned stream share these pieces and the position in them, so a second reader
  // would go on where the first stopped.
  auto pieces = std::make_shared<Pieces>(Pieces{std::move(file), std::move(chunk), times});
  return [pieces](std::span<char> buffer) {
    Pieces& p = *pieces;
    // A million chunks of 14 bytes count as 14,000,000 bytes here, while one chunk is held.
    const std::uint64_t middle = std::uint64_t{p.chunk.size()} * p.times;
    const std::uint64_t total = p.file.size() + middle;
    std::size_t filled = 0;
    // Fills the buffer across the borders between pieces, so a short count means that the end is
    // reached.
    while (filled < buffer.size() && p.at < total) {
      std::string_view source;
      std::uint64_t offset = 0;
      if (p.at < kHeaderEnd) {
        source = std::string_view(p.file).substr(0, kHeaderEnd), offset = p.at;
      } else if (p.at < kHeaderEnd + middle) {
        // With chunks of 14 bytes, position 63 is 30 past the header and so byte 2 of the third
        // chunk. The divisor is not zero, as Chunk adds 12 bytes even to an empty body.
        source = p.chunk, offset = (p.at - kHeaderEnd) % p.chunk.size();
      } else {
        source = std::string_view(p.file).substr(kHeaderEnd), offset = p.at - kHeaderEnd - middle;
      }
      const std::size_t count =
          std::min<std::size_t>(source.size() - offset, buffer.size() - filled);
      std::memcpy(buffer.data() + filled, source.data() + offset, count);
      filled += count;
      p.at += count;
    }
    return filled;
  };
}

/// A stream that holds its bytes.
Resources::Stream Holding(std::string bytes) {
  // The position lives in the lambda, so here each copy of the stream reads on by itself, unlike
  // one from WithChunks.
  return [bytes = std::move(bytes), at = std::size_t{0}](std::span<char> buffer) mutable {
    const std::size_t count = std::min(buffer.size(), bytes.size() - at);
    std::memcpy(buffer.data(), bytes.data() + at, count);
    at += count;
    return count;
  };
}

/// Reads every row, and answers the pixels at the corners and the middle.
std::vector<Rgba> ReadWhole(PngReader& reader) {
  std::vector<Rgba> seen;
  const glm::ivec2 size = reader.size();
  for (int y = 0; y < size.y; ++y) {
    const std::span<const std::uint8_t> row = reader.NextRow();
    EXPECT_EQ(row.size(), std::size_t{4} * size.x);
    for (const int x : {0, size.x / 2, size.x - 1}) {
      if (y == 0 || y == size.y / 2 || y == size.y - 1) {
        seen.push_back({row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]});
      }
    }
  }
  return seen;
}

std::vector<Rgba> Expected(const Kind& kind) {
  std::vector<Rgba> pixels;
  // A height of 3 gives rows 0, 1 and 2. Below 3 a row would repeat here but not in ReadWhole,
  // which meets each row once, so a Kind compared this way needs three rows or more. A repeated
  // column, as at width 2, is listed twice by both.
  for (const int y : {0, kind.size.y / 2, kind.size.y - 1}) {
    for (const int x : {0, kind.size.x / 2, kind.size.x - 1}) pixels.push_back(kind.pixel(x, y));
  }
  return pixels;
}

class PngReaderTest : public AppTest {
 public:
  PngReaderTest() { Launch(); }
};

TEST_F(PngReaderTest, HonestPicturesOfEveryKindAreReadWithinTheDecodersBounds) {
  const auto grey = [](int x, int y) { return Rgba{Level(x, y), Level(x, y), Level(x, y), 255}; };
  const auto colour = [](int x, int y) {
    return Rgba{Level(x, y), Level(y, x), static_cast<std::uint8_t>(x ^ y), 255};
  };
  // At x = 0 the opacity is 0, yet the colours are expected back as stored, so the reader must not
  // multiply them by it. At x = 52 the opacity wraps from 260 to 4.
  const auto seeThrough = [](int x, int y) {
    return Rgba{Level(x, y), Level(y, x), 40, static_cast<std::uint8_t>(x * 5)};
  };
  const auto blackOrWhite = [](int x, int y) {
    const std::uint8_t level = (x + y) % 3 == 0 ? 255 : 0;
    return Rgba{level, level, level, 255};
  };
  const auto indexed = [](int x, int y) { return kPalette.at((x + 2 * y) % 4); };
  // Some widths leave part of the last byte unused: 37 pixels of one bit take 5 bytes with 3 bits
  // to spare. The last two pictures have the longest side allowed, 8192; a later test has 8193
  // refused.
  const std::vector<Kind> kinds{
      {"RGBA", {64, 48}, PNG_COLOR_TYPE_RGBA, 8, seeThrough},
      {"RGB", {63, 31}, PNG_COLOR_TYPE_RGB, 8, colour},
      {"a palette of two bits with opacities", {50, 20}, PNG_COLOR_TYPE_PALETTE, 2, indexed},
      {"grey of one bit", {37, 9}, PNG_COLOR_TYPE_GRAY, 1, blackOrWhite},
      {"grey", {40, 40}, PNG_COLOR_TYPE_GRAY, 8, grey},
      {"grey with opacity",
       {40, 40},
       PNG_COLOR_TYPE_GRAY_ALPHA,
       8,
       [](int x, int y) {
         return Rgba{Level(x, y), Level(x, y), Level(x, y), Level(y, x)};
       }},
      {"RGBA of 16 bits", {33, 17}, PNG_COLOR_TYPE_RGBA, 16, seeThrough},
      {"grey of 16 bits", {33, 17}, PNG_COLOR_TYPE_GRAY, 16, grey},
      {"with an editor's gamma, profile, resolution and texts",
       {64, 64},
       PNG_COLOR_TYPE_RGB,
       8,
       colour,
       {.metadata = true}},
      {"the longest side across", {8192, 3}, PNG_COLOR_TYPE_RGBA, 16, seeThrough},
      {"the longest side down", {2, 8192}, PNG_COLOR_TYPE_RGB, 8, colour},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    std::string file = Encode(kind);
    // The profile's first zero byte ends its name, and the second is the compression method, with
    // the zlib data after it.
    if (kind.extras.metadata) {
      ASSERT_GT(file.size(), 3'000'000U);
      // A colour profile of 600 KB, as a printer's may be.
      file = Inserted(file, Chunk("iCCP", "profile" + std::string(2, '\0') +
                                              Deflated(std::string(600'000, 'p'))));
      // And a comment of 700 KB, which the decoder could hold.
      file = Inserted(file,
                      Chunk("tEXt", "Comment" + std::string(1, '\0') + std::string(700'000, 'c')));
    }
    PngReader reader(StreamOf(file));
    ASSERT_EQ(reader.size(), kind.size);
    EXPECT_EQ(ReadWhole(reader), Expected(kind));
    EXPECT_LE(reader.PeakBytes(), PngReader::kMostDecoderBytes);
    // Its profile and its texts are skipped as they are read, not held.
    if (kind.extras.metadata) {
      // No more than the unpacked profile and less than either long text, so holding one of them
      // whole would break this.
      EXPECT_LT(reader.PeakBytes(), 600'000U);
    }
    const Surface surface = DecodePicture(kind.name, file);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(glm::ivec2(surface->w, surface->h), kind.size);
  }
  EXPECT_THAT(TakeLog(LogType::Error), testing::IsEmpty());
}

TEST_F(PngReaderTest, TheShippedGroundAtTwiceItsSidesIsRead) {
  PngReader shipped("pictures/world/ground.png");
  const glm::ivec2 size = shipped.size();
  std::vector<std::vector<std::uint8_t>> rows;
  // The rows are copied because the formula below reads each of them again, while the reader only
  // goes down.
  for (int y = 0; y < size.y; ++y) {
    const auto row = shipped.NextRow();
    rows.emplace_back(row.begin(), row.end());
  }
  const Kind doubled{"the ground at twice its sides",
                     2 * size,
                     PNG_COLOR_TYPE_RGBA,
                     8,
                     [&](int x, int y) {
                       // Halving both coordinates makes each shipped pixel a block of 2 by 2: (5,
                       // 3) reads column 2 of row 1.
                       const std::uint8_t* pixel = &rows[y / 2][4 * (x / 2)];
                       return Rgba{pixel[0], pixel[1], pixel[2], pixel[3]};
                     },
                     {.compression = 1}};
  const std::string file = Encode(doubled);
  PngReader reader(StreamOf(file));
  // Holds for a shipped picture of 4080 by 2295, so one of another size needs new numbers here.
  ASSERT_EQ(reader.size(), glm::ivec2(8160, 4590));
  EXPECT_EQ(ReadWhole(reader), Expected(doubled));
  EXPECT_LE(reader.PeakBytes(), PngReader::kMostDecoderBytes);
}

TEST_F(PngReaderTest, HostilePicturesCostNoMoreThanTheDecodersBounds) {
  const Kind small{"", {64, 64}, PNG_COLOR_TYPE_RGBA, 8, [](int x, int y) {
                     return Rgba{Level(x, y), 0, 0, 255};
                   }};
  const std::string file = Encode(small);
  const std::string header = "\x89PNG\r\n\x1a\n";
  // Lets a header claim sides that the data after it does not have. 8192 is written as 0, 0, 32,
  // 0.
  const auto ihdr = [](std::uint32_t width, std::uint32_t height) {
    std::string body(13, '\0');
    for (int i = 0; i < 4; ++i) {
      body[i] = static_cast<char>(width >> (24 - 8 * i) & 255U);
      body[4 + i] = static_cast<char>(height >> (24 - 8 * i) & 255U);
    }
    // Depth 8 and colour type 6, RGBA, as in small. The three bytes left at 0 stand for deflate,
    // the standard filters and no interlacing.
    body[8] = 8;
    body[9] = 6;
    return Chunk("IHDR", body);
  };
  // A quarter of a gigabyte of text or of profile, packed into 256 KB.
  const std::string bomb = Deflated(std::string(std::size_t{1} << 28U, 'z'));
  const struct {
    std::string name;
    Resources::Stream file;
    // Whether the file is to be read to its last row without an exception. Extra chunks are to be
    // passed over, however many or large; a repeated header, a side over 8192 or data that ends
    // early is to throw.
    bool read;
  } cases[] = {
      {"999 text chunks of 64 KiB each",
       WithChunks(file, Chunk("tEXt", "Comment" + std::string(1, '\0') + std::string(65'536, 't')),
                  999),
       true},
      {"a million empty text chunks",
       WithChunks(file, Chunk("tEXt", "a" + std::string(1, '\0')), 1'000'000), true},
      {"a compressed text of 256 MiB",
       WithChunks(file, Chunk("zTXt", "Comment" + std::string(2, '\0') + bomb), 1), true},
      {"a profile of 256 MiB",
       WithChunks(file, Chunk("iCCP", "icc" + std::string(2, '\0') + bomb), 1), true},
      {"ten thousand chunks of a kind no decoder knows",
       WithChunks(file, Chunk("zzZz", std::string(4096, 'u')), 10'000), true},
      {"a header repeated", WithChunks(file, ihdr(64, 64), 2), false},
      {"a header that claims the longest sides over a row of data",
       Holding(header + ihdr(8192, 8192) + file.substr(8 + 25)), false},
      {"a side past the longest",
       Holding(Encode({"", {8193, 1}, PNG_COLOR_TYPE_GRAY, 8, small.pixel})), false},
      {"sides of 2^31 - 1", Holding(header + ihdr(0x7FFFFFFF, 0x7FFFFFFF) + file.substr(8 + 25)),
       false},
      {"an end in the middle", Holding(file.substr(0, file.size() / 2)), false},
  };
  for (const auto& hostile : cases) {
    SCOPED_TRACE(hostile.name);
    // Stands outside the try so that the peak can still be checked after a row has thrown. If the
    // constructor throws, it stays empty and there is nothing to measure.
    std::optional<PngReader> reader;
    try {
      reader.emplace(hostile.file);
      ReadWhole(*reader);
      EXPECT_TRUE(hostile.read);
    } catch (const std::runtime_error& failure) {
      EXPECT_FALSE(hostile.read) << failure.what();
    }
    if (reader) {
      EXPECT_LE(reader->PeakBytes(), PngReader::kMostDecoderBytes);
    }
  }
}

TEST_F(PngReaderTest, AnIconIsHeldOnlyAsLargeAsItIsShownHoweverLargeItsFile) {
  const auto pixel = [](int x, int y) { return Rgba{Level(x, y), Level(y, x), 9, 255}; };
  const Kind wide{"icon", {8192, 2000}, PNG_COLOR_TYPE_RGB, 8, pixel, {.compression = 1}};
  const Surface icon = DecodePicture("icon", Encode(wide), 256);
  ASSERT_NE(icon, nullptr);
  // 8192 / 256 = 32, so one pixel in 32 is kept each way. 2000 / 32 = 62.5, and the half block at
  // the bottom still gets a row, which makes 63.
  EXPECT_EQ(glm::ivec2(icon->w, icon->h), glm::ivec2(256, 63));
  // Each of its pixels is the top left of the block of 32 that it stands for.
  const auto* row = static_cast<const std::uint8_t*>(icon->pixels) + 5 * icon->pitch;
  // Four bytes a pixel, so this is pixel 7 of row 5, taken from (224, 160) in the file.
  EXPECT_EQ(row[4 * 7], Level(7 * 32, 5 * 32));
  EXPECT_EQ(row[4 * 7 + 1], Level(5 * 32, 7 * 32));
}

TEST_F(PngReaderTest, AnInterlacedPictureIsReadWholeUpToItsBound) {
  const auto pixel = [](int x, int y) { return Rgba{Level(x, y), Level(y, x), 9, 255}; };
  const Kind small{"interlaced", {2048, 2048}, PNG_COLOR_TYPE_RGB, 8, pixel, {.compression = 1}};
  // Adam7 spreads a picture over seven passes, and the last of them still fills in rows near the
  // top, so nearly all of it must be decoded before the rows can be given out in order.
  PngReader reader(Holding(Encode(small, PNG_INTERLACE_ADAM7)));
  EXPECT_EQ(ReadWhole(reader), Expected(small));
  EXPECT_LE(reader.PeakBytes(), PngReader::kMostDecoderBytes);
  EXPECT_NE(DecodePicture("interlaced", Encode(small, PNG_INTERLACE_ADAM7)), nullptr);

  // One column more than the picture read above, though far below 8192. At one bit a pixel it
  // stores much less than that one, so the limit does not go by stored bytes. Its formula is not
  // grey, which is no matter, as no pixel is compared.
  const Kind large{"interlaced", {2049, 2048}, PNG_COLOR_TYPE_GRAY, 1, pixel};
  EXPECT_EQ(DecodePicture("large", Encode(large, PNG_INTERLACE_ADAM7)), nullptr);
  EXPECT_THAT(TakeLog(LogType::Error), testing::ElementsAre(HasSubstr("it is interlaced")));
}

}  // namespace
}  // namespace yarl
