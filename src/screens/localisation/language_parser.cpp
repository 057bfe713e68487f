/*
 * Turns the packaged text files into the lists of keys and words that a localiser holds.
 * `LoadLocalization` chooses the default or the current list, has the format's `Read` refill it,
 * drops repeated keys and lets `Complete` mend a translation. The default language should be
 * loaded before the current one, since `Complete` compares against its words. Each file passes
 * through `LinesOf`, which refuses one past its limits before the old words are cleared.
 */
#include "screens/localisation/language_parser.h"

#include <limits>
#include <optional>
#include <unordered_set>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/storage/resources.h"
#include "screens/localisation/localizator.h"

namespace yarl::LocalizeSpace {
namespace {

using Pieces = std::vector<std::string_view>;

constexpr std::string_view kLanguageListFile = "Languages.txt";
// Larger than any number of cells, so a check against a row's length also catches a missing
// column.
constexpr std::size_t kNoColumn = std::numeric_limits<std::size_t>::max();

// The pieces are views into `text`, which must outlive them.
Pieces NonEmptyPieces(std::string_view text, char separator) {
  Pieces pieces = Split(text, separator);
  std::erase(pieces, std::string_view());
  return pieces;
}

/// Throws `PastLimit` for a text past the limits of its kind.
Pieces Lines(std::string_view text, const TextLimits& limits) {
  Pieces lines = LinesWithin(text, limits);
  std::erase(lines, std::string_view());
  return lines;
}

/// The lines of a file, or nothing, with a logged error, when it goes past its limits.
std::optional<Pieces> LinesOf(std::string_view file, std::string_view text,
                              const TextLimits& limits) {
  try {
    return Lines(text, limits);
  } catch (const PastLimit& failure) {
    Log::Error(fmt::format("{} is refused: {}", file, failure.what()));
    return std::nullopt;
  }
}

// A file with Windows line ends leaves a `\r` on each line split at `\n`, which would otherwise
// become part of a language code.
std::string_view WithoutLineEnd(std::string_view line) {
  while (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// Trims first, so that the quotes stand at the ends, and then takes at most one from each. Spaces
// inside the quotes therefore survive.
std::string Unquoted(std::string_view text) {
  text = Trim(text);
  if (text.starts_with('\'')) text.remove_prefix(1);
  if (text.ends_with('\'')) text.remove_suffix(1);
  return std::string(text);
}

// Splits at colons and joins what follows the first piece again, so a word may contain them:
// `time: 'At 10:30'` gives the key `time` and the word `At 10:30`. Empty pieces are dropped, so
// `start:` alone has one piece and is refused, while `start: ''` gives an empty word.
std::optional<KeyWord> ParseEntry(std::string_view line) {
  const Pieces pieces = NonEmptyPieces(line, ':');
  if (pieces.size() < 2) return std::nullopt;
  std::string word(WithoutLineEnd(pieces[1]));
  for (std::size_t i = 2; i < pieces.size(); ++i) word.append(":").append(pieces[i]);
  return KeyWord{Unquoted(pieces[0]), Unquoted(word)};
}

std::string NoFileMessage(std::string_view lang) {
  return fmt::format("No localization file {}.txt", lang);
}

// Yields the text of `lang`, or else that of `fallback`, without telling the caller which it was.
// When both are the same language, it is not tried twice.
std::optional<std::string> OpenLanguage(const std::string& lang, const std::string& fallback) {
  if (auto text = Resources::Text(std::string(kLanguageWords.path) + lang, kLanguageWords.limits))
    return text;
  Log::Info(NoFileMessage(lang));
  if (lang == fallback) return std::nullopt;
  Log::Info(fmt::format("Load default language {}.txt", fallback));
  return Resources::Text(std::string(kLanguageWords.path) + fallback, kLanguageWords.limits);
}

std::size_t ColumnOf(std::string_view lang, const Pieces& header) {
  const auto found = std::ranges::find_if(
      header, [=](std::string_view cell) { return EqualsIgnoreCase(cell, lang); });
  return found == header.end() ? kNoColumn : static_cast<std::size_t>(found - header.begin());
}

/// The first entry of each key stays.
void RemoveDuplicates(std::vector<KeyWord>& words) {
  std::unordered_set<std::string> seen;
  // Empties the list and refills it in the old order. The set holds copies of the keys, so moving
  // an entry does not disturb it.
  for (KeyWord& entry : std::exchange(words, {})) {
    if (seen.insert(entry.Key).second) {
      words.push_back(std::move(entry));
      continue;
    }
    Log::Warning(fmt::format("Key dublicate! '{0}' / '{0}'", entry.Key));
    Log::Info(fmt::format("Key '{}' was removed!", entry.Key));
  }
}

}  // namespace

void LanguageFileParser::LoadLanguages() { localizator->languages_ = GetLanguages(); }

void LanguageFileParser::LoadLocalization(const std::string& lang, bool isDefault) {
  // A load asked for while another is running is dropped, not queued.
  if (std::exchange(isLocalizing_, true)) return;
  auto& words = isDefault ? localizator->DefaultWords_ : localizator->LocalizedWords_;
  // A fault ends the load, but keeps the words before it and lets the next load run: otherwise a
  // fault in the default language would leave the current one, often the same file, with none.
  if (Read(lang, isDefault, words)) {
    // Duplicates go before `Complete`, which looks at the number of entries first: a repeated key
    // could otherwise make up for a missing one.
    RemoveDuplicates(words);
    if (!isDefault) Complete(words, localizator->DefaultWords_);
  }
  isLocalizing_ = false;
}

std::vector<std::string> WebLanguageParser::GetLanguages() {
  const auto text = Resources::Text(kLanguageList.path, kLanguageList.limits);
  if (!text) {
    Log::Info("No Languages file");
    return {};
  }
  const auto lines = LinesOf(kLanguageListFile, *text, kLanguageList.limits);
  if (!lines) return {};
  std::vector<std::string> codes;
  for (const std::string_view line : *lines) codes.emplace_back(WithoutLineEnd(line));
  return codes;
}

bool WebLanguageParser::Read(const std::string& lang, bool /*isDefault*/,
                             std::vector<KeyWord>& words) {
  const auto text = OpenLanguage(lang, localizator->DefaultLanguage);
  if (!text) {
    Log::Error(NoFileMessage(lang));
    return false;
  }
  const auto lines = LinesOf(fmt::format("Languages/{}.txt", lang), *text, kLanguageWords.limits);
  if (!lines) return false;
  // Cleared only once the file has been opened and split, so a missing or refused one leaves the
  // old words in place.
  words.clear();
  for (const std::string_view raw : *lines) {
    const std::string_view line = WithoutLineEnd(raw);
    auto entry = ParseEntry(line);
    // One line without a key and a word ends the whole read. The number logged is that of the
    // entries read so far, so it starts at 0 and passes over blank lines.
    if (!entry) {
      Log::Error(
          fmt::format("Incorrect file format!\n{} #{} (file: {}.txt)", line, words.size(), lang));
      return false;
    }
    words.push_back(*std::move(entry));
  }
  return true;
}

// Starts only when the counts differ. Against defaults with the keys a, b and c, a translation
// with a and c gets b appended with the word `ERROR!`. Keys that only the translation has are
// kept.
void WebLanguageParser::Complete(std::vector<KeyWord>& words,
                                 const std::vector<KeyWord>& defaults) {
  if (words.size() == defaults.size()) return;
  Log::Warning(fmt::format(
      "Mismatch of entries count:\nDefault language ({}) = {} / Current language ({}) = {}",
      localizator->DefaultLanguage, defaults.size(), localizator->CurrentLanguage(), words.size()));
  std::unordered_set<std::string> present;
  for (const KeyWord& entry : words) present.insert(entry.Key);
  for (const KeyWord& entry : defaults) {
    if (present.insert(entry.Key).second) words.push_back({entry.Key, "ERROR!"});
  }
}

std::vector<std::string> CsvParser::GetLanguages() {
  const auto text = Resources::Text(kLanguageList.path, kLanguageList.limits);
  if (!text) {
    Log::Error("Can't find file Resources/Languages.txt");
    return {};
  }
  const auto lines = LinesOf(kLanguageListFile, *text, kLanguageList.limits);
  if (!lines) return {};
  // Copied into strings, because the lines are views into the local `text`.
  return {lines->begin(), lines->end()};
}

// The first row names the languages, and a language's place there is its column in the rows below.
// With the header `key`, `en`, `ru`, reading `ru` takes cell 2 of each row. A row of only two
// cells is short, and takes cell 1 instead if `en` is the debug language.
bool CsvParser::Read(const std::string& lang, bool isDefault, std::vector<KeyWord>& words) {
  const auto text = Resources::Text(kWordTable.path, kWordTable.limits);
  if (!text) {
    Log::Error(NoFileMessage(lang));
    return false;
  }
  const auto lines = LinesOf("localization.txt", *text, kWordTable.limits);
  if (!lines) return false;
  const Pieces& rows = *lines;
  // `Split` is used directly, as it keeps empty cells: dropping them would shift the columns after
  // them.
  const Pieces header = rows.empty() ? Pieces() : Split(rows.front(), '\t');
  const std::size_t column = ColumnOf(lang, header);
  if (column == kNoColumn) {
    Log::Error(fmt::format("No language: {} in localization file!", lang));
    return false;
  }
  // The default language gets no fallback, so a short row ends its load.
  const std::size_t fallback =
      isDefault ? kNoColumn : ColumnOf(Localizator::DebugLanguage(), header);
  words.clear();
  for (std::size_t row = 1; row < rows.size(); ++row) {
    const Pieces cells = Split(rows[row], '\t');
    const bool isShort = column >= cells.size();
    if (isShort) {
      Log::Warning(
          fmt::format("Incorrect localization file format!\nstring #{} - can't find "
                      "language: {}! Try load default!",
                      row, lang));
      // True both when there is no fallback column and when the row is too short for that one as
      // well. The rows already read stay in `words`.
      if (fallback >= cells.size()) {
        Log::Error("Failure! No default language!");
        return false;
      }
      Log::Info("Load succsess!");
    }
    // Cell 0 is the key. An empty cell in the language's column is taken as it is; the fallback
    // serves only rows that end before it.
    words.push_back({std::string(cells[0]), std::string(cells[isShort ? fallback : column])});
  }
  return true;
}

}  // namespace yarl::LocalizeSpace
