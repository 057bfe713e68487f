/*
 * Finds the system language for a locale text by looking up the whole locale first, then its
 * language part alone.
 */
#include "platform/desktop/languages.h"

#include <algorithm>
#include <utility>

#include "engine/core/strings.h"

namespace yarl {
namespace {

using enum SystemLanguage;

// Codes stand in lower case with an underscore, as ParseLanguage compares them. A region needs an
// entry only where it changes the result.
constexpr std::pair<std::string_view, SystemLanguage> kLanguages[] = {
    {"da", Danish},
    {"de", German},
    {"en", English},
    {"es", Spanish},
    {"fo", Faroese},
    {"fr", French},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"nb", Norwegian},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ru", Russian},
    {"tr", Turkish},
    {"zh", Chinese},
    {"zh_cn", ChineseSimplified},
    {"zh_sg", ChineseSimplified},
    {"zh_hk", ChineseTraditional},
    {"zh_tw", ChineseTraditional},
};

std::optional<SystemLanguage> Listed(std::string_view code) {
  for (const auto& [listed, language] : kLanguages) {
    if (listed == code) return language;
  }
  return std::nullopt;
}

}  // namespace

std::optional<SystemLanguage> ParseLanguage(std::string_view code) {
  // "ru_RU.UTF-8" becomes "ru_ru", whose language is "ru".
  const std::string locale =
      ReplaceAll(ToLower(code.substr(0, code.find_first_of(".@"))), "-", "_");
  const std::string language = locale.substr(0, locale.find('_'));
  const bool letters = std::ranges::all_of(language, [](char c) { return c >= 'a' && c <= 'z'; });
  // The length check also refuses an empty text, which passes the test for letters.
  if (!letters || language.size() < 2 || language.size() > 3) return std::nullopt;
  // "zh-TW" is listed itself, "pt-BR" falls back to "pt".
  return Listed(locale).value_or(Listed(language).value_or(Unknown));
}

}  // namespace yarl
