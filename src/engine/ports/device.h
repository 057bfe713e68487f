#pragma once

#include <string>

namespace yarl {

enum class SystemLanguage {
  Unknown,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Danish,
  English,
  Faroese,
  French,
  German,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Russian,
  Spanish,
  Turkish,
};

enum class PlatformKind { Linux, Windows, Mac, Android, IPhone, TvOS, WindowsStore };
enum class Reachability { none, carrierData, localNetwork };

/// Facts about the machine, and the few things that the game asks it to do. This base is a plain
/// device that does none of them.
class Device {
 public:
  virtual ~Device() = default;

  SystemLanguage language = SystemLanguage::English;
  PlatformKind platform = PlatformKind::Linux;
  /// Random for each installation, since it leaves the machine.
  std::string uniqueIdentifier = "unknown-device";
  int memoryMegabytes = 4096;

  virtual Reachability InternetReachability() const { return Reachability::localNetwork; }
  virtual void OpenUrl(const std::string& /*url*/) {}
  virtual void KeepScreenAwake() {}
};

}  // namespace yarl
