/*
 * Shows a word in the object's text element, with the font and size chosen for the current
 * language. `Init` finds the element, matches the switches to the localiser's languages and
 * remembers the opening font and size. `LocalizeWord` then runs at the start, at each later
 * enabling and at each change of language heard while enabled. Switches, fonts and sizes are all
 * read by the index of the current language in `Languages`.
 */
#include "screens/localisation/ui_localize.h"

#include <functional>
#include <unordered_set>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "screens/localisation/localizator.h"

namespace yarl::LocalizeSpace {
namespace {

using Capitalization = UILocalize::Capitalization;

const std::vector<std::string>& Languages() { return Localizator::Instance()->Languages(); }

std::unordered_set<std::string> LowerCase(const auto& names, auto project) {
  std::unordered_set<std::string> lower;
  for (const auto& name : names) lower.insert(ToLower(std::invoke(project, name)));
  return lower;
}

/// Adds the languages that a short list lacks, or drops from a long one those that are unknown.
void MatchToLanguages(std::vector<LangBool>& switches) {
  const auto& languages = Languages();
  // Only the lengths are compared, so a list of the right length is left as it is. Entries that
  // stay keep their order.
  if (switches.size() > languages.size()) {
    const auto known = LowerCase(languages, std::identity());
    std::erase_if(switches,
                  [&](const LangBool& entry) { return !known.contains(ToLower(entry.Language)); });
  } else if (switches.size() < languages.size()) {
    auto present = LowerCase(switches, &LangBool::Language);
    for (const std::string& code : languages) {
      // `insert` both asks and records, so a code that the languages list twice is added once.
      // With EN, RU and DE listed, the switches EN and RU gain DE at the end, turned off.
      if (present.insert(ToLower(code)).second) switches.push_back({code, false});
    }
  }
}

// 0, the place of the first language, also stands for a localiser that is not ready and for a
// current language that is not listed.
std::size_t CurrentLanguageIndex() {
  const auto localizator = Localizator::Instance();
  if (!localizator->IsInited()) {
    Log::Error("Localizator is NOT ready!");
    return 0;
  }
  const auto& languages = Languages();
  const auto found = std::ranges::find(languages, localizator->CurrentLanguage());
  return found == languages.end() ? 0 : static_cast<std::size_t>(found - languages.begin());
}

template <class T>
std::vector<T>& OnePerLanguage(std::vector<T>& values) {
  // Only an empty list is sized. One that is too short stays so, and `Choose` checks the range.
  if (values.empty()) values.resize(Languages().size());
  return values;
}

template <class T>
T Choose(const std::vector<LangBool>& switches, const std::vector<T>& values, std::size_t language,
         const T& usual) {
  // With the second switch alone turned on and the sizes 0 and 30, language 1 gives 30 and
  // language 0 the usual size. A missing switch or value also gives the usual one.
  const bool own = language < switches.size() && switches[language].Use && language < values.size();
  return own ? values[language] : usual;
}

/// Small letters, but for the first of the text or, if `everyWord`, of each word.
std::string WithCapitals(std::string_view text, bool everyWord) {
  std::string result;
  bool capital = true;
  // Goes by code points, not bytes, so that a letter of several bytes is changed whole.
  for (const char32_t point : ToCodePoints(ToLower(text))) {
    const std::string small = ToUtf8(std::u32string_view(&point, 1));
    const std::string large = ToUpper(small);
    result += capital ? large : small;
    const bool isApostrophe = point == U'\'' || point == U'’';
    // A character without case, such as a space, starts a new word, but an apostrophe inside a
    // word does not: "don't stop" becomes "Don't Stop". An apostrophe at the front of a word
    // passes the capital on, so "'tis" becomes "'Tis". Without `everyWord` only the very first
    // character counts, even if it is a bracket.
    capital = everyWord && large == small && (capital || !isApostrophe);
  }
  return result;
}

std::string Capitalized(std::string word, Capitalization style) {
  switch (style) {
    case Capitalization::ToUpperCase: return ToUpper(word);
    case Capitalization::ToLowerCase: return ToLower(word);
    case Capitalization::ToTitleCase: return WithCapitals(word, true);
    case Capitalization::ToSentenceCase: return WithCapitals(word, false);
    case Capitalization::None: break;
  }
  return word;
}

}  // namespace

std::vector<std::string>& UILocalize::LangFont() { return OnePerLanguage(langFont_); }
std::vector<int>& UILocalize::LangSize() { return OnePerLanguage(langSize_); }

void UILocalize::Init() {
  // A localiser later in the scene has yet to read its list of languages.
  if (const auto localizator = Localizator::Instance(); !localizator->IsInited())
    localizator->Init();
  // Must follow the localiser's `Init`: against an empty list of languages every switch would
  // count as unknown and be dropped.
  MatchToLanguages(checkFont);
  MatchToLanguages(checkSize);
  TextCanvas_ = object().TryGet<Text>();
  TextNoCanvas_ = TextCanvas_ ? nullptr : object().TryGet<TextMesh>();
  if (!isEnabled()) {
    Log::Warning(fmt::format("There is no TEXT element on object '{}'", object().name));
  }
  // Read before the first `Restyle` overwrites the style. Running `Init` again later would take
  // the font and size of some language for the defaults.
  DefaultFont_ = GetFont();
  DefaultSize_ = GetFontSize();
}

void UILocalize::LocalizeWord() {
  const auto localizator = Localizator::Instance();
  TextStyle* style = Style();
  // Without keys the element keeps its text, and `front` below would have nothing to give.
  if (!style || localizator->Keys().empty()) return;
  // The replacement is kept, so later changes of language show the first key as well.
  if (!localizator->HasKey(Key)) Key = localizator->Keys().front();
  LocalizedString = Capitalized(localizator->GetWord(Key), Capitalize);
  if (!LocalizeToString) (TextCanvas_ ? TextCanvas_->text : TextNoCanvas_->text) = LocalizedString;
  Restyle(*style);
}

void UILocalize::HandleLanguageChanged() { LocalizeWord(); }

std::string UILocalize::GetFont() const { return Style() ? Style()->font : ""; }
int UILocalize::GetFontSize() const { return Style() ? Style()->size : -1; }

void UILocalize::OnEnable() {
  WhileEnabled(Localizator::OnLanguageChanged->Subscribe(
      [this](ILocalizator&, const LanguageChangedArgs&) { HandleLanguageChanged(); }));
  // The first enabling leaves the word to `OnStart`. Later ones catch up with a language that
  // changed while this was disabled.
  if (!IsUsedStart_) LocalizeWord();
}

void UILocalize::OnStart() {
  IsUsedStart_ = true;
  LocalizeWord();
}

TextStyle* UILocalize::Style() const {
  if (TextCanvas_) return &TextCanvas_->style;
  return TextNoCanvas_ ? &TextNoCanvas_->style : nullptr;
}

void UILocalize::Restyle(TextStyle& style) {
  const std::size_t language = CurrentLanguageIndex();
  style.font = Choose(checkFont, LangFont(), language, DefaultFont_);
  style.size = Choose(checkSize, LangSize(), language, DefaultSize_);
}

}  // namespace yarl::LocalizeSpace
