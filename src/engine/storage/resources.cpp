#include "engine/storage/resources.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <system_error>
#include <tuple>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <physfs.h>

#include "engine/application.h"
#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/zip_index.h"

namespace yarl::Resources {
namespace {

constexpr std::array<std::string_view, 3> kTextExtensions{".txt", ".json", ".bytes"};

struct Library {
  Library() {
    if (PHYSFS_init(nullptr) == 0) throw std::runtime_error("cannot open the game's data");
  }
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { PHYSFS_deinit(); }
};

std::runtime_error TooLarge() {
  return std::runtime_error(
      fmt::format("it inflates to more than {} MiB", OverlayLimits::kBytes >> 20U));
}

std::size_t ReadSome(PHYSFS_File& file, std::span<char> buffer) {
  return std::max<PHYSFS_sint64>(PHYSFS_readBytes(&file, buffer.data(), buffer.size()), 0);
}

/// As the archive's directory gives it; 0 where the library cannot tell.
std::uint64_t LengthOf(PHYSFS_File& file) {
  return static_cast<std::uint64_t>(std::max<PHYSFS_sint64>(PHYSFS_fileLength(&file), 0));
}

/// The data folders, laid over one another.
class SearchPath {
 public:
  SearchPath() {
    PHYSFS_permitSymbolicLinks(1);
    for (const auto& folder : Application::Current().settings().dataFolders) {
      PHYSFS_mount(folder.c_str(), nullptr, 1);
    }
  }

  /// The file keeps the library open, since a port may hold it past the end of the run.
  std::shared_ptr<PHYSFS_File> Open(const std::string& path) const {
    PHYSFS_File* file = Holds(path) ? PHYSFS_openRead(path.c_str()) : nullptr;
    if (!file) return nullptr;
    return {file, [library = library_](PHYSFS_File* open) { PHYSFS_close(open); }};
  }

  /// The places that hold a file of this path, in the order in which they win.
  std::vector<Origin> Origins(const std::string& path) const {
    std::vector<Origin> found;
    // The library refuses a path that would leave the folders; a folder is found too, and refused
    // by the reader.
    if (PHYSFS_Stat facts{}; PHYSFS_stat(path.c_str(), &facts) == 0) return found;
    if (const char* source = PHYSFS_getRealDir(path.c_str());
        source && std::ranges::count(laidOver_, source) > 0) {
      found.push_back(0);
    }
    const auto& folders = Application::Current().settings().dataFolders;
    for (std::size_t i = 0; i < folders.size(); ++i) {
      std::error_code ignored;
      const auto facts = std::filesystem::status(folders[i] / path, ignored);
      if (exists(facts)) found.push_back(static_cast<Origin>(i + 1));
    }
    return found;
  }

  /// Where a file of a data folder lies on disk, be it a file or not; none for the package, or for
  /// a path that leaves the folders. Those on disk are read by the game's own reader, which looks
  /// before it opens.
  std::optional<std::filesystem::path> OnDisk(const std::string& path, Origin from) const {
    const auto& folders = Application::Current().settings().dataFolders;
    PHYSFS_Stat facts{};
    if (from < 1 || static_cast<std::size_t>(from) > folders.size() ||
        PHYSFS_stat(path.c_str(), &facts) == 0) {
      return std::nullopt;
    }
    return folders[static_cast<std::size_t>(from) - 1] / path;
  }

  /// An entry of the package, whose size the directory gives before anything is inflated.
  std::shared_ptr<PHYSFS_File> OpenPacked(const std::string& path, std::uint64_t mostBytes) const {
    const char* source = PHYSFS_getRealDir(path.c_str());
    if (!source || std::ranges::count(laidOver_, source) == 0) return nullptr;
    auto file = Open(path);
    if (file && static_cast<std::uint64_t>(PHYSFS_fileLength(file.get())) > mostBytes) {
      throw UnfitFile(
          fmt::format("{} of the package is larger than {}", path, SizeText(mostBytes)));
    }
    return file;
  }

  std::optional<std::string> Read(const std::string& path, std::uint64_t mostBytes,
                                  Origin from) const {
    if (from != 0) {
      const auto disk = OnDisk(path, from);
      return disk ? ReadDataFile(*disk, mostBytes) : std::nullopt;
    }
    const auto file = OpenPacked(path, mostBytes);
    if (!file) return std::nullopt;
    return ReadWhole(*file);
  }

  /// Reads an archive's entry to its end.
  static std::optional<std::string> ReadWhole(PHYSFS_File& file) {
    std::string bytes;
    std::array<char, 16384> buffer{};
    while (const std::size_t count = ReadSome(file, buffer)) bytes.append(buffer.data(), count);
    // A damaged entry of an archive just ends early.
    if (std::ssize(bytes) != PHYSFS_fileLength(&file)) return std::nullopt;
    return bytes;
  }

  bool Holds(const std::string& path) const {
    PHYSFS_Stat facts{};
    return PHYSFS_stat(path.c_str(), &facts) != 0 && facts.filetype != PHYSFS_FILETYPE_DIRECTORY;
  }

  std::vector<std::filesystem::path> List(const std::string& folder) const {
    const std::unique_ptr<char*, decltype(&PHYSFS_freeList)> list(
        PHYSFS_enumerateFiles(folder.c_str()), &PHYSFS_freeList);
    std::vector<std::filesystem::path> names;
    for (char** name = list.get(); name && *name; ++name) names.emplace_back(*name);
    return names;
  }

  /// Puts an archive ahead of the rest, with its files under `folder`.
  void Mount(const std::filesystem::path& archive, const std::string& folder) {
    if (PHYSFS_mount(archive.c_str(), folder.c_str(), 0) == 0) {
      throw std::runtime_error("it is not a whole zip archive");
    }
  }
  void Unmount(const std::filesystem::path& archive) { PHYSFS_unmount(archive.c_str()); }
  /// Lays an archive over every data folder, as the origin that wins.
  void LayOver(const std::filesystem::path& archive) {
    Mount(archive, "/");
    laidOver_.push_back(archive.native());
  }

  /// Throws unless all that a folder lists is a plain folder or a readable file within it, and the
  /// files come to no more than the limit in all.
  void Verify(const std::string& top) const {
    std::uint64_t allowance = OverlayLimits::kBytes;
    for (std::vector<std::string> folders{top}; !folders.empty();) {
      const std::string folder = std::move(folders.back());
      folders.pop_back();
      for (const auto& name : List(folder)) {
        const std::string path = folder + '/' + name.native();
        const PHYSFS_FileType type = name.empty() ? PHYSFS_FILETYPE_OTHER : TypeOf(path);
        if (type == PHYSFS_FILETYPE_DIRECTORY) {
          folders.push_back(path);
        } else if (type != PHYSFS_FILETYPE_REGULAR || !OpensWithin(path, allowance)) {
          throw std::runtime_error(fmt::format("its entry \"{}\" is damaged or leads outside it",
                                               path.substr(top.size() + 1)));
        }
      }
    }
  }

 private:
  /// Whether a file can be opened, and takes no more than what is left of the allowance. The
  /// archive's own check has inflated it already.
  bool OpensWithin(const std::string& path, std::uint64_t& allowance) const {
    const auto file = Open(path);
    if (!file) return false;
    const PHYSFS_sint64 claimed = PHYSFS_fileLength(file.get());
    if (claimed < 0) return false;
    if (static_cast<std::uint64_t>(claimed) > allowance) throw TooLarge();
    allowance -= static_cast<std::uint64_t>(claimed);
    return true;
  }

  /// The library refuses to look at "..", at absolute paths and at drive letters.
  static PHYSFS_FileType TypeOf(const std::string& path) {
    PHYSFS_Stat facts{};
    return PHYSFS_stat(path.c_str(), &facts) != 0 ? facts.filetype : PHYSFS_FILETYPE_OTHER;
  }

  std::shared_ptr<Library> library_ = std::make_shared<Library>();
  /// The archives mounted in front of the data folders, as the library names them.
  std::vector<std::string> laidOver_;
};
PerRun<SearchPath> searchPath;

/// An archive's index, refused past its limits: by its size before it is inflated, then by its
/// lines.
std::optional<std::string> ReadIndex(const std::string& path, const TextLimits& limits) {
  const auto file = searchPath->Open(path);
  if (!file) return std::nullopt;
  CheckSize(static_cast<std::size_t>(LengthOf(*file)), limits);
  auto text = SearchPath::ReadWhole(*file);
  if (text) std::ignore = LinesWithin(*text, limits);
  return text;
}

/// Whether an archive's entry is a document of that kind.
bool IsOfKind(const std::filesystem::path& entry, const DocumentKind& kind) {
  if (std::ranges::count(kTextExtensions, entry.extension().native()) == 0) return false;
  if (kind.path.ends_with('/')) return entry.parent_path().native() + '/' == kind.path;
  return (entry.parent_path() / entry.stem()).native() == kind.path;
}

/// Refuses, before anything is inflated, an archive whose directory asks for more than it may, or
/// whose index or any of whose `documents` is larger than its kind's limit.
ZipIndex CheckDirectory(const std::filesystem::path& archive, std::string_view index,
                        const TextLimits& indexLimits, std::span<const DocumentKind> documents) {
  using Limits = OverlayLimits;
  const ZipIndex directory = ReadZipIndex(archive, Limits::kEntries);
  if (directory.entries > Limits::kEntries) {
    throw std::runtime_error(fmt::format("it has more than {} entries", Limits::kEntries));
  }
  if (directory.inflatedSize > Limits::kBytes) throw TooLarge();
  if (directory.longestName > Limits::kNameBytes || directory.deepestName > Limits::kNameDepth) {
    throw std::runtime_error(
        fmt::format("it names a path longer than {} bytes or deeper than {} folders",
                    Limits::kNameBytes, Limits::kNameDepth));
  }
  for (const ZipEntry& entry : directory.files) {
    std::optional<std::size_t> most;
    if (entry.name == index) most = indexLimits.bytes;
    for (const DocumentKind& kind : documents) {
      if (!most && IsOfKind(entry.name, kind)) most = kind.limits.bytes;
    }
    if (most && entry.size > *most) {
      throw PastLimit(fmt::format("its {} goes past its limits: it is larger than {}", entry.name,
                                  SizeText(*most)));
    }
  }
  return directory;
}

/// A data folder's file, opened by the game's reader; none where that folder holds none.
std::optional<FileDescriptor> OpenOnDisk(const std::string& path, std::uint64_t mostBytes,
                                         Origin from) {
  const auto disk = searchPath->OnDisk(path, from);
  return disk ? OpenDataFile(*disk, mostBytes) : std::nullopt;
}

/// The stream of a file that the game's reader opened.
Stream Streamed(FileDescriptor file, std::uint64_t mostBytes) {
  auto open = std::make_shared<FileDescriptor>(std::move(file));
  // One byte past the limit is asked for, to tell a file that grew past it.
  auto left = std::make_shared<std::uint64_t>(mostBytes + (mostBytes < UINT64_MAX ? 1 : 0));
  return [open, left](std::span<char> buffer) -> std::size_t {
    for (;;) {
      const ssize_t count =
          read(open->number(), buffer.data(), std::min<std::uint64_t>(buffer.size(), *left));
      if (count < 0 && errno == EINTR) continue;
      // One that grew past its limit ends there, which its reader takes for a damaged file.
      if (count <= 0 || static_cast<std::uint64_t>(count) >= *left) return 0;
      *left -= static_cast<std::uint64_t>(count);
      return static_cast<std::size_t>(count);
    }
  };
}

/// A file that the game's reader opened, read at its own offset, so that nothing else moves it.
Seekable SeekableOnDisk(FileDescriptor file) {
  struct stat facts {};
  if (fstat(file.number(), &facts) != 0) throw std::system_error(errno, std::generic_category());
  struct Place {
    FileDescriptor file;
    std::uint64_t at = 0;
  };
  const auto size = static_cast<std::uint64_t>(facts.st_size);
  auto place = std::make_shared<Place>(Place{std::move(file)});
  return {
      .read = [place, size](std::span<char> buffer) -> std::size_t {
        for (;;) {
          const ssize_t count = pread(place->file.number(), buffer.data(),
                                      std::min<std::uint64_t>(buffer.size(), size - place->at),
                                      static_cast<off_t>(place->at));
          if (count < 0 && errno == EINTR) continue;
          if (count <= 0) return 0;
          place->at += static_cast<std::uint64_t>(count);
          return static_cast<std::size_t>(count);
        }
      },
      .seek = [place, size](std::uint64_t to) { return to <= size && (place->at = to, true); },
      .size = size,
  };
}

/// What the game's reader refuses, or cannot open, is told and then taken for no file at all: a
/// file that the game needs then ends the start, and any other goes without.
template <class Result>
Result Refused(auto read) {
  try {
    return read();
  } catch (const std::runtime_error& failure) {
    Log::Error(fmt::format("A data file is not read: {}", failure.what()));
    return {};
  }
}

[[noreturn]] void Missing(const std::filesystem::path& file) {
  throw std::system_error(ENOENT, std::generic_category(), "cannot open " + file.string());
}

}  // namespace

std::vector<Origin> Origins(std::string_view path) {
  return searchPath->Origins(std::string(path));
}

std::optional<std::string> File(std::string_view path, std::uint64_t mostBytes) {
  const auto origins = Origins(path);
  if (origins.empty()) return std::nullopt;
  return File(path, mostBytes, origins.front());
}

std::optional<std::string> File(std::string_view path, std::uint64_t mostBytes, Origin from) {
  return Refused<std::optional<std::string>>(
      [&] { return searchPath->Read(std::string(path), mostBytes, from); });
}

bool HasFile(std::string_view path) { return searchPath->Holds(std::string(path)); }

Stream Open(std::string_view path, std::uint64_t mostBytes) {
  const auto origins = Origins(path);
  if (origins.empty()) return {};
  return Open(path, mostBytes, origins.front());
}

Stream Open(std::string_view path, std::uint64_t mostBytes, Origin from) {
  return Refused<Stream>([name = std::string(path), mostBytes, from]() -> Stream {
    if (from != 0) {
      auto file = OpenOnDisk(name, mostBytes, from);
      if (!file) return {};
      return Streamed(*std::move(file), mostBytes);
    }
    const auto file = searchPath->OpenPacked(name, mostBytes);
    if (!file) return {};
    return [file](std::span<char> buffer) { return ReadSome(*file, buffer); };
  });
}

std::optional<Seekable> OpenSeekable(std::string_view path, std::uint64_t mostBytes, Origin from) {
  return Refused<std::optional<Seekable>>([&]() -> std::optional<Seekable> {
    const std::string name(path);
    if (from != 0) {
      auto file = OpenOnDisk(name, mostBytes, from);
      if (!file) return std::nullopt;
      return SeekableOnDisk(*std::move(file));
    }
    const auto file = searchPath->OpenPacked(name, mostBytes);
    if (!file) return std::nullopt;
    return Seekable{
        .read = [file](std::span<char> buffer) { return ReadSome(*file, buffer); },
        .seek = [file](std::uint64_t to) { return PHYSFS_seek(file.get(), to) != 0; },
        .size = LengthOf(*file),
    };
  });
}

std::string ReadLocated(const std::filesystem::path& file, std::uint64_t mostBytes) {
  auto bytes = ReadDataFile(file, mostBytes);
  if (!bytes) Missing(file);
  return *std::move(bytes);
}

Stream OpenLocated(const std::filesystem::path& file, std::uint64_t mostBytes) {
  auto open = OpenDataFile(file, mostBytes);
  if (!open) Missing(file);
  return Streamed(*std::move(open), mostBytes);
}

std::optional<std::string> Text(std::string_view path, const TextLimits& limits) {
  // A text is named without its extension, so the place that wins is the first to hold it under
  // any; a copy that is refused leaves the next, down to the one that ships.
  std::vector<std::pair<Origin, std::string>> copies;
  for (const std::string_view extension : kTextExtensions) {
    std::string file = std::string(path).append(extension);
    for (const Origin origin : Origins(file)) copies.emplace_back(origin, file);
  }
  std::ranges::stable_sort(copies, {}, &std::pair<Origin, std::string>::first);
  for (const auto& [origin, file] : copies) {
    if (const auto bytes = File(file, limits.bytes, origin)) {
      return std::string(WithoutByteOrderMark(*bytes));
    }
  }
  return std::nullopt;
}

std::vector<std::string> TextNames(std::string_view folder) {
  std::vector<std::string> names;
  for (const auto& file : searchPath->List(std::string(folder))) {
    if (std::ranges::count(kTextExtensions, file.extension().native()) > 0) {
      names.push_back(file.stem());
    }
  }
  return names;
}

std::string Locate(std::string_view path) {
  const LaunchSettings& settings = Application::Current().settings();
  if (!settings.assetAddress.empty()) return settings.assetAddress + '/' + std::string(path);
  for (const auto& folder : settings.dataFolders) {
    if (std::error_code ignored; exists(folder / path, ignored)) return folder / path;
  }
  return settings.dataFolders.empty() ? path : settings.dataFolders.front() / path;
}

std::optional<std::string> Overlay(const std::filesystem::path& archive, std::string_view index,
                                   const TextLimits& indexLimits,
                                   std::span<const DocumentKind> documents, const EntryLook& look) {
  // It is looked over apart from the game's files, where it can shadow none of them.
  const std::string quarantine = ".quarantine";
  CheckZipEntries(archive, CheckDirectory(archive, index, indexLimits, documents), look);
  searchPath->Mount(archive, quarantine);
  std::optional<std::string> indexFile;
  try {
    searchPath->Verify(quarantine);
    try {
      indexFile = ReadIndex(fmt::format("{}/{}", quarantine, index), indexLimits);
    } catch (const PastLimit& failure) {
      throw PastLimit(fmt::format("its {} goes past its limits: {}", index, failure.what()));
    }
  } catch (...) {
    searchPath->Unmount(archive);
    throw;
  }
  searchPath->Unmount(archive);
  searchPath->LayOver(archive);
  return indexFile;
}

}  // namespace yarl::Resources
