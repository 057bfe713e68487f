#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace yarl {

/// Throws `std::system_error`, naming the file.
std::string ReadFile(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it, so that the path always holds either the old
/// contents or the new. Throws `std::system_error`, naming the file.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

/// Renames a file to a name beside it that is still free, and returns that. Throws if it cannot.
std::filesystem::path SetAside(const std::filesystem::path& path);

/// An open file of the operating system.
class FileDescriptor {
 public:
  /// Takes the flags of `open`. Throws `std::system_error`.
  FileDescriptor(const std::filesystem::path& path, int flags);
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor();

  int number() const { return number_; }

 private:
  int number_;
};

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
