#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fmt/core.h>

namespace yarl {
namespace {

namespace fs = std::filesystem;

/// Fails for any name that is taken, a link above all, so nothing is ever written through one.
constexpr int kCreateNew = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;

std::system_error Failure(int error, std::string_view action, const fs::path& path) {
  return {error, std::generic_category(), fmt::format("cannot {} {}", action, path.string())};
}

/// Repeats an interrupted system call, and throws if it fails.
auto Checked(std::string_view action, const fs::path& path, auto call) {
  for (;;) {
    if (const auto result = call(); result >= 0) return result;
    if (const int error = errno; error != EINTR) throw Failure(error, action, path);
  }
}

UnfitFile TooLarge(const fs::path& path, std::uint64_t limit) {
  return UnfitFile(fmt::format("{} is larger than {}", path.string(), SizeText(limit)));
}

/// Names what a file is when it is not a plain one.
std::optional<std::string_view> OddKind(mode_t mode) {
  if (S_ISREG(mode)) return std::nullopt;
  if (S_ISLNK(mode)) return "a link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

void CheckFit(const fs::path& path, const struct stat& facts, std::uint64_t limit) {
  if (const auto kind = OddKind(facts.st_mode)) {
    throw UnfitFile(fmt::format("{} is {}, not a plain file", path.string(), *kind));
  }
  if (facts.st_size < 0 || static_cast<std::uint64_t>(facts.st_size) > limit) {
    throw TooLarge(path, limit);
  }
}

/// Reads to the end, and throws as soon as there is more than `limit`: the file may grow.
std::string ReadAll(const FileDescriptor& file, const fs::path& path, std::uint64_t limit) {
  std::string contents;
  std::array<char, 16384> buffer{};
  while (const auto count = Checked(
             "read", path, [&] { return read(file.number(), buffer.data(), buffer.size()); })) {
    if (static_cast<std::uint64_t>(count) > limit - contents.size()) throw TooLarge(path, limit);
    contents.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return contents;
}

FileDescriptor CreateNew(const fs::path& path) {
  try {
    return FileDescriptor(path, kCreateNew);
  } catch (const std::system_error& failure) {
    if (failure.code() != std::errc::file_exists) throw;
  }
  // A leftover of a write cut short, or something planted: the name goes, what it leads to stays.
  Checked("remove", path, [&] { return unlink(path.c_str()); });
  return FileDescriptor(path, kCreateNew);
}

void WriteAndSync(const fs::path& path, std::string_view contents) {
  const FileDescriptor file = CreateNew(path);
  while (!contents.empty()) {
    const auto written = Checked(
        "write", path, [&] { return write(file.number(), contents.data(), contents.size()); });
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  Checked("sync", path, [&] { return fsync(file.number()); });
}

/// Renames without ever replacing what holds the new name, and answers false when it is taken.
bool RenameToFreeName(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  int error = errno;
  if (error == EINVAL) {
    // A file system that cannot promise it. A second name refuses a taken one just the same.
    if (linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), 0) == 0) {
      Checked("set aside", from, [&] { return unlink(from.c_str()); });
      return true;
    }
    error = errno;
  }
  if (error == EEXIST) return false;
  throw Failure(error, "set aside", from);
}

const fs::path& Created(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::system_error(error, "cannot create " + folder.string());
  return folder;
}

/// Looks before it opens, so that a pipe or a device is never opened at all, and looks again at
/// what it opened, should the name change hands in between.
std::optional<FileDescriptor> OpenPlainFile(const fs::path& path, std::uint64_t limit,
                                            bool followLinks) {
  struct stat facts {};
  if ((followLinks ? stat(path.c_str(), &facts) : lstat(path.c_str(), &facts)) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw Failure(errno, "look at", path);
  }
  CheckFit(path, facts, limit);
  FileDescriptor file(path, O_RDONLY | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
  Checked("look at", path, [&] { return fstat(file.number(), &facts); });
  CheckFit(path, facts, limit);
  return file;
}

std::optional<std::string> ReadPlainFile(const fs::path& path, std::uint64_t limit,
                                         bool followLinks) {
  const auto file = OpenPlainFile(path, limit, followLinks);
  if (!file) return std::nullopt;
  return ReadAll(*file, path, limit);
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  return ReadAll(FileDescriptor(path, O_RDONLY), path, std::string().max_size());
}

std::optional<FileDescriptor> OpenOwnFile(const fs::path& path, std::uint64_t limit) {
  return OpenPlainFile(path, limit, false);
}

std::optional<std::string> ReadOwnFile(const fs::path& path, std::uint64_t limit) {
  return ReadPlainFile(path, limit, false);
}

std::optional<FileDescriptor> OpenDataFile(const fs::path& path, std::uint64_t limit) {
  return OpenPlainFile(path, limit, true);
}

std::optional<std::string> ReadDataFile(const fs::path& path, std::uint64_t limit) {
  return ReadPlainFile(path, limit, true);
}

void WriteFileAtomically(const fs::path& path, std::string_view contents) {
  const fs::path temporary = path.string() + ".tmp";
  try {
    WriteAndSync(temporary, contents);
    Checked("replace", path, [&] { return rename(temporary.c_str(), path.c_str()); });
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  // The new name lasts through a power cut only once its folder is synced too.
  fsync(FileDescriptor(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).number());
}

void WriteOwnFile(const fs::path& path, std::string_view contents, std::uint64_t limit) {
  if (contents.size() > limit) {
    throw std::system_error(
        EFBIG, std::generic_category(),
        fmt::format("cannot write {}: it would be larger than {}", path.string(), SizeText(limit)));
  }
  WriteFileAtomically(path, contents);
}

void WriteOwnFile(const fs::path& path, std::string_view contents, std::size_t entries,
                  const TextLimits& limits) {
  if (entries > limits.entries) {
    throw std::system_error(EFBIG, std::generic_category(),
                            fmt::format("cannot write {}: it would hold more than {} values",
                                        path.string(), limits.entries));
  }
  WriteOwnFile(path, contents, limits.bytes);
}

fs::path SetAside(const fs::path& path) {
  for (int number = 1;; ++number) {
    fs::path aside = path.string() + ".unreadable";
    if (number > 1) aside += std::to_string(number);
    if (RenameToFreeName(path, aside)) return aside;
  }
}

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : number_(Checked("open", path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}

FileDescriptor::~FileDescriptor() {
  if (number_ >= 0) close(number_);
}

ProfileLock::ProfileLock(const fs::path& profile)
    : folder_(Created(profile), O_RDONLY | O_DIRECTORY) {
  if (flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another copy of the game is using the profile " + profile.string());
  }
}

}  // namespace yarl
