#include "engine/storage/resources.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <system_error>
#include <tuple>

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

/// A kind of file and the most that one may hold. Each leaves ample room above the largest that
/// ships, and keeps one that the game could never use from being read at all. A text document's
/// limit is the one its reader parses it under, so that what the reader would refuse is refused
/// before a byte of it is read, or inflated.
struct Kind {
  /// The end of its name: "/info.json", or "Languages/" for any text of that folder.
  std::string_view name;
  std::uint64_t mostBytes;
};
constexpr std::uint64_t kMiB = std::uint64_t{1} << 20U;
constexpr std::array kFileKinds{
    Kind{"/package", OverlayLimits::kArchiveBytes},
    // The largest that ships is 7 MB.
    Kind{".png", 64 * kMiB},
};
/// Texts, named without their extension, which may be any of `kTextExtensions`.
constexpr std::array kDocumentKinds{
    Kind{"/info", DocumentLimits::kDescriptor.bytes},
    Kind{"/blx_configs", DocumentLimits::kGameData.bytes},
    Kind{"/reds_missions", DocumentLimits::kGameData.bytes},
    Kind{"/app_config", DocumentLimits::kGameData.bytes},
    Kind{"/zr_builds", DocumentLimits::kGameData.bytes},
    Kind{"/zr_project", DocumentLimits::kGameData.bytes},
    Kind{"/Offers/Mark/MarkData", DocumentLimits::kGameData.bytes},
    Kind{"/default_storage_config", DocumentLimits::kRemoteConfiguration.bytes},
    Kind{"/Languages", DocumentLimits::kLanguageList.bytes},
    Kind{"/Languages/", DocumentLimits::kLanguageFile.bytes},
    Kind{"/localization", DocumentLimits::kLanguageFile.bytes},
    Kind{"/scenes", DocumentLimits::kSceneList.bytes},
};
/// Other texts, sounds and fonts: the largest sound and font that ship take 2 MB.
constexpr std::uint64_t kOtherBytes = 32 * kMiB;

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

  /// Where a file of the data folders lies on disk, be it a file or not; none for one of an
  /// archive, or none at all. Those on disk are read by the game's own reader, which looks before
  /// it opens.
  std::optional<std::filesystem::path> OnDisk(const std::string& path) const {
    const char* source = PHYSFS_getRealDir(path.c_str());
    if (!source) return std::nullopt;
    for (const auto& folder : Application::Current().settings().dataFolders) {
      if (folder.native() == source) return folder / path;
    }
    return std::nullopt;
  }

  /// An entry of an archive, whose size the directory gives before anything is inflated.
  std::shared_ptr<PHYSFS_File> OpenPacked(const std::string& path) const {
    auto file = Open(path);
    if (file && static_cast<std::uint64_t>(PHYSFS_fileLength(file.get())) > MostBytes(path)) {
      throw UnfitFile(fmt::format("{} of the package is larger than {}", path,
                                  SizeText(static_cast<std::size_t>(MostBytes(path)))));
    }
    return file;
  }

  std::optional<std::string> Read(const std::string& path) const {
    if (const auto disk = OnDisk(path)) return ReadDataFile(*disk, MostBytes(path));
    const auto file = OpenPacked(path);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> buffer{};
    while (const std::size_t count = ReadSome(*file, buffer)) bytes.append(buffer.data(), count);
    // A damaged entry of an archive just ends early.
    if (std::ssize(bytes) != PHYSFS_fileLength(file.get())) return std::nullopt;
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
};
PerRun<SearchPath> searchPath;

/// An archive's index, refused past its limits: by its size before it is inflated, then by its
/// lines.
std::optional<std::string> ReadIndex(const std::string& path, const TextLimits& limits) {
  const auto file = searchPath->Open(path);
  if (!file) return std::nullopt;
  CheckSize(static_cast<std::size_t>(std::max<PHYSFS_sint64>(PHYSFS_fileLength(file.get()), 0)),
            limits);
  auto text = searchPath->Read(path);
  if (text) std::ignore = LinesWithin(*text, limits);
  return text;
}

/// The limit of the kind of text document that a path from the root names, if it names one.
std::optional<std::uint64_t> DocumentBytes(const std::filesystem::path& rooted) {
  if (std::ranges::count(kTextExtensions, rooted.extension().native()) == 0) return std::nullopt;
  const std::string stem = (rooted.parent_path() / rooted.stem()).native();
  const std::string folder = rooted.parent_path().native() + '/';
  for (const Kind& kind : kDocumentKinds) {
    if ((kind.name.ends_with('/') ? folder : stem).ends_with(kind.name)) return kind.mostBytes;
  }
  return std::nullopt;
}

/// Refuses, before anything is inflated, an archive whose directory asks for more than it may.
ZipIndex CheckDirectory(const std::filesystem::path& archive) {
  using Limits = OverlayLimits;
  const ZipIndex index = ReadZipIndex(archive, Limits::kEntries);
  if (index.entries > Limits::kEntries) {
    throw std::runtime_error(fmt::format("it has more than {} entries", Limits::kEntries));
  }
  if (index.inflatedSize > Limits::kBytes) throw TooLarge();
  if (index.longestName > Limits::kNameBytes || index.deepestName > Limits::kNameDepth) {
    throw std::runtime_error(
        fmt::format("it names a path longer than {} bytes or deeper than {} folders",
                    Limits::kNameBytes, Limits::kNameDepth));
  }
  // A document past the limit of its kind refuses the package, so that the game starts on the
  // shipped one rather than on none.
  for (const ZipEntry& entry : index.files) {
    const auto most = DocumentBytes('/' + entry.name);
    if (most && entry.size > *most) {
      throw std::runtime_error(fmt::format("its {} goes past its limits: it is larger than {}",
                                           entry.name, SizeText(static_cast<std::size_t>(*most))));
    }
  }
  return index;
}

/// The stream of a file that the game's reader opened.
Stream Streamed(FileDescriptor file, std::uint64_t mostBytes) {
  auto open = std::make_shared<FileDescriptor>(std::move(file));
  auto left = std::make_shared<std::uint64_t>(mostBytes + 1);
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

std::uint64_t MostBytes(std::string_view path) {
  const std::string rooted = '/' + std::string(path);
  for (const Kind& kind : kFileKinds) {
    if (rooted.ends_with(kind.name)) return kind.mostBytes;
  }
  return DocumentBytes(rooted).value_or(kOtherBytes);
}

std::optional<std::string> File(std::string_view path) {
  return Refused<std::optional<std::string>>([&] { return searchPath->Read(std::string(path)); });
}

bool HasFile(std::string_view path) { return searchPath->Holds(std::string(path)); }

Stream Open(std::string_view path) {
  return Refused<Stream>([name = std::string(path)]() -> Stream {
    if (const auto disk = searchPath->OnDisk(name)) {
      auto file = OpenDataFile(*disk, MostBytes(name));
      if (!file) return {};
      return Streamed(*std::move(file), MostBytes(name));
    }
    const auto file = searchPath->OpenPacked(name);
    if (!file) return {};
    return [file](std::span<char> buffer) { return ReadSome(*file, buffer); };
  });
}

std::string ReadLocated(const std::filesystem::path& file) {
  auto bytes = ReadDataFile(file, MostBytes(file.native()));
  if (!bytes) Missing(file);
  return *std::move(bytes);
}

Stream OpenLocated(const std::filesystem::path& file) {
  auto open = OpenDataFile(file, MostBytes(file.native()));
  if (!open) Missing(file);
  return Streamed(*std::move(open), MostBytes(file.native()));
}

std::optional<std::string> Text(std::string_view path) {
  for (const std::string_view extension : kTextExtensions) {
    if (const auto bytes = File(std::string(path).append(extension))) {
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
                                   const TextLimits& indexLimits, const EntryLook& look) {
  // It is looked over apart from the game's files, where it can shadow none of them.
  const std::string quarantine = ".quarantine";
  CheckZipEntries(archive, CheckDirectory(archive), look);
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
  searchPath->Mount(archive, "/");
  return indexFile;
}

}  // namespace yarl::Resources
