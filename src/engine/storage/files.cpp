#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include <fmt/core.h>

namespace yarl {
namespace {

namespace fs = std::filesystem;

/// Repeats an interrupted system call, and throws if it fails.
auto Checked(std::string_view action, const fs::path& path, auto call) {
  for (;;) {
    if (const auto result = call(); result >= 0) return result;
    if (const int error = errno; error != EINTR) {
      throw std::system_error(error, std::generic_category(),
                              fmt::format("cannot {} {}", action, path.string()));
    }
  }
}

void WriteAndSync(const fs::path& path, std::string_view contents) {
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  while (!contents.empty()) {
    const auto written = Checked(
        "write", path, [&] { return write(file.number(), contents.data(), contents.size()); });
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  Checked("sync", path, [&] { return fsync(file.number()); });
}

const fs::path& Created(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw std::system_error(error, "cannot create " + folder.string());
  return folder;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  const FileDescriptor file(path, O_RDONLY);
  std::string contents;
  std::array<char, 16384> buffer{};
  while (const auto count = Checked(
             "read", path, [&] { return read(file.number(), buffer.data(), buffer.size()); })) {
    contents.append(buffer.data(), static_cast<std::size_t>(count));
  }
  return contents;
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

fs::path SetAside(const fs::path& path) {
  fs::path aside = path.string() + ".unreadable";
  for (int number = 2; fs::exists(aside); ++number) {
    aside = fmt::format("{}.unreadable{}", path.string(), number);
  }
  fs::rename(path, aside);
  return aside;
}

FileDescriptor::FileDescriptor(const fs::path& path, int flags)
    : number_(Checked("open", path, [&] { return open(path.c_str(), flags | O_CLOEXEC, 0666); })) {}

FileDescriptor::~FileDescriptor() { close(number_); }

ProfileLock::ProfileLock(const fs::path& profile)
    : folder_(Created(profile), O_RDONLY | O_DIRECTORY) {
  if (flock(folder_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("another copy of the game is using the profile " + profile.string());
  }
}

}  // namespace yarl
