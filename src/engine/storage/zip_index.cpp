#include "engine/storage/zip_index.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace yarl {
namespace {

constexpr std::string_view kEndSignature{"PK\5\6"};
constexpr std::string_view kEnd64Signature{"PK\6\6"};
constexpr std::string_view kLocatorSignature{"PK\6\7"};
constexpr std::string_view kEntrySignature{"PK\1\2"};
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kLocatorSize = 20;
constexpr std::size_t kEnd64Size = 56;
constexpr std::size_t kEntrySize = 46;
/// A 32-bit field that says its value is in the 64-bit extra field instead.
constexpr std::uint64_t kIn64 = 0xFFFFFFFF;
constexpr std::uint16_t kZip64Extra = 1;

[[noreturn]] void Broken() { throw std::runtime_error("it is not a whole zip archive"); }

/// Little-endian, as every number of the format is.
std::uint64_t Number(std::string_view bytes, std::size_t at, std::size_t count) {
  if (at + count > bytes.size()) Broken();
  std::uint64_t value = 0;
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
    size_ = static_cast<std::uint64_t>(file_.tellg());
  }

  std::uint64_t size() const { return size_; }

  std::string Read(std::uint64_t at, std::uint64_t count) {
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
  const std::uint64_t window =
      std::min<std::uint64_t>(file.size(), kEndSize + std::numeric_limits<std::uint16_t>::max());
  const std::uint64_t tailStart = file.size() - window;
  const std::string tail = file.Read(tailStart, window);
  const std::size_t found = tail.rfind(kEndSignature);
  if (found == tail.npos || found + kEndSize + Number(tail, found + 20, 2) != tail.size()) Broken();
  const std::uint64_t end = tailStart + found;

  Directory directory{0, Number(tail, found + 12, 4), Number(tail, found + 10, 2)};
  std::uint64_t start = Number(tail, found + 16, 4);
  if (Number(tail, found + 8, 2) != directory.entries) Broken();
  std::uint64_t directoryEnd = end;
  if (end >= kLocatorSize) {
    const std::string locator = file.Read(end - kLocatorSize, kLocatorSize);
    if (locator.starts_with(kLocatorSignature)) {
      directoryEnd = Number(locator, 8, 8);
      const std::string record = file.Read(directoryEnd, kEnd64Size);
      if (!record.starts_with(kEnd64Signature) || directoryEnd + kEnd64Size > end - kLocatorSize) {
        Broken();
      }
      directory = {0, Number(record, 40, 8), Number(record, 32, 8)};
      start = Number(record, 48, 8);
    }
  }
  // Nothing may stand before the archive, where readers disagree on how to count offsets.
  if (directory.size > directoryEnd || directoryEnd - directory.size != start) Broken();
  directory.start = start;
  return directory;
}

/// The inflated size, from the 64-bit extra field when the 32-bit one says so.
std::uint64_t InflatedSize(std::string_view header, std::string_view extra) {
  const std::uint64_t size = Number(header, 24, 4);
  if (size != kIn64) return size;
  for (std::size_t at = 0; at + 4 <= extra.size(); at += 4 + Number(extra, at + 2, 2)) {
    if (Number(extra, at, 2) == kZip64Extra) return Number(extra, at + 4, 8);
  }
  Broken();
}

}  // namespace

ZipIndex ReadZipIndex(const std::filesystem::path& archive, std::uint64_t mostEntries) {
  Reader file(archive);
  const Directory directory = FindDirectory(file);
  ZipIndex index{.entries = directory.entries};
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

    const std::uint64_t size = InflatedSize(header, extra);
    index.inflatedSize +=
        std::min(size, std::numeric_limits<std::uint64_t>::max() - index.inflatedSize);
    index.longestName = std::max<std::size_t>(index.longestName, name.size());
    // The archive reader takes a backslash for a slash as well.
    const auto isSeparator = [](char letter) { return letter == '/' || letter == '\\'; };
    const std::string_view path =
        std::string_view(name).substr(0, name.find_last_not_of("/\\") + 1);
    index.deepestName =
        std::max<std::size_t>(index.deepestName, std::ranges::count_if(path, isSeparator));
  }
  if (at != directory.start + directory.size) Broken();
  return index;
}

}  // namespace yarl
