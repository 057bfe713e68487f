#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/text_limits.h"

namespace yarl::LocalizeSpace {

/// The codes of the languages, one to a line: three ship, in 9 bytes.
inline constexpr DocumentKind kLanguageList{
    .path = "Languages", .limits = {.bytes = std::size_t{16} << 10U, .entries = 1'024}};
/// A language's words, one entry to a line: 187 lines of 17 KB at most ship, and a language with
/// the game's words many times over still fits.
inline constexpr DocumentKind kLanguageWords{
    .path = "Languages/", .limits = {.bytes = std::size_t{1} << 20U, .entries = 65'536}};
/// The table of every language's words, read as a language's words are.
inline constexpr DocumentKind kWordTable{.path = "localization", .limits = kLanguageWords.limits};

class Localizator;

struct KeyWord {
  std::string Key;
  std::string Word;

  std::string ToString() const { return "Key = " + Key + " / Word = " + Word; }
};

/// Fills a localiser from the packaged language files. These are read-only, so the operations for
/// editing them do nothing.
class ILanguageParser {
 public:
  explicit ILanguageParser(Localizator& target) : localizator(&target) {}
  virtual ~ILanguageParser() = default;

  Localizator* localizator;
  std::string NewKey;
  std::string OldKey;
  std::vector<std::string> NewWords;

  virtual std::vector<std::string> GetLanguages() = 0;
  virtual void LoadLanguages() = 0;
  /// After a load that failed, the parser refuses every other.
  virtual void LoadLocalization(const std::string& lang, bool isDefault) = 0;

  virtual void AddWord() {}
  virtual void SaveWord() {}
  virtual void DeleteWord() {}
  virtual void SaveDeleted() {}
  static bool CreateLanguageFile() { return false; }
  static bool CreateLanguagesListFile() { return false; }
};

/// What both file formats share: one load at a time, and one entry to a key.
class LanguageFileParser : public ILanguageParser {
 public:
  using ILanguageParser::ILanguageParser;

  void LoadLanguages() final;
  void LoadLocalization(const std::string& lang, bool isDefault) final;

 protected:
  /// Replaces `words`. On failure it logs why, and leaves them as far as they were filled.
  virtual bool Read(const std::string& lang, bool isDefault, std::vector<KeyWord>& words) = 0;
  /// Sees to a translation that has just been read.
  virtual void Complete(std::vector<KeyWord>& /*words*/, const std::vector<KeyWord>& /*defaults*/) {
  }

 private:
  bool isLocalizing_ = false;
};

/// Reads one file to a language, with lines such as `start: 'Start game'`.
class WebLanguageParser final : public LanguageFileParser {
 public:
  static constexpr std::string_view ParserName = "LocalizeSpace.WebLanguageParser";

  using LanguageFileParser::LanguageFileParser;
  using LanguageFileParser::SaveWord;

  std::vector<std::string> GetLanguages() override;
  static void SaveWord(std::string_view /*key*/, const std::vector<std::string>& /*words*/) {}

 private:
  bool Read(const std::string& lang, bool isDefault, std::vector<KeyWord>& words) override;
  void Complete(std::vector<KeyWord>& words, const std::vector<KeyWord>& defaults) override;
};

/// Reads one tab-separated table, with a row to a key and a column to a language.
class CsvParser final : public LanguageFileParser {
 public:
  static constexpr std::string_view ParserName = "LocalizeSpace.CsvParser";

  using LanguageFileParser::LanguageFileParser;

  std::vector<std::string> GetLanguages() override;

 private:
  bool Read(const std::string& lang, bool isDefault, std::vector<KeyWord>& words) override;
};

}  // namespace yarl::LocalizeSpace
