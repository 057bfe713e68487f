#include "engine/storage/resources.h"

#include <algorithm>
#include <array>
#include <memory>

#include <physfs.h>

#include "engine/application.h"
#include "engine/core/per_run.h"

namespace yarl::Resources {
namespace {

constexpr std::array<std::string_view, 3> kTextExtensions{".txt", ".json", ".bytes"};

/// The data folders, laid over one another.
class SearchPath {
 public:
  SearchPath() {
    if (PHYSFS_init(nullptr) == 0) throw std::runtime_error("cannot open the game's data");
    PHYSFS_permitSymbolicLinks(1);
    for (const auto& folder : Application::Current().settings().dataFolders) {
      PHYSFS_mount(folder.c_str(), nullptr, 1);
    }
  }
  SearchPath(const SearchPath&) = delete;
  SearchPath& operator=(const SearchPath&) = delete;
  ~SearchPath() { PHYSFS_deinit(); }

  std::optional<std::string> Read(const std::string& path) const {
    const std::unique_ptr<PHYSFS_File, decltype(&PHYSFS_close)> file(
        Holds(path) ? PHYSFS_openRead(path.c_str()) : nullptr, &PHYSFS_close);
    if (!file) return std::nullopt;
    std::string bytes;
    std::array<char, 16384> buffer{};
    for (;;) {
      const auto count = PHYSFS_readBytes(file.get(), buffer.data(), buffer.size());
      if (count < 0) return std::nullopt;
      if (count == 0) return bytes;
      bytes.append(buffer.data(), static_cast<std::size_t>(count));
    }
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
};
PerRun<SearchPath> searchPath;

}  // namespace

std::optional<std::string> File(std::string_view path) {
  return searchPath->Read(std::string(path));
}

bool HasFile(std::string_view path) { return searchPath->Holds(std::string(path)); }

std::optional<std::string> Text(std::string_view path) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  for (const std::string_view extension : kTextExtensions) {
    if (auto text = File(std::string(path).append(extension))) {
      if (text->starts_with(kByteOrderMark)) text->erase(0, kByteOrderMark.size());
      return text;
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

}  // namespace yarl::Resources
