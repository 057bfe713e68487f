/*
 * Reads a zip archive's directory into an index, and proves each entry against it. `ReadZipIndex`
 * finds the directory from the end of the file and walks its entries without inflating any, so
 * that a caller can weigh counts, sizes and names first. `CheckZipEntries` then takes that index,
 * compares each local header with it, and runs the data through an `Unpacker` that keeps only a
 * count, a checksum and the first bytes. All reads pass through `Reader` and all fields through
 * `Number`, which check their bounds, and whatever does not fit ends in an exception.
 */
#include "engine/storage/zip_index.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <zlib.h>

namespace yarl {
namespace {

constexpr std::string_view kEndSignature{"PK\5\6"};
constexpr std::string_view kEnd64Signature{"PK\6\6"};
constexpr std::string_view kLocatorSignature{"PK\6\7"};
constexpr std::string_view kEntrySignature{"PK\1\2"};
constexpr std::string_view kLocalSignature{"PK\3\4"};
// The sizes cover the fixed part of each record; names, extra fields and comments follow it, with
// lengths that the fixed part gives.
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kLocatorSize = 20;
constexpr std::size_t kEnd64Size = 56;
constexpr std::size_t kEntrySize = 46;
constexpr std::size_t kLocalSize = 30;
/// The flag of an entry whose checksum and sizes follow its data rather than its local header.
constexpr std::uint64_t kHasDescriptor = 8;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
/// What an entry is read and inflated by at a time.
constexpr std::size_t kPiece = 65536;
/// A 32-bit field that says its value is in the 64-bit extra field instead.
constexpr std::uint64_t kIn64 = 0xFFFFFFFF;
constexpr std::uint16_t kZip64Extra = 1;

[[noreturn]] void Broken() { throw std::runtime_error("it is not a whole zip archive"); }

/// Little-endian, as every number of the format is.
std::uint64_t Number(std::string_view bytes, std::size_t at, std::size_t count) {
  // Compared by subtraction, since `at + count` could wrap around for a huge `at`.
  if (at > bytes.size() || count > bytes.size() - at) Broken();
  std::uint64_t value = 0;
  // From the last byte down, as the last is the most significant: the bytes 01 02 give 2, then 2 *
  // 256 + 1 = 513. The cast to `unsigned char` keeps a byte above 127 from turning negative and
  // filling the upper bits.
  for (std::size_t byte = count; byte-- > 0;) {
    value = value << 8U | static_cast<unsigned char>(bytes[at + byte]);
  }
  return value;
}

class Reader {
 public:
  explicit Reader(const std::filesystem::path& path) : file_(path, std::ios::binary) {
    if (!file_) throw std::runtime_error("it cannot be opened");
    file_.seekg(0, std::ios::end);
    const std::streamoff end = file_.tellg();
    if (end < 0) throw std::runtime_error("it cannot be read");
    size_ = static_cast<std::uint64_t>(end);
  }

  std::uint64_t size() const { return size_; }

  std::string Read(std::uint64_t at, std::uint64_t count) {
    // Checked before the string is made, so a false length in the archive cannot ask for more
    // memory than the file has bytes. A count of 0 at the very end is allowed and gives an empty
    // string.
    if (at > size_ || count > size_ - at) Broken();
    std::string bytes(count, '\0');
    file_.seekg(static_cast<std::streamoff>(at));
    if (!file_.read(bytes.data(), static_cast<std::streamsize>(count))) Broken();
    return bytes;
  }

 private:
  std::ifstream file_;
  std::uint64_t size_ = 0;
};

struct Directory {
  std::uint64_t start = 0;
  std::uint64_t size = 0;
  std::uint64_t entries = 0;
};

/// The record at the very end, whose comment must reach the end of the file: a reader that takes
/// the last signature then sees the same directory as this one.
Directory FindDirectory(Reader& file) {
  // The comment's length is a 16-bit field, so the record starts at most 22 + 65,535 = 65,557
  // bytes before the end.
  const std::uint64_t window =
      std::min<std::uint64_t>(file.size(), kEndSize + std::numeric_limits<std::uint16_t>::max());
  const std::uint64_t tailStart = file.size() - window;
  const std::string tail = file.Read(tailStart, window);
  const std::size_t found = tail.rfind(kEndSignature);
  if (found == tail.npos || found + kEndSize + Number(tail, found + 20, 2) != tail.size()) Broken();
  const std::uint64_t end = tailStart + found;

  Directory directory{0, Number(tail, found + 12, 4), Number(tail, found + 10, 2)};
  std::uint64_t start = Number(tail, found + 16, 4);
  // The entries on this disk against those on all disks: an archive split over several is refused.
  if (Number(tail, found + 8, 2) != directory.entries) Broken();
  std::uint64_t directoryEnd = end;
  // An archive too short to hold a locator before the end record has none; without this test the
  // subtraction would wrap around.
  if (end >= kLocatorSize) {
    const std::string locator = file.Read(end - kLocatorSize, kLocatorSize);
    if (locator.starts_with(kLocatorSignature)) {
      // With a 64-bit record the directory ends where that record starts, not at the end record.
      directoryEnd = Number(locator, 8, 8);
      // The record must end before the locator starts: both sides are within the file.
      if (directoryEnd > end - kLocatorSize || kEnd64Size > end - kLocatorSize - directoryEnd) {
        Broken();
      }
      const std::string record = file.Read(directoryEnd, kEnd64Size);
      if (!record.starts_with(kEnd64Signature)) Broken();
      // The 64-bit record replaces all three values, whether or not the short ones were full.
      directory = {0, Number(record, 40, 8), Number(record, 32, 8)};
      start = Number(record, 48, 8);
    }
  }
  // Nothing may stand before the archive, where readers disagree on how to count offsets.
  if (directory.size > directoryEnd || directoryEnd - directory.size != start) Broken();
  // The stated start is now known to agree with the directory's place: 100 bytes that end at 500
  // must claim to start at 400. With 10 bytes put before the archive they would end at 510, and
  // the claim of 400 would be refused.
  directory.start = start;
  return directory;
}

/// Replaces, in order, each of the 32-bit fields that says so by its value in the 64-bit extra
/// field.
void Widen(std::string_view extra, std::initializer_list<std::uint64_t*> fields) {
  // Most entries need no extra field, so its absence matters only when a field asks for it; then
  // the lack of one is an error.
  if (std::ranges::none_of(fields, [](const std::uint64_t* field) { return *field == kIn64; })) {
    return;
  }
  for (std::size_t at = 0; at + 4 <= extra.size(); at += 4 + Number(extra, at + 2, 2)) {
    if (Number(extra, at, 2) != kZip64Extra) continue;
    std::size_t next = at + 4;
    for (std::uint64_t* field : fields) {
      // A field that holds its own value has no place in the extra field. If only the second asks,
      // its value is the first eight bytes there, so the callers must pass the fields in the
      // format's order: size, packed size, header offset.
      if (*field != kIn64) continue;
      *field = Number(extra, next, 8);
      next += 8;
    }
    return;
  }
  Broken();
}

[[noreturn]] void Damaged(const ZipEntry& entry, std::string_view problem) {
  throw std::runtime_error(fmt::format("its entry \"{}\" is damaged: {}", entry.name, problem));
}

/// The local header of an entry, which must tell the same story as the directory wherever it tells
/// one. With a data descriptor it may leave the checksum and the sizes at 0. Answers where the
/// entry's data starts.
std::uint64_t CheckLocalHeader(Reader& file, const ZipEntry& entry) {
  // `Read` refuses an offset past the end of the file, so the sums below start from a place within
  // it.
  const std::string header = file.Read(entry.headerAt, kLocalSize);
  if (!header.starts_with(kLocalSignature)) Damaged(entry, "it has no header");
  const std::uint64_t nameSize = Number(header, 26, 2);
  const std::uint64_t extraSize = Number(header, 28, 2);
  if (file.Read(entry.headerAt + kLocalSize, nameSize) != entry.name) {
    Damaged(entry, "its header gives another name");
  }
  const bool deferred = (Number(header, 6, 2) & kHasDescriptor) != 0;
  std::uint64_t crc = Number(header, 14, 4);
  std::uint64_t packedSize = Number(header, 18, 4);
  std::uint64_t size = Number(header, 22, 4);
  // The checksum is left out, as all its 32-bit values are real ones, 0xFFFFFFFF included.
  Widen(file.Read(entry.headerAt + kLocalSize + nameSize, extraSize), {&size, &packedSize});
  const auto differs = [deferred](std::uint64_t local, std::uint64_t central) {
    // With a descriptor, a local 0 passes against a central 500 but a local 400 does not. Without
    // one, 0 must match as well.
    return (!deferred || local != 0) && local != central;
  };
  if (Number(header, 8, 2) != entry.method) Damaged(entry, "its header gives another method");
  if (differs(crc, entry.crc)) Damaged(entry, "its header gives another CRC-32");
  if (differs(packedSize, entry.packedSize) || differs(size, entry.size)) {
    Damaged(entry, "its header gives another size");
  }
  // Uses the local lengths, since the local extra field may differ in size from the directory's.
  return entry.headerAt + kLocalSize + nameSize + extraSize;
}

/// Inflates raw deflated data piece by piece, or passes stored data on as it is.
class Unpacker {
 public:
  // Holds a reference to the entry, which must outlive it. A constructor that throws runs no
  // destructor, so `inflateEnd` is only reached for a stream that was set up.
  explicit Unpacker(const ZipEntry& entry) : entry_(entry) {
    if (entry.method == kDeflated) {
      // The negative window size asks zlib for raw deflated data, without the header and checksum
      // of its own format, as a zip archive holds it.
      if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) throw std::bad_alloc();
    } else if (entry.method != kStored) {
      Damaged(entry, fmt::format("it is packed by the unknown method {}", entry.method));
    } else if (entry.packedSize != entry.size) {
      Damaged(entry, "it is stored, yet its two sizes differ");
    }
  }
  // A copy would share the state that zlib allocated, and both would free it.
  Unpacker(const Unpacker&) = delete;
  Unpacker& operator=(const Unpacker&) = delete;
  ~Unpacker() {
    if (entry_.method == kDeflated) inflateEnd(&stream_);
  }

  /// Takes the next piece of the packed data.
  void Take(std::string packed, bool last) {
    // Stored data needs no end marker: its two sizes are equal, and `Finish` compares the total.
    if (entry_.method == kStored) return Count(packed);
    stream_.next_in = reinterpret_cast<Bytef*>(packed.data());
    stream_.avail_in = static_cast<uInt>(packed.size());
    std::array<char, kPiece> inflated{};
    // Input that is used up may still have output waiting in zlib. After the last piece the loop
    // therefore goes on until the stream ends or can make no progress; after an earlier piece the
    // next call fetches the rest.
    while (stream_.avail_in > 0 || (last && !ended_)) {
      if (ended_) Damaged(entry_, "its data goes on after its end");
      stream_.next_out = reinterpret_cast<Bytef*>(inflated.data());
      stream_.avail_out = inflated.size();
      const int result = inflate(&stream_, Z_NO_FLUSH);
      // Counted before the result is looked at, so that an entry that outgrows its size is stopped
      // within one buffer of it.
      Count({inflated.data(), inflated.size() - stream_.avail_out});
      if (result == Z_STREAM_END) {
        ended_ = true;
      } else if (result == Z_BUF_ERROR && stream_.avail_in == 0) {
        if (last) Damaged(entry_, "its data ends before it does");
        return;
      } else if (result != Z_OK) {
        Damaged(entry_, "its data cannot be inflated");
      }
    }
  }

  std::string_view head() const { return head_; }

  /// After the last piece.
  void Finish() const {
    // Only less is possible here, as `Count` has already refused more.
    if (size_ != entry_.size) Damaged(entry_, "it inflates to less than its size");
    if (crc_ != entry_.crc) Damaged(entry_, "its bytes fail its CRC-32");
  }

 private:
  void Count(std::string_view bytes) {
    // `size_` never passes `entry_.size`, so the subtraction cannot wrap around.
    if (bytes.size() > entry_.size - size_) Damaged(entry_, "it inflates to more than its size");
    size_ += bytes.size();
    // Once the head is full the count is 0 and nothing more is added, so memory stays small
    // whatever the entry's size.
    head_.append(bytes.substr(0, kEntryHeadBytes - head_.size()));
    crc_ = crc32_z(crc_, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
  }

  const ZipEntry& entry_;
  z_stream stream_{};
  bool ended_ = false;
  std::uint64_t size_ = 0;
  uLong crc_ = 0;
  std::string head_;
};

void CheckEntry(Reader& file, const ZipEntry& entry, std::uint64_t dataEnd, const EntryLook& look) {
  const std::uint64_t start = CheckLocalHeader(file, entry);
  // The first test guards the subtraction in the second.
  if (start > dataEnd || entry.packedSize > dataEnd - start) {
    Damaged(entry, "its data runs into the directory");
  }
  Unpacker unpacker(entry);
  std::uint64_t done = 0;
  // Runs once even for an entry without packed data, so that `Take` sees a last piece: an empty
  // stored entry passes, while a deflated one is refused, since its stream never ends.
  do {
    const std::uint64_t count = std::min<std::uint64_t>(kPiece, entry.packedSize - done);
    unpacker.Take(file.Read(start + done, count), done + count == entry.packedSize);
    done += count;
  } while (done < entry.packedSize);
  unpacker.Finish();
  // Called only when the whole entry has passed; it may throw to refuse it.
  if (look) look(entry, unpacker.head());
}

}  // namespace

ZipIndex ReadZipIndex(const std::filesystem::path& archive, std::uint64_t mostEntries) {
  Reader file(archive);
  const Directory directory = FindDirectory(file);
  ZipIndex index{.entries = directory.entries, .directoryAt = directory.start};
  // Returned with `files` empty and the sums at 0, so the caller must compare `entries` with its
  // limit before it relies on the rest.
  if (index.entries > mostEntries) return index;

  std::uint64_t at = directory.start;
  for (std::uint64_t entry = 0; entry < index.entries; ++entry) {
    const std::string header = file.Read(at, kEntrySize);
    if (!header.starts_with(kEntrySignature)) Broken();
    const std::uint64_t nameSize = Number(header, 28, 2);
    const std::uint64_t extraSize = Number(header, 30, 2);
    const std::string name = file.Read(at + kEntrySize, nameSize);
    const std::string extra = file.Read(at + kEntrySize + nameSize, extraSize);
    at += kEntrySize + nameSize + extraSize + Number(header, 32, 2);

    ZipEntry& facts = index.files.emplace_back(
        ZipEntry{.name = name,
                 .method = static_cast<std::uint16_t>(Number(header, 10, 2)),
                 .crc = static_cast<std::uint32_t>(Number(header, 16, 4)),
                 .packedSize = Number(header, 20, 4),
                 .size = Number(header, 24, 4),
                 .headerAt = Number(header, 42, 4)});
    // Changes the entry in place, so the sums below must come after it, or they would count the
    // marker instead of the size.
    Widen(extra, {&facts.size, &facts.packedSize, &facts.headerAt});
    const std::uint64_t size = facts.size;
    // Stops at the largest value instead of wrapping around, so that huge claimed sizes cannot add
    // up to a small total.
    index.inflatedSize +=
        std::min(size, std::numeric_limits<std::uint64_t>::max() - index.inflatedSize);
    index.longestName = std::max<std::size_t>(index.longestName, name.size());
    // The archive reader takes a backslash for a slash as well.
    const auto isSeparator = [](char letter) { return letter == '/' || letter == '\\'; };
    // Separators at the end add no depth: "a/b/" counts one, as "a/b" does. A name of nothing else
    // gives `npos + 1`, which is 0, and so an empty path.
    const std::string_view path =
        std::string_view(name).substr(0, name.find_last_not_of("/\\") + 1);
    index.deepestName =
        std::max<std::size_t>(index.deepestName, std::ranges::count_if(path, isSeparator));
  }
  // The entries must fill the directory exactly, so a count that leaves some of them out is
  // refused.
  if (at != directory.start + directory.size) Broken();
  return index;
}

void CheckZipEntries(const std::filesystem::path& archive, const ZipIndex& index,
                     const EntryLook& look) {
  // Opens the archive anew, so `index` must come from this same file. The first entry that fails
  // ends the check by its exception.
  Reader file(archive);
  for (const ZipEntry& entry : index.files) CheckEntry(file, entry, index.directoryAt, look);
}

}  // namespace yarl
