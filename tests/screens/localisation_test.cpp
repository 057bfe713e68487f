/*
 * Checks how words get from language files or a tab-separated table to the labels on screen. Each
 * test writes the files it needs, or uses the shipped ones, then starts a localiser for a device
 * language and reads words through Words::Get or from a text element. Files must be written before
 * the start that is to read them. The cases cover choice of language, file syntax, faults and
 * fallbacks, and labels that follow a change of language.
 */
#include <fmt/core.h>

#include "engine/core/text_limits.h"
#include "engine/storage/stores.h"
#include "engine/system/screen.h"
#include "engine/ui/text.h"
#include "screens/localisation/language_parser.h"
#include "screens/localisation/localizator.h"
#include "screens/localisation/localized_texts.h"
#include "screens/localisation/ui_localize.h"
#include "settlement/balance/words.h"
#include "support/app_test.h"

namespace yarl::LocalizeSpace {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

class LocalisationTest : public AppTest {
 public:
  Localizator& Start(SystemLanguage language = SystemLanguage::English, int parser = 0) {
    Launch();
    // Set before the localiser is built, because it chooses its language from the device as it
    // starts.
    ThisDevice().language = language;
    return Build<Localizator>([=](Localizator& made) { made.ParserIndex = parser; });
  }

  /// Builds a component beside a text element.
  template <class T>
  static T& Build(const std::function<void(T&)>& setUp) {
    // The fields are set inside the maker because labels already show their word when Instantiate
    // returns; setting them afterwards would be too late.
    const auto make = [&](Object& root) -> Object& {
      Object& object = root.AddChild(typeid(T).name());
      object.Add<Text>();
      setUp(object.Add<T>());
      return object;
    };
    return Instantiate(make, Scenes::Root()).template Get<T>();
  }
  static Text& TextOf(const Component& component) { return component.object().Get<Text>(); }
};

TEST_F(LocalisationTest, EveryShippedLanguageLoadsCleanlyWithTheSameKeys) {
  Localizator& localizator = Start();
  const auto english = localizator.Keys();
  ASSERT_THAT(localizator.Languages(), ElementsAre("EN", "DE", "RU"));
  for (const auto& code : localizator.GetLanguages()) {
    localizator.SetLanguage(code);
    EXPECT_THAT(localizator.Keys(), UnorderedElementsAreArray(english)) << code;
  }
  // Checked after the loop, so a warning or error from any of the shipped languages fails the
  // test.
  EXPECT_THAT(TakeLog(LogType::Warning), IsEmpty());
  EXPECT_THAT(TakeLog(LogType::Error), IsEmpty());
}

TEST_F(LocalisationTest, TakesTheDevicesLanguageIfListedAndItsFileIfThere) {
  // Mixes both kinds of line ending with an empty line, none of which may end up in a code. FR is
  // listed without a file: the language stays FR while its words come from English. German is not
  // listed at all, so even the code falls back to EN.
  data.Write("Languages.txt", "EN\r\nZH\r\n\nFR\n");
  data.Write("Languages/EN.txt", "a: 'english'");
  data.Write("Languages/ZH.txt", "a: '中文'");
  const std::tuple<SystemLanguage, const char*, const char*> cases[] = {
      {SystemLanguage::ChineseTraditional, "ZH", "中文"},
      {SystemLanguage::French, "FR", "english"},
      {SystemLanguage::German, "EN", "english"},
      {SystemLanguage::Unknown, "EN", "english"}};
  for (const auto& [language, code, word] : cases) {
    EXPECT_EQ(Start(language).CurrentLanguage(), code);
    EXPECT_EQ(Words::Get("a"), word);
  }
}

TEST_F(LocalisationTest, ReadsTheLinesOfALanguageFile) {
  // Covers the syntax in one file: an escaped line break, a quoted key with a space before it, a
  // colon inside a value, a doubled colon that becomes a single one, a value without quotes that
  // keeps its apostrophe, and an empty value.
  data.Write("Languages/EN.txt",
             "start: 'Line1\\nLine2'\r\n\n 'title' : 'Chief: of all'\nrun: 'a::b'\nbare: it's\n"
             "blank: ''\nключ: 'слово'\na: 'first'\na: 'second'\na: 'third'\nA: 'capital'\n");
  const Localizator& localizator = Start();
  // Lookup ignores case, in Cyrillic too, and the first of several equal keys wins: "A" gives
  // "first" although the file also has an entry with exactly that spelling.
  const std::pair<const char*, const char*> cases[] = {{"START", "Line1\nLine2"},
                                                       {"title", "Chief: of all"},
                                                       {"run", "a:b"},
                                                       {"bare", "it's"},
                                                       {"blank", ""},
                                                       {"КЛЮЧ", "слово"},
                                                       {"A", "first"},
                                                       {"unlisted", ""}};
  for (const auto& [key, word] : cases) EXPECT_EQ(Words::Get(key), word) << key;
  // Keys come in file order. The repeated "a" appears once, but "A" is listed separately even
  // though lookup treats them as the same.
  EXPECT_THAT(localizator.Keys(),
              ElementsAre("start", "title", "run", "bare", "blank", "ключ", "a", "A"));
  // Asks for exactly one such warning, but lets other warnings stand beside it.
  EXPECT_THAT(TakeLog(LogType::Warning), Contains("Wrong Key!").Times(1));
}

TEST_F(LocalisationTest, AShortTranslationIsCompletedButABrokenOneEndsAtItsFault) {
  data.Write("Languages/EN.txt", "a: 'A'\nb: 'B'\nc: 'C'");
  data.Write("Languages/DE.txt", "b: 'Be'");
  // The line between the two words holds a carriage return and counts as a fault, whereas the
  // reading test passes over a line with nothing in it.
  data.Write("Languages/RU.txt", "a: 'А'\r\n\r\nb: 'Б'\r\n");
  Start(SystemLanguage::German);
  // A key that English has and German lacks reads as "ERROR!", so a gap shows on screen instead of
  // staying blank.
  EXPECT_EQ(Words::Get("a") + Words::Get("b"), "ERROR!Be");

  // After a fault nothing is filled in from English: only the key before it remains, without b or
  // c.
  EXPECT_THAT(Start(SystemLanguage::Russian).Keys(), ElementsAre("a"));
  // Lines are numbered from 0, so the second line is #1; the gap before the number is the empty
  // text of that line.
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Incorrect file format!\n #1 (file: RU.txt)"));
}

TEST_F(LocalisationTest, AFaultInTheDefaultLanguageKeepsTheWordsBeforeIt) {
  data.Write("Languages/EN.txt", "a: 'A'\nb: 'B'\nnonsense\nc: 'C'");
  data.Write("Languages/DE.txt", "a: 'Ah'\nc: 'Ze'");
  // English keeps a and b and loses c. German has its own a and c, but b reads as empty and not as
  // "ERROR!", unlike a gap under a sound default file.
  for (const auto& [language, words] :
       {std::pair{SystemLanguage::English, "AB"}, std::pair{SystemLanguage::German, "AhZe"}}) {
    Start(language);
    EXPECT_EQ(Words::Get("a") + Words::Get("b") + Words::Get("c"), words);
    // The fault is reported for German as well, which shows that the default file is read
    // whichever language is chosen.
    EXPECT_THAT(TakeLog(LogType::Error),
                Contains("Incorrect file format!\nnonsense #2 (file: EN.txt)"));
  }
}

TEST_F(LocalisationTest, AFailedStartIsRetriedOnEachRequestWithoutRunningAway) {
  data.Write("Languages/EN.txt", "nonsense");
  Start();
  // Asking for a word inside the change event could start the localiser again, which would raise
  // the event again. The test finishing at all shows that this does not recurse without end.
  const auto listening = Localizator::OnLanguageChanged->Subscribe(
      [](ILocalizator& sender, const LanguageChangedArgs&) { sender.GetWord("a"); });
  EXPECT_EQ(Words::Get("a"), "");
  // The file is mended without a new launch, so the next request must read it again.
  data.Write("Languages/EN.txt", "a: 'mended'");
  EXPECT_EQ(Words::Get("a"), "mended");
}

TEST_F(LocalisationTest, TheTableFallsBackOnTheDebugLanguageForAShortRow) {
  data.Write("localization.txt", "key\ten\tRU\nyes\tYes\tДа\n\nno\tNo\n");
  Start(SystemLanguage::Russian, Localizator::kCsvParser);
  // The row for "no" stops after its English column, so Russian shows "No".
  EXPECT_EQ(Words::Get("yes") + Words::Get("no"), "ДаNo");
  EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre(HasSubstr("string #2")));

  Localizator::SetDebugLanguage("RU");
  EXPECT_EQ(Preferences::GetString("debugLanguageS"), "RU");
  // The table has no German column, so this start must fail with both messages, in this order.
  Start(SystemLanguage::German, Localizator::kCsvParser);
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Failure! No default language!",
                                                   "No language: DE in localization file!"));
}

TEST_F(LocalisationTest, TheFirstLocaliserServesTheWholeRun) {
  const Ref<Localizator> first = Start();
  const Ref<Localizator> second = Build<Localizator>([](auto&) {});
  Step();
  // The reference empties once a frame has passed, so the second localiser is gone while the first
  // remains the instance.
  EXPECT_FALSE(second);
  EXPECT_EQ(Localizator::Instance(), first);
  // The first one was also built under this root; finding the root empty means that it no longer
  // belongs to the scene.
  EXPECT_THAT(Scenes::Root().children(), IsEmpty());
}

TEST_F(LocalisationTest, CapitalisesInAnyAlphabet) {
  data.Write("Languages/EN.txt", "a: 'ЯРЛ owl-EYE’S HALL'\nblank: ''");
  Start();
  using enum UILocalize::Capitalization;
  // Title case starts a new word after a hyphen but not after an apostrophe, giving "Owl-Eye’s". A
  // label with an unlisted key shows the word of "a", while Words::Get returns an empty string for
  // such a key.
  const std::tuple<const char*, UILocalize::Capitalization, const char*> cases[] = {
      {"a", ToUpperCase, "ЯРЛ OWL-EYE’S HALL"},
      {"a", ToLowerCase, "ярл owl-eye’s hall"},
      {"a", ToTitleCase, "Ярл Owl-Eye’s Hall"},
      {"a", ToSentenceCase, "Ярл owl-eye’s hall"},
      {"blank", ToSentenceCase, ""},
      {"unlisted", None, "ЯРЛ owl-EYE’S HALL"}};
  for (const auto& row : cases) {
    const auto& label = Build<UILocalize>(
        [&](UILocalize& made) { std::tie(made.Key, made.Capitalize, std::ignore) = row; });
    EXPECT_EQ(TextOf(label).text, std::get<2>(row));
  }
}

TEST_F(LocalisationTest, ALabelFollowsTheLanguageWithItsSizeWhileEnabled) {
  Localizator& localizator = Start();
  const auto& textless = AddObject().Add<UILocalize>();
  auto& label = Build<UILocalize>([](UILocalize& made) {
    // The codes xx and yy are not languages of the game and must be dropped. That leaves EN, DE
    // and RU in line with the sizes 1, 2 and 3, so Russian gets 3.
    made.checkSize = {{"en"}, {"xx"}, {"yy"}, {"DE"}, {"RU", true}};
    made.SetLangSize({1, 2, 3});
  });
  Step();
  localizator.SetLanguage(SystemLanguage::Russian);
  EXPECT_EQ(TextOf(label).text, "Да");
  EXPECT_EQ(label.GetFontSize(), 3);
  // Without a text element beside it there is no size to read, and -1 stands for that.
  EXPECT_EQ(textless.GetFontSize(), -1);

  localizator.SetLanguage("DE");
  // German is listed but not switched on, so the text returns to its default size and does not
  // take the 2.
  EXPECT_EQ(label.GetFontSize(), TextStyle().size);
  label.SetEnabled(false);
  localizator.SetLanguage("EN");
  label.SetEnabled(true);
  // The change to English came while the label was disabled, and enabling it does not catch up, so
  // the German word stays.
  EXPECT_EQ(TextOf(label).text, "Ja");
}

TEST_F(LocalisationTest, FillsPlaceholdersAndSurvivesABadFormat) {
  data.Write("Languages/EN.txt", "rate: '{1} us on {0}'\nverb: 'Rate'\nbad: 'Rate {7}'");
  Start();
  const auto build = [](const char* key) -> Component& {
    return Build<FormatedLocalizeKey>([=](FormatedLocalizeKey& made) {
      auto& verb = made.object().Add<IngoingLocalize>();
      verb.text = "verb";
      made.key = key;
      // The order here decides the numbers: the platform name fills {0} and the translated verb
      // {1}.
      made.formatInputs = {made.object().Add<IngoingPlatformName>(), verb};
    });
  };
  const Component& good = build("rate");
  const Component& bad = build("bad");
  const auto& plain = Build<TextRename>([](TextRename& made) {
    made.key = "verb";
    made.isUpper = true;
  });
  Step();
  EXPECT_EQ(TextOf(good).text, "Rate us on Google Play");
  // Two inputs cannot fill {7}, so the raw text is shown and a single error names the key.
  EXPECT_EQ(TextOf(bad).text, "Rate {7}");
  EXPECT_EQ(TextOf(plain).text, "RATE");
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("\"bad\"")));
}

TEST_F(LocalisationTest, LongListsOfLanguagesAndWordsAreMatchedInOnePass) {
  // As many as the files may hold: two languages and a word less would be seconds as a square.
  constexpr int kLanguages = static_cast<int>(LocalizeSpace::kLanguageList.limits.entries) - 2;
  std::string codes = "EN\nDE\n";
  // One entry more than there are languages: "unknown" has to go, and the others must match
  // whatever their case.
  std::vector<LangBool> longer = {{"de", true}, {"unknown"}, {"En"}};
  for (int i = 0; i < kLanguages; ++i) {
    codes += fmt::format("x{}\n", i);
    longer.push_back({fmt::format("X{}", i)});
  }
  data.Write("Languages.txt", codes);
  constexpr int kWords = static_cast<int>(LocalizeSpace::kLanguageWords.limits.entries);
  std::string words;
  for (int i = 0; i < kWords; ++i) words += fmt::format("w{}: 'W'\n", i);
  data.Write("Languages/EN.txt", words);
  data.Write("Languages/DE.txt", "w1: 'De'");

  EXPECT_THAT(Start(SystemLanguage::German).Keys(), testing::SizeIs(kWords));
  EXPECT_EQ(Words::Get("w1") + Words::Get("w7"), "DeERROR!");
  auto& label = Build<UILocalize>([&](UILocalize& made) {
    // Two entries are given and the rest are added behind them in file order. Index 2 is therefore
    // EN, the first language not yet present, and the last is the final x code.
    made.checkSize = {{"de", true}, {"X7"}};
    made.checkFont = longer;
  });
  ASSERT_THAT(label.checkSize, testing::SizeIs(kLanguages + 2));
  EXPECT_EQ(label.checkSize[2].Language, "EN");
  EXPECT_EQ(label.checkSize.back().Language, fmt::format("x{}", kLanguages - 1));
  ASSERT_THAT(label.checkFont, testing::SizeIs(kLanguages + 2));
  // With "unknown" removed, "En" moves up to index 1 and keeps the spelling it was given.
  EXPECT_EQ(label.checkFont[1].Language, "En");
}

}  // namespace
}  // namespace yarl::LocalizeSpace
