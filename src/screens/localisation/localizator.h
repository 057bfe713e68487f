#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/per_run.h"
#include "engine/ports/device.h"
#include "engine/scene/object.h"
#include "screens/localisation/language_parser.h"

namespace yarl {

struct LanguageChangedArgs {
  std::string Language;
};

}  // namespace yarl

namespace yarl::LocalizeSpace {

/// The game's words in the player's language.
class ILocalizator {
 public:
  virtual ~ILocalizator() = default;

  /// Reads the language files and settles on the device's language.
  virtual void Init() = 0;
  virtual bool IsInited() const = 0;

  /// A language that is not listed gives the default one.
  virtual void SetLanguage(SystemLanguage language) = 0;
  virtual void SetLanguage(std::string_view code) = 0;
  virtual const std::string& CurrentLanguage() const = 0;
  virtual const std::vector<std::string>& Languages() const = 0;
  /// Reads the list of languages afresh.
  virtual std::vector<std::string> GetLanguages() = 0;

  /// Keys match without regard to case. An unlisted one gives the empty text.
  virtual std::string GetWord(std::string_view key) = 0;
  virtual bool HasKey(std::string_view key) const = 0;
  virtual const std::vector<std::string>& Keys() const = 0;

  virtual void AddNewWord() = 0;
  virtual void EraseWord() = 0;
};

/// The localiser of the run, which also answers `Words::Get`. It keeps its object across scenes,
/// and a later one of the same name destroys itself.
class Localizator final : public Component, public ILocalizator {
 public:
  static constexpr int kWebParser = 0;
  static constexpr int kCsvParser = 1;

  static inline PerRun<Event<ILocalizator&, const LanguageChangedArgs&>> OnLanguageChanged;

  int ParserIndex = kWebParser;
  /// Takes the store's language in place of the device's.
  bool IsSteam = false;
  std::string DefaultLanguage = "EN";

  /// False when there is none. One that has yet to wake answers all the same.
  static Ref<Localizator> Instance();
  static void ReInit();
  static void AddWord() { Instance()->AddNewWord(); }
  static void DeleteWord() { Instance()->EraseWord(); }

  /// The language that stands in where a row of the table is too short.
  static std::string& DebugLanguage();
  /// Also stores it and switches to it.
  static void SetDebugLanguage(const std::string& lang);

  void Init() override;
  bool IsInited() const override { return isInited_; }
  void SetIsInited(bool isInited) { isInited_ = isInited; }

  void SetLanguage(SystemLanguage language) override;
  void SetLanguage(std::string_view code) override;
  /// Loads the current language again.
  void SetLanguage();
  const std::string& CurrentLanguage() const override;
  /// Loads nothing.
  void SetCurrentLanguage(std::string code) { current_ = std::move(code); }
  const std::vector<std::string>& Languages() const override { return languages_; }
  std::vector<std::string> GetLanguages() override { return Parser().GetLanguages(); }

  /// The listed code for the device's language or, unless `device`, for the one given.
  std::string GetLanguage(bool device, SystemLanguage language) const;
  std::string GetLanguage(std::string_view code) const;
  static std::string GetSteamLanguage() { return {}; }

  std::string GetWord(std::string_view key) override;
  bool HasKey(std::string_view key) const override;
  const std::vector<std::string>& Keys() const override;

  void AddNewWord() override { Parser().AddWord(); }
  void EraseWord() override { Parser().DeleteWord(); }

 private:
  friend class LanguageFileParser;

  void OnCreate() override;
  ILanguageParser& Parser();
  void MakeParser();
  void LoadWords();
  void Announce(std::string code);

  std::unique_ptr<ILanguageParser> LanguageParser_;
  bool isInited_ = false;
  bool initialising_ = false;
  std::string current_;
  std::vector<std::string> languages_;
  std::vector<KeyWord> DefaultWords_;
  std::vector<KeyWord> LocalizedWords_;
  std::vector<std::string> keys_;
  /// `LocalizedWords_` by key in small letters, with their line breaks in place.
  std::unordered_map<std::string, std::string> index_;
};

}  // namespace yarl::LocalizeSpace
