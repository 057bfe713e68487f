/*
 * Makes damaged variants of chunked sound files for stress tests. Rechunked() tells the format by
 * the first four bytes, has the matching function cut the file into head, pieces and tail, changes
 * the pieces one to four times and joins the parts again. Joined unchanged, the parts give back
 * the file byte for byte, a rule that each cutter keeps. Randomness comes from the dice alone, so
 * the same file and rolls give the same result.
 */
#include "stress/chunks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace yarl::Stress {
namespace {

enum class Order { little, big };

// Takes the most significant byte first, so little-endian input is read from its end: the bytes 02
// 01 give 258, and in big-endian order 513.
std::uint64_t Number(std::string_view bytes, Order order) {
  std::uint64_t number = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte =
        static_cast<unsigned char>(bytes[order == Order::big ? i : bytes.size() - 1 - i]);
    number = number << 8U | byte;
  }
  return number;
}

// The inverse of Number(). Higher bytes than count has room for are dropped, so 0xFFFFFFFF in
// three bytes becomes 0xFFFFFF.
std::string Spelled(std::uint64_t number, int count, Order order) {
  std::string bytes(static_cast<std::size_t>(count), '\0');
  for (int i = 0; i < count; ++i) {
    bytes[static_cast<std::size_t>(order == Order::little ? i : count - 1 - i)] =
        static_cast<char>(number >> (8 * i) & 255U);
  }
  return bytes;
}

/// A file cut where its own build says: a head, the pieces, and what could not be cut.
struct Cut {
  std::string head;
  std::vector<std::string> pieces;
  std::string tail;
};

/// Chunks of eight bytes' head, the size after the type, padded to an even size.
Cut Chunks(std::string_view file, Order order) {
  Cut cut{std::string(file.substr(0, 12)), {}, {}};
  std::size_t at = 12;
  while (at + 8 <= file.size()) {
    const std::uint64_t size = Number(file.substr(at + 4, 4), order);
    // A size of 5 takes 8 + 5 + 1 = 14 bytes. 64 bits keep the sum from wrapping round. A chunk
    // that would reach past the end goes to the tail with all that follows.
    const std::uint64_t whole = 8 + size + (size & 1U);
    if (whole > file.size() - at) break;
    cut.pieces.emplace_back(file.substr(at, whole));
    at += whole;
  }
  if (at < file.size()) cut.tail = file.substr(at);
  return cut;
}

/// Wherever "OggS" starts a page, or seems to.
Cut Pages(std::string_view file) {
  Cut cut;
  std::size_t at = file.find("OggS");
  // Without a marker `at` is npos, and the whole file becomes the head with no pieces.
  cut.head = file.substr(0, std::min(at, file.size()));
  while (at != std::string_view::npos) {
    const std::size_t next = file.find("OggS", at + 4);
    cut.pieces.emplace_back(file.substr(at, next == std::string_view::npos ? next : next - at));
    at = next;
  }
  return cut;
}

/// Metadata blocks, each with a byte of its kind and three of its size, and then the frames.
Cut Blocks(std::string_view file) {
  Cut cut{std::string(file.substr(0, 4)), {}, {}};
  std::size_t at = 4;
  while (at + 4 <= file.size()) {
    const std::uint64_t size = Number(file.substr(at + 1, 3), Order::big);
    if (4 + size > file.size() - at) break;
    // The top bit of the first byte marks the last metadata block; what follows it is sound and
    // stays uncut in the tail.
    const bool last = (static_cast<unsigned char>(file[at]) & 0x80U) != 0;
    cut.pieces.emplace_back(file.substr(at, 4 + size));
    at += 4 + size;
    if (last) break;
  }
  cut.tail = file.substr(at);
  return cut;
}

std::string RandomBytes(Dice& dice, std::size_t count) {
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(dice.Roll(256));
  return bytes;
}

}  // namespace

std::string Rechunked(Dice& dice, std::string_view file) {
  const bool riff = file.starts_with("RIFF");
  const bool form = file.starts_with("FORM");
  const bool flac = file.starts_with("fLaC");
  const Order order = form || flac ? Order::big : Order::little;
  Cut cut = riff || form ? Chunks(file, order) : flac ? Blocks(file) : Pages(file);
  if (cut.pieces.empty()) return std::string(file);

  constexpr std::array kTypes{"fmt ", "data", "COMM", "SSND", "fact", "LIST",
                              "cue ", "smpl", "JUNK", "MARK", "INST", "ds64"};
  const auto lyingSize = [&](std::size_t real) -> std::uint64_t {
    const std::array<std::uint64_t, 5> sizes{0, 1, real * 2 + 1, 0xFFFF'FFFF, dice.Roll(1U << 20U)};
    return dice.Pick(sizes);
  };
  // Rolls against the present count each time, since changes add and remove pieces. The count
  // never falls to 0, as a removal needs at least two.
  const auto piece = [&] { return dice.Roll(cut.pieces.size()); };
  for (std::size_t change = 0, changes = 1 + dice.Roll(4); change < changes; ++change) {
    auto& pieces = cut.pieces;
    switch (dice.Roll(5)) {
      case 0: {
        // Repeated, as a second `fmt ` or `COMM`, or a page again.
        const std::string copy = pieces[piece()];
        constexpr std::size_t kMostBytes = std::size_t{4} << 20U;
        // At most 200 copies, and no more than 4 MiB of them: a piece of 64 KiB is limited to 64,
        // and one above 4 MiB is still repeated once.
        const std::size_t times = std::min(1 + (dice.OneIn(4) ? dice.Roll(200) : dice.Roll(3)),
                                           std::max<std::size_t>(kMostBytes / copy.size(), 1));
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(piece()), times, copy);
        break;
      }
      case 1: {
        // A made-up chunk, or the body of one under the name of another.
        const std::string& other = pieces[piece()];
        std::string body = dice.OneIn(2) ? other.substr(std::min<std::size_t>(8, other.size()))
                                         : RandomBytes(dice, dice.Roll(64));
        std::string added;
        if (riff || form) {
          // The size is true to the body and leaves out the padding byte added below.
          added = dice.Pick(kTypes) + Spelled(body.size(), 4, order) + body;
          if (added.size() % 2 != 0) added += '\0';
        } else if (flac) {
          // Rolls below 128 leave the top bit clear, so an added block never claims to be the
          // last.
          added = static_cast<char>(dice.Roll(128)) + Spelled(body.size(), 3, order) + body;
        } else {
          added = "OggS" + body;
        }
        pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(piece()), added);
        break;
      }
      case 2:
        if (pieces.size() > 1) pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(piece()));
        break;
      case 3: std::swap(pieces[piece()], pieces[piece()]); break;
      default: {
        // A size that is not the chunk's, or a page's count of segments.
        std::string& lied = pieces[piece()];
        if ((riff || form) && lied.size() >= 8) {
          lied.replace(4, 4, Spelled(lyingSize(lied.size() - 8), 4, order));
        } else if (flac && lied.size() >= 4) {
          lied.replace(1, 3, Spelled(lyingSize(lied.size() - 4), 3, order));
        } else if (lied.size() > 26) {
          lied[26] = static_cast<char>(dice.Roll(256));
        }
      }
    }
  }
  std::string rebuilt = cut.head;
  for (const std::string& each : cut.pieces) rebuilt += each;
  rebuilt += cut.tail;
  // The outer size is put right three times in four, which lets a reader that checks it get as far
  // as the changed pieces. Otherwise the old size stays.
  if ((riff || form) && rebuilt.size() >= 8 && !dice.OneIn(4)) {
    rebuilt.replace(4, 4, Spelled(rebuilt.size() - 8, 4, order));
  }
  return rebuilt;
}

}  // namespace yarl::Stress
