#include "support/zip.h"

#include <zlib.h>

namespace yarl {

std::size_t Crc(const std::string& bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

std::string Bytes(std::size_t number, int count) {
  std::string bytes;
  for (; count > 0; --count, number >>= 8U) bytes += static_cast<char>(number & 255U);
  return bytes;
}

std::string Zip(const StringMap& files) {
  std::string entries;
  std::string directory;
  for (const auto& [name, text] : files) {
    const std::string facts = Bytes(20, 2) + Bytes(0, 8) + Bytes(Crc(text), 4) +
                              Bytes(text.size(), 4) + Bytes(text.size(), 4) + Bytes(name.size(), 4);
    directory += "PK\1\2" + Bytes(20, 2) + facts + Bytes(0, 10) + Bytes(entries.size(), 4) + name;
    entries += "PK\3\4" + facts + name + text;
  }
  return entries + directory + "PK\5\6" + Bytes(0, 4) + Bytes(files.size(), 2) +
         Bytes(files.size(), 2) + Bytes(directory.size(), 4) + Bytes(entries.size(), 4) +
         Bytes(0, 2);
}

}  // namespace yarl
