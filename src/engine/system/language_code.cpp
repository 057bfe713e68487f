/*
 * Maps the device's language to a two-letter code, with one code for all variants of Chinese.
 */
#include "engine/system/language_code.h"

namespace yarl {

std::string_view LanguageCode(SystemLanguage language) {
  using enum SystemLanguage;
  // Without a default, compilers can warn of a language left out. A value that is no enumerator
  // reaches the last return.
  switch (language) {
    case Chinese:
    case ChineseSimplified:
    case ChineseTraditional: return "ZH";
    case Danish: return "DA";
    case English: return "EN";
    case Faroese: return "FO";
    case French: return "FR";
    case German: return "DE";
    case Italian: return "IT";
    case Japanese: return "JA";
    case Korean: return "KO";
    case Norwegian: return "NB";
    case Polish: return "PL";
    case Portuguese: return "PT";
    case Russian: return "RU";
    case Spanish: return "ES";
    case Turkish: return "TR";
    case Unknown: break;
  }
  return "XX";
}

}  // namespace yarl
