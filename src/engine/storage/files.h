#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/text_limits.h"

namespace yarl {

/// An open file of the operating system.
class FileDescriptor {
 public:
  /// Takes the flags of `open`. Throws `std::system_error`.
  FileDescriptor(const std::filesystem::path& path, int flags);
  FileDescriptor(FileDescriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  ~FileDescriptor();

  int number() const { return number_; }

 private:
  int number_;
};

/// Throws `std::system_error`, naming the file.
std::string ReadFile(const std::filesystem::path& path);

/// What holds the name of a file that the game keeps, when it is a link, a folder, a pipe, a device
/// or a file too large to be one of ours.
class UnfitFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Opens a file that the game keeps, for reading: nothing when there is none. It is never reached
/// through a link, and a pipe or a device is never opened, so that a planted one can neither hang
/// the game nor feed it without end. Throws `UnfitFile` for anything but a plain file of at most
/// `limit` bytes, and `std::system_error` when it cannot be opened.
std::optional<FileDescriptor> OpenOwnFile(const std::filesystem::path& path, std::uint64_t limit);
/// Reads what `OpenOwnFile` opens, and throws as it does, or when the file grows past the limit.
std::optional<std::string> ReadOwnFile(const std::filesystem::path& path, std::uint64_t limit);

/// Opens a file that ships with the game as `OpenOwnFile` does, but through a link, since a data
/// folder may be put together from links and nothing in it is ever written or set aside. What is
/// opened still has to be a plain file within the limit.
std::optional<FileDescriptor> OpenDataFile(const std::filesystem::path& path, std::uint64_t limit);
std::optional<std::string> ReadDataFile(const std::filesystem::path& path, std::uint64_t limit);

/// Writes a temporary file, syncs it and renames it, so that the path always holds either the old
/// contents or the new. The temporary file is always made anew: whatever holds its name, a leftover
/// or a link, loses the name and is not followed. Throws `std::system_error`, naming the file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// Writes a file that the game keeps as `WriteFileAtomically` does, but only what `ReadOwnFile`
/// will take back under the same limit. Contents past it fail as a full disk would, with
/// `std::system_error`, and leave the old file as it was.
void WriteOwnFile(const std::filesystem::path& path, std::string_view contents,
                  std::uint64_t limit);
/// The same for a document whose reader also counts its values or lines: `entries` of them are
/// written only within the limits' count.
void WriteOwnFile(const std::filesystem::path& path, std::string_view contents, std::size_t entries,
                  const TextLimits& limits);

/// Renames a file, or whatever holds its name, to a name beside it that is still free, and returns
/// that. A link is moved, not followed, and nothing set aside before is replaced. Throws if it
/// cannot.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// Keeps other copies of the game out of a profile, creating the folder if need be. The system
/// releases the lock however the process ends.
class ProfileLock {
 public:
  /// Throws when another copy holds the profile.
  explicit ProfileLock(const std::filesystem::path& profile);

 private:
  FileDescriptor folder_;
};

}  // namespace yarl
