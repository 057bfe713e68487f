/*
 * Works out the starting options from environment variables and the build's settings; an unset
 * variable counts as an empty one.
 */
#include "platform/desktop/options.h"

#include <cstdlib>

#include "platform/desktop/build_settings.h"
#include "platform/desktop/languages.h"

namespace yarl {
namespace {

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

/// Empty when the user has no home.
std::filesystem::path DefaultProfile() {
  const std::filesystem::path dataHome = Environment("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over as if it were unset.
  if (dataHome.is_absolute()) return dataHome / "yarlstead";
  const std::filesystem::path home = Environment("HOME");
  return home.empty() ? home : home / ".local/share/yarlstead";
}

SystemLanguage LocaleLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const auto locale = Environment(name); !locale.empty()) {
      // The first variable that is not empty decides, so an LC_ALL that cannot be parsed gives
      // English even when LANG names a known language.
      return ParseLanguage(locale).value_or(SystemLanguage::English);
    }
  }
  return SystemLanguage::English;
}

}  // namespace

Options Options::Defaults() {
  return {.profile = DefaultProfile(),
          .language = LocaleLanguage(),
          .leaderboardUrl = BuildSettings::kLeaderboardUrl};
}

}  // namespace yarl
