#include "platform/desktop/desktop_device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <unistd.h>

#include <memory>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace yarl {
namespace {

/// It becomes part of an address, so nothing else may pass for one.
bool IsIdentifier(std::string_view text) {
  constexpr std::size_t kLength = 36;
  return text.size() == kLength &&
         text.find_first_not_of("0123456789abcdef-") == std::string_view::npos;
}

constexpr std::size_t kSizeLimit = 4096;  // An identifier and a line end, and room for padding.

/// What the file holds, if it is an identifier. Whatever else holds its name is set aside.
std::optional<std::string> StoredIdentifier(const std::filesystem::path& file) {
  std::string reason = "it holds none";
  try {
    const auto stored = ReadOwnFile(file, kSizeLimit);
    if (!stored) return std::nullopt;
    if (std::string found(Trim(*stored)); IsIdentifier(found)) return found;
  } catch (const UnfitFile& unfit) {
    reason = unfit.what();
  }
  Log::Warning(fmt::format("No identifier in {} ({})", SetAside(file).string(), reason));
  return std::nullopt;
}

std::string InstallationIdentifier(const std::filesystem::path& profile) {
  const auto file = profile / "device_id.txt";
  std::string fresh = Random::Uuid();
  try {
    if (auto stored = StoredIdentifier(file)) return *stored;
    WriteOwnFile(file, fresh + '\n', kSizeLimit);
  } catch (const std::system_error& failure) {
    Log::Warning(fmt::format("The device identifier will not last: {}", failure.what()));
  }
  return fresh;
}

int MemoryMegabytes() {
  return static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

bool LeadsOut(const ifaddrs& link) {
  const int family = link.ifa_addr ? link.ifa_addr->sa_family : AF_UNSPEC;
  return (family == AF_INET || family == AF_INET6) &&
         (link.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

bool HasNetwork() {
  ifaddrs* first = nullptr;
  // Where the system will not tell, the request itself will.
  if (getifaddrs(&first) != 0) return true;
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    if (LeadsOut(*link)) return true;
  }
  return false;
}

}  // namespace

DesktopDevice::DesktopDevice(const Options& options) {
  language = options.language;
  uniqueIdentifier = InstallationIdentifier(options.profile);
  memoryMegabytes = MemoryMegabytes();
}

Reachability DesktopDevice::InternetReachability() const {
  return HasNetwork() ? Reachability::localNetwork : Reachability::none;
}

}  // namespace yarl
