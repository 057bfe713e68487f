/*
 * Gathers what the configuration request needs: the build's mode, a lasting identifier, the
 * version check, and the domains and provider list of the packaged settings. parse_app_config
 * fills the per-run fields and must run before they are read; GetConfigs sees to that. The
 * identifier and the last seen version live in the preferences, so they carry over between runs.
 */
#include "plugins/remoteconfig/blx_static_data.h"

#include "engine/application.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/stores.h"
#include "plugins/config/build_config.h"
#include "plugins/remoteconfig/config_values.h"
#include "plugins/utils/packaged_file.h"

namespace yarl {
namespace {

// Changing this key would give existing installations a new identifier.
constexpr std::string_view kUniqueIdKey = "uniqueID";
constexpr std::string_view kVersionKey = "vers_app";

// The returned "error" is what GetConfigs compares the main domain with before it sends anything.
std::string ReadDomain(const Json& ovt, const std::string& name) {
  const Json& domain = Member(ovt, name);
  if (!domain.is_null()) return ConfigValue::AsText(domain);
  Log::Error(name + " не найден");
  return std::string(BLXStaticData::kError);
}

}  // namespace

const std::string& BLXStaticData::version_app() {
  return Application::Current().settings().version;
}

std::string BLXStaticData::GetMod() {
  // Any build type other than exactly "release" counts as a test.
  return ZRConfigsParser::ZRBuildParamsInside::values->build_type == "release" ? "live" : "test";
}

std::string BLXStaticData::GetUniqueID() {
  if (!Preferences::HasKey(kUniqueIdKey)) {
    Preferences::SetString(kUniqueIdKey, Random::Uuid());
    // Saved at once, so that the next run finds the same identifier.
    Preferences::Save();
  }
  return Preferences::GetString(kUniqueIdKey);
}

bool BLXStaticData::UpdateVersionApp() {
  // The first answer is remembered because finding it overwrites the stored version. With "1.2"
  // stored and "1.3" running, a second comparison would find them equal and say false. A first
  // installation, with no stored version, counts as updated.
  std::optional<bool>& updated = *update_version;
  if (updated) return *updated;
  updated =
      !Preferences::HasKey(kVersionKey) || Preferences::GetString(kVersionKey) != version_app();
  if (*updated) {
    Preferences::SetString(kVersionKey, version_app());
    Preferences::Save();
  }
  return *updated;
}

void BLXStaticData::parse_app_config() {
  // A copy, since the parsed document is a temporary that ends with this statement.
  const Json ovt =
      Member(ConfigValue::Parse(ReadPackagedFile("app_config.json", kAppConfig.limits.bytes),
                                "app_config.json", kAppConfig.limits),
             "ovt");
  const Json& options = Member(ovt, "options");
  listProvider->clear();
  for (const Json& option : ConfigValue::AsArray(options)) {
    // An option without a provider adds an empty name, which keeps the list in step with the
    // options' positions.
    listProvider->push_back(ConfigValue::AsText(Member(option, "provider")));
  }
  *options_ovt = WriteJson(options);
  *reserve_ovt_domain = ReadDomain(ovt, "reserve_ovt_domain");
  *main_ovt_domain = ReadDomain(ovt, "main_ovt_domain");
}

std::chrono::milliseconds BLXStaticData::TimeLimit() {
  // Rounding up keeps a tiny positive limit from becoming zero: 0.0004 seconds gives 1 ms, and 10
  // seconds give 10000 ms.
  return std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<float>(*url_timeOut));
}

std::string BLXStaticData::ReadPackagedFile(std::string_view name, std::uint64_t mostBytes) {
  try {
    return PackagedFile::Read(name, mostBytes);
  } catch (const UnfitFile& failure) {
    Log::Error(failure.what());
    return {};
  } catch (const std::system_error& failure) {
    Log::Warning(failure.what());
    return {};
  }
}

}  // namespace yarl
