/*
 * Loads the words of the default and the current language, answers look-ups by key and tells
 * listeners when the language changes. `Init` makes the parser, loads the list of languages, picks
 * a code and loads the words; a switch of language repeats only `LoadWords` and `Announce`.
 * `Parser`, `GetWord` and `SetLanguage` with a code run `Init` on demand, so a caller need not
 * wait for `OnCreate`. `keys_` and `index_` are rebuilt from `LocalizedWords_` at each load.
 */
#include "screens/localisation/localizator.h"

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stores.h"
#include "engine/system/language_code.h"
#include "engine/system/screen.h"
#include "screens/widgets/undestroyable_light.h"
#include "settlement/balance/words.h"

namespace yarl::LocalizeSpace {
namespace {

constexpr std::string_view kDebugLanguageKey = "debugLanguageS";

PerRun<KeptByName> Undestoyable;
PerRun<Ref<Localizator>> instance;
PerRun<std::string> debugLanguage;

}  // namespace

Ref<Localizator> Localizator::Instance() { return Scenes::Remembered(*instance); }

void Localizator::ReInit() {
  Log::Info("ReInit Dictionary");
  Instance()->Init();
}

std::string& Localizator::DebugLanguage() {
  if (debugLanguage->empty()) *debugLanguage = Preferences::GetString(kDebugLanguageKey, "EN");
  return *debugLanguage;
}

// The debug language is set before `SetLanguage`, since the load that this starts may need it for
// rows that are too short.
void Localizator::SetDebugLanguage(const std::string& lang) {
  *debugLanguage = lang;
  Preferences::SetString(kDebugLanguageKey, lang);
  Preferences::Save();
  Instance()->SetLanguage(lang);
  Instance()->Announce(lang);
}

void Localizator::Init() {
  MakeParser();
  LanguageParser_->LoadLanguages();
  current_ = IsSteam ? GetSteamLanguage() : GetLanguage(true, SystemLanguage::Unknown);
  LoadWords();
  // Set before `Announce`, because a listener such as `UILocalize` asks `IsInited` while it picks
  // its font, and would otherwise fall back to the first language.
  isInited_ = true;
  initialising_ = true;
  Announce(current_);
  initialising_ = false;
}

void Localizator::SetLanguage(SystemLanguage language) { SetLanguage(LanguageCode(language)); }

void Localizator::SetLanguage(std::string_view code) {
  if (!LanguageParser_) Init();
  current_ = GetLanguage(code);
  SetLanguage();
}

void Localizator::SetLanguage() {
  LoadWords();
  Announce(current_);
}

const std::string& Localizator::CurrentLanguage() const {
  if (current_.empty()) Log::Warning("current language is empty!");
  return current_;
}

std::string Localizator::GetLanguage(bool device, SystemLanguage language) const {
  return GetLanguage(LanguageCode(device ? ThisDevice().language : language));
}

std::string Localizator::GetLanguage(std::string_view code) const {
  // The match is exact, case included: with "RU" listed, "ru" gives `DefaultLanguage`.
  return std::ranges::count(languages_, code) > 0 ? std::string(code) : DefaultLanguage;
}

std::string Localizator::GetWord(std::string_view key) {
  // A listener that asks for a word must not start a failed initialisation over.
  if (LocalizedWords_.empty() && !initialising_) Init();
  if (const auto found = index_.find(ToLower(key)); found != index_.end()) return found->second;
  Log::Warning("Wrong Key!");
  return {};
}

bool Localizator::HasKey(std::string_view key) const {
  return !Keys().empty() && index_.contains(ToLower(key));
}

const std::vector<std::string>& Localizator::Keys() const {
  if (keys_.empty()) Log::Warning("No Keys yet!");
  return keys_;
}

void Localizator::OnCreate() {
  if (!Undestoyable->Admit(object())) return;
  *instance = *this;
  // Looks the instance up at each call instead of holding `this`, so `Words` follows whichever
  // localiser `Instance` gives.
  Words::SetSource([](std::string_view key) { return Instance()->GetWord(key); });
  if (!isInited_) Init();
  Log::Info(fmt::format(
      "Localizator v.0.6.5 - Inited OK \nDefault language is {} / Current language is {}",
      DefaultLanguage, CurrentLanguage()));
}

ILanguageParser& Localizator::Parser() {
  if (!LanguageParser_) Init();
  return *LanguageParser_;
}

void Localizator::MakeParser() {
  if (ParserIndex == kWebParser) LanguageParser_ = std::make_unique<WebLanguageParser>(*this);
  if (ParserIndex == kCsvParser) LanguageParser_ = std::make_unique<CsvParser>(*this);
  if (!LanguageParser_) {
    throw std::logic_error(fmt::format("There is no language parser number {}", ParserIndex));
  }
}

void Localizator::LoadWords() {
  // `Parser` runs `Init` if there is no parser yet. Within `Init` itself `MakeParser` has already
  // run, so this does not loop.
  Parser().LoadLocalization(DefaultLanguage, true);
  Parser().LoadLocalization(CurrentLanguage(), false);
  keys_.clear();
  index_.clear();
  for (const KeyWord& entry : LocalizedWords_) {
    keys_.push_back(entry.Key);
    // The first of several keys that differ only in case wins: rows "Yes" and "YES" leave two
    // entries in `keys_` but one word, that of "Yes".
    index_.try_emplace(ToLower(entry.Key), ReplaceAll(entry.Word, "\\n", "\n"));
  }
  if (keys_.empty()) Log::Warning("0");
}

// Taken by value, so a listener that switches the language does not alter the code that the others
// read.
void Localizator::Announce(std::string code) {
  OnLanguageChanged->Raise(*this, LanguageChangedArgs{std::move(code)});
}

}  // namespace yarl::LocalizeSpace
