/*
 * Writes zip archives by hand, so that their names, sizes and checksums can be whatever the caller
 * wants. The public functions turn their input into `Entry` values with true facts, `LyingZip`
 * then adds offsets to the first of them, and `Archive` lays all of them out. Long runs of zeros
 * are deflated and summed from one repeated chunk, so their full length is never held in memory
 * unpacked.
 */
#include "support/zip.h"

#include <array>
#include <stdexcept>
#include <vector>

#include <zlib.h>

namespace yarl {
namespace {

struct Entry {
  std::string name;
  std::string data;
  /// 0 stored, 8 deflated.
  std::size_t method = 0;
  // This and `size` describe the unpacked data, whatever the method.
  std::size_t crc = 0;
  std::size_t size = 0;
  /// What the directory and the local header add to the crc, the packed size and the size.
  std::array<long long, 3> directoryLie{};
  std::array<long long, 3> headerLie{};
};

// The 26 bytes that a local header and a directory record share. `ZipFact` values index the lie,
// so their order must match the array's. A negative lie works through unsigned wrapping: 10 with a
// lie of -3 is written as 7. The last field is really two, the name's length and an extra length
// of 0, so a name must stay below 64 KiB.
std::string Facts(const Entry& file, const std::array<long long, 3>& lie) {
  const auto stated = [&](std::size_t value, ZipFact fact) {
    return Bytes(value + lie.at(static_cast<std::size_t>(fact)), 4);
  };
  return Bytes(20, 2) + Bytes(0, 2) + Bytes(file.method, 2) + Bytes(0, 4) +
         stated(file.crc, ZipFact::kCrc) + stated(file.data.size(), ZipFact::kPackedSize) +
         stated(file.size, ZipFact::kSize) + Bytes(file.name.size(), 4);
}

std::string Archive(const std::vector<Entry>& files) {
  std::string entries;
  std::string directory;
  for (const Entry& file : files) {
    // The offset of the local header is the size of `entries` before this file is added, so the
    // directory record has to be built first. After a stored one-byte file named "a", the next
    // offset is 30 + 1 + 1 = 32.
    directory += "PK\1\2" + Bytes(20, 2) + Facts(file, file.directoryLie) + Bytes(0, 10) +
                 Bytes(entries.size(), 4) + file.name;
    entries += "PK\3\4" + Facts(file, file.headerLie) + file.name + file.data;
  }
  return entries + directory + "PK\5\6" + Bytes(0, 4) + Bytes(files.size(), 2) +
         Bytes(files.size(), 2) + Bytes(directory.size(), 4) + Bytes(entries.size(), 4) +
         Bytes(0, 2);
}

/// Deflates so many zeros, the last of them with `flush`.
std::string Deflate(z_stream& stream, std::size_t zeros, int flush) {
  std::string input(zeros, '\0');
  std::string output(deflateBound(&stream, zeros) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = static_cast<uInt>(output.size());
  // All input must be taken in this one call, because `input` and `output` are gone once it
  // returns.
  if (deflate(&stream, flush) == Z_STREAM_ERROR || stream.avail_in != 0) {
    throw std::runtime_error("cannot deflate");
  }
  output.resize(output.size() - stream.avail_out);
  return output;
}

/// A flush that forgets all before it makes each whole chunk deflate alike, so that one deflated
/// chunk stands for all of them.
std::string DeflatedZeros(std::size_t count) {
  constexpr std::size_t kChunk = 1 << 20U;
  z_stream stream{};
  // Negative window bits give raw deflate data without the zlib wrapper, as zip entries need.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::string deflated;
  if (count >= kChunk) {
    // A full flush also ends on a byte boundary, so copies can simply be joined. 2.5 MiB of zeros
    // become this chunk twice and then half a MiB deflated by the next call.
    const std::string chunk = Deflate(stream, kChunk, Z_FULL_FLUSH);
    deflated.reserve(chunk.size() * (count / kChunk) + 64);
    for (std::size_t done = 0; done + kChunk <= count; done += kChunk) deflated += chunk;
  }
  // Needed even when nothing is left over, since it writes the final block that ends the stream.
  deflated += Deflate(stream, count % kChunk, Z_FINISH);
  deflateEnd(&stream);
  return deflated;
}

std::size_t CrcOfZeros(std::size_t count) {
  constexpr std::size_t kChunk = 1 << 20U;
  const std::string chunk(kChunk, '\0');
  const uLong chunkCrc = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), kChunk);
  uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(chunk.data()), count % kChunk);
  // Starting from the remainder makes the steps land exactly on `count`. Taking it first changes
  // nothing, as all the bytes are alike.
  for (std::size_t done = count % kChunk; done < count; done += kChunk) {
    crc = crc32_combine(crc, chunkCrc, kChunk);
  }
  return crc;
}

std::string Deflated(const std::string& text) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::string input = text;
  std::string output(deflateBound(&stream, input.size()) + 64, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(input.data());
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = reinterpret_cast<Bytef*>(output.data());
  stream.avail_out = static_cast<uInt>(output.size());
  // With the whole input present and room for the worst case, one call has to reach the end of the
  // stream.
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("cannot deflate");
  output.resize(output.size() - stream.avail_out);
  deflateEnd(&stream);
  return output;
}

}  // namespace

std::size_t Crc(const std::string& bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

// Bytes above `count` are dropped. A count beyond eight is fine and pads with zeros, because the
// number is shifted down one byte at a time.
std::string Bytes(std::size_t number, int count) {
  std::string bytes;
  for (; count > 0; --count, number >>= 8U) bytes += static_cast<char>(number & 255U);
  return bytes;
}

std::string Zip(const StringMap& files) { return Zip(files, {}); }

std::string LyingZip(const StringMap& files, bool deflated, ZipLie lie) {
  std::vector<Entry> entries;
  entries.reserve(files.size());
  for (const auto& [name, text] : files) {
    entries.push_back(
        {name, deflated ? Deflated(text) : text, deflated ? 8U : 0U, Crc(text), text.size()});
  }
  for (const ZipFact fact : {ZipFact::kCrc, ZipFact::kPackedSize, ZipFact::kSize}) {
    // Passes only the fact that was named, or both sizes for `kSizes`, which has no slot of its
    // own in the arrays.
    if (lie.fact != fact && (lie.fact != ZipFact::kSizes || fact == ZipFact::kCrc)) continue;
    const auto at = static_cast<std::size_t>(fact);
    // The first entry is the first that `files` yields; with no files, `at` throws.
    if (lie.inDirectory) entries.at(0).directoryLie.at(at) = lie.by;
    if (lie.inHeader) entries.at(0).headerLie.at(at) = lie.by;
  }
  return Archive(entries);
}

std::string ZeroZip(const std::map<std::string, std::size_t>& files) { return Zip({}, files); }

std::string Zip(const StringMap& files, const std::map<std::string, std::size_t>& zeros) {
  std::vector<Entry> entries;
  entries.reserve(files.size() + zeros.size());
  for (const auto& [name, text] : files) entries.push_back({name, text, 0, Crc(text), text.size()});
  for (const auto& [name, size] : zeros) {
    entries.push_back({name, DeflatedZeros(size), 8, CrcOfZeros(size), size});
  }
  return Archive(entries);
}

}  // namespace yarl
