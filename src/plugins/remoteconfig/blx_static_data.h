#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/core/text_limits.h"

namespace yarl {

/// What a request for the remote configuration is made from.
class BLXStaticData {
 public:
  /// The packaged settings of the ad network: 7 values ship.
  static constexpr DocumentKind kAppConfig{
      .path = "app_config", .limits = {.bytes = std::size_t{1} << 20U, .entries = 65'536}};
  /// Stands for a missing domain, and for the reply to a failed request.
  static constexpr std::string_view kError = "error";
  static constexpr std::string_view url_ovt = "/api/v1/get-config";

  /// Seconds allowed for a request.
  static inline PerRun<float> url_timeOut{10.f};
  static inline PerRun<bool> one_call;
  static inline PerRun<std::vector<std::string>> listProvider;
  static inline PerRun<std::string> options_ovt;
  static inline PerRun<std::string> main_ovt_domain;
  static inline PerRun<std::string> reserve_ovt_domain;

  static const std::string& version_app();
  static std::string GetMod();
  static std::string GetUniqueID();
  /// Whether this run is the first of its version. The answer holds for the whole run.
  static bool UpdateVersionApp();
  static void parse_app_config();

  static std::chrono::milliseconds TimeLimit();
  /// A file of the asset folder; empty when it is missing or takes too long.
  static std::string ReadPackagedFile(std::string_view name, std::uint64_t mostBytes);

 private:
  static inline PerRun<std::optional<bool>> update_version;
};

}  // namespace yarl
