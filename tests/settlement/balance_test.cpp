/*
 * Checks how names, numbers, dates and phrases are converted, and then how the game's balance is
 * read from JSON. The balance tests patch the shipped document, write it to the data directory and
 * parse it, after which they look at the static hut models or at the path named by a DataError. A
 * failed parse must leave the models of the previous one in place. The last tests deal with the
 * size limit and with how often a document's file is opened.
 */
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <functional>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "engine/storage/resources.h"
#include "settlement/balance/data_node.h"
#include "settlement/balance/date_converter.h"
#include "settlement/balance/game_balance_parser.h"
#include "settlement/balance/numbers_converter.h"
#include "settlement/balance/object_keys.h"
#include "settlement/balance/string_to_enum.h"
#include "settlement/balance/words.h"
#include "settlement/balance/words_converter.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/neighbours/missions/reds_mission_parser.h"
#include "settlement/neighbours/raids/armies.h"
#include "settlement/neighbours/raids/attack_manager.h"
#include "support/settlement_test.h"

namespace yarl {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(ObjectKeysTest, KeysAreExactAndOurSettlementHasTheEmptyOne) {
  using namespace ObjectKeys;
  EXPECT_EQ(GetResString(ResourceName::place), "place");
  EXPECT_EQ(GetHutName("stockade"), HutName::stockade);
  EXPECT_EQ(GetSettlString(SettlementName::Our), "");
  EXPECT_EQ(GetSettlName(""), SettlementName::Our);
  // The enumerator's own name is no key, and case is not forgiven either: a miss throws instead of
  // falling back.
  EXPECT_THROW(GetSettlName("Our"), std::out_of_range);
  EXPECT_THROW(GetResName("Wood"), std::out_of_range);
}

TEST(ObjectKeysTest, RelatesHutsGoodsAndNeighbours) {
  using namespace ObjectKeys;
  EXPECT_EQ(GetHutsResource(HutName::yarlHut), ResourceName::influence);
  // A hut without goods maps to nothing, but the way back from nothing throws, so the two lookups
  // are not inverses for every value.
  EXPECT_EQ(GetHutsResource(HutName::stockade), ResourceName::nothing);
  EXPECT_EQ(GetResourcesHut(ResourceName::leather), HutName::leatherHut);
  EXPECT_THROW(GetResourcesHut(ResourceName::nothing), std::out_of_range);
  EXPECT_EQ(GetSettlNumber(SettlementName::Saqterin), 5);
  EXPECT_EQ(GetSettlNumber(SettlementName::Norrup), 4);
  EXPECT_EQ(GetRedsProducingResource(ResourceName::fat), SettlementName::Norrup);
  // Influence has no neighbour that produces it and is given to our own settlement, which in turn
  // has no leader to name.
  EXPECT_EQ(GetRedsProducingResource(ResourceName::influence), SettlementName::Our);
  EXPECT_EQ(GetLeaderString(SettlementName::Ilvoro), "Betsami");
  EXPECT_THROW(GetLeaderString(SettlementName::Our), std::out_of_range);
}

// A text keeps at most three digits, counting a leading zero, and the suffix goes up by thousands:
// 123456 becomes 123K, and 45.67 becomes 45.7.
TEST(NumbersConverterTest, WritesEveryFloatAsAShortText) {
  struct Case {
    float number;
    // Expected when a whole number is asked for. Below a thousand the fraction is cut off, not
    // rounded, so 999.7 gives 999. From a thousand on the decimals stay: 1234 is 1.23K here too.
    const char* whole;
    // Expected with fractions allowed, where the last digit is rounded: 999.7 gives 1000. The
    // exact half 0.125 goes to the even digit, 0.12.
    const char* fractional;
  };
  // The edges matter most. The suffix is chosen before rounding, so 999999 is 1000K and not 1M.
  // Infinities read like the largest float, 340U, NaN reads as 0, and a tiny negative number loses
  // its sign.
  for (const auto& [number, whole, fractional] : std::initializer_list<Case>{
           {0.6f, "0", "0.6"},
           {0.125f, "0", "0.12"},
           {45.67f, "45", "45.7"},
           {999.7f, "999", "1000"},
           {1000, "1K", "1K"},
           {1234, "1.23K", "1.23K"},
           {123456, "123K", "123K"},
           {999999, "1000K", "1000K"},
           {1e30f, "1N", "1N"},
           {3.4e38f, "340U", "340U"},
           {-3.456f, "-3", "-3.46"},
           {-0.001f, "0", "0"},
           {-2.5e12f, "-2.5T", "-2.5T"},
           {INFINITY, "340U", "340U"},
           {-INFINITY, "-340U", "-340U"},
           {NAN, "0", "0"},
       }) {
    EXPECT_EQ(NumbersConverter::ConvertNumberToString(number, true), whole);
    EXPECT_EQ(NumbersConverter::ConvertNumberToString(number, false), fractional);
  }
}

using TextsTest = AppTest;

TEST_F(TextsTest, DatesCountThirtyDaysToTheMonth) {
  using namespace DateConverter;
  // Set before Launch, so that the app starts on a known day.
  launchTime = {2026, 4, 15, 12, 0, 0};
  Launch();
  EXPECT_EQ(CurrentDateString(), "15.4.2026");
  // A part that is no number becomes 0 and a fourth part is dropped. In the next case the missing
  // year becomes 0 as well.
  EXPECT_THAT(ParseDateString("1.x.2024.9"), ElementsAre(1, 0, 2024));
  EXPECT_THAT(ParseDateString("1.2"), ElementsAre(1, 2, 0));
  // With thirty days to each month, 15.4 is day 4 * 30 + 15 = 135 and 31.3 is day 121. The
  // difference of 14 is not yet enough, while 30.3 gives 15 and is.
  EXPECT_FALSE(WasTwoWeeksPassed("31.3.2026"));
  EXPECT_TRUE(WasTwoWeeksPassed("30.3.2026"));
  // The smallest int as a year: a difference taken in int would overflow.
  EXPECT_TRUE(WasTwoWeeksPassed("1.1.-2147483648"));
  // A date without all three parts never counts as passed.
  EXPECT_FALSE(WasTwoWeeksPassed(std::array{1, 1}));
}

TEST_F(TextsTest, PlaceholdersAreFilled) {
  using namespace WordsConverter;
  // The source knows one phrase with all the placeholders and returns any other key in angle
  // brackets, which shows what was looked up as a word and what was inserted as it is.
  Words::SetSource([](std::string_view key) {
    return key == "ask" ? "settlementName: resourceNumber resourceName hutName"
                        : "<" + std::string(key) + ">";
  });
  // A placeholder with no argument stays as written, here hutName. The number goes through the
  // short form, and the resource becomes its icon.
  EXPECT_EQ(GetWords("ask", SettlementName::Norrup, ResourceName::fat, 1500),
            "<Norrup>: 1.5K fat_icon hutName");
  EXPECT_EQ(GetWords("ask", SettlementName::Norrup, HutName::tower),
            "<Norrup>: resourceNumber resourceName <tower>");
  // This one inserts the settlement's plain name, without the brackets that a lookup would have
  // added.
  EXPECT_THAT(GetNoMissionsWords("ask", SettlementName::Norrup), testing::StartsWith("Norrup:"));
  EXPECT_EQ(GetNoMissionWords(50, false), "<noMissions1>");
  EXPECT_EQ(GetNoMissionWords(50, true), "<noMissions3>");
}

TEST_F(TextsTest, TypedNamesAreForgivenTheirCaseAndUnderscores) {
  Launch();
  // The first letter takes two bytes in UTF-8, so changing a single byte would spoil it. The
  // second word keeps its small letter.
  EXPECT_EQ(StringToEnum::UppercaseFirst("ярл jarl"), "Ярл jarl");
  EXPECT_EQ(StringToEnum::GetEnumValue<HutName>("fish_HUT"), HutName::fishHut);
  // An unknown name doesn't throw: it logs an error and yields woodHut. The message shows the name
  // after its underscores were removed.
  EXPECT_EQ(StringToEnum::GetEnumValue<HutName>("long_house"), HutName::woodHut);
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre("Enum type (longhouse in HutName) not found!"));
}

class BalanceTest : public SettlementTest {
 public:
  BalanceTest() {
    LaunchSettlement();
    // Read before a test writes its own file, so that each patch starts from the shipped values.
    shipped = ParseJson(Resources::Text("blx_configs", kShippedText).value());
  }
  // Writes the file into the data directory, where it is preferred to the shipped one, and reads
  // it at once. A DataError passes through to the caller.
  void Parse(std::string_view text) {
    data.Write("blx_configs.json", text);
    GameBalanceParser::Parse();
  }
  /// The shipped balance with a merge patch applied to its "config".
  void ParsePatched(std::string_view patch) {
    // Patches a copy, so that the cases of one test don't add up.
    Json document = shipped;
    // In a merge patch null removes a member, objects are merged and arrays are replaced whole. A
    // null in the tests below therefore stands for a missing member.
    document["config"].merge_patch(ParseJson(patch));
    Parse(WriteJson(document));
  }

  Json shipped;
};

TEST_F(BalanceTest, NumbersMayBeQuoted) {
  ParsePatched(R"({"hutParameters": {"tower": {"security": {"base": "12.5"}}}})");
  EXPECT_EQ(HutModelsDictionary::GetTowerHutModel().currSecurityParameter(), 12.5f);
  EXPECT_EQ(GameBalanceParser::ParseResources(ParseJson(R"({"fish": 2, "wood": "1"})")),
            (ResourceAmounts{{ResourceName::fish, 2}, {ResourceName::wood, 1}}));
}

TEST_F(BalanceTest, AFaultNamesTheFileAndTheMemberAndKeepsTheOldHuts) {
  // Each patch is paired with the path that the error must name. Removing the whole tower is
  // reported at its type, the first member missed, whereas a tower that is a number is reported
  // itself. Array items are counted from 0. A quoted number is fine elsewhere, but a quoted NaN is
  // refused.
  for (const auto& [patch, member] : std::initializer_list<std::pair<const char*, std::string>>{
           {R"({"baseParameters": {"resourcesInStart": {"fat": null}}})",
            "baseParameters.resourcesInStart.fat"},
           {R"({"baseParameters": {"resourcesInStart": {"fish": -1}}})",
            "baseParameters.resourcesInStart.fish"},
           {R"({"baseParameters": {"resourcesInStart": {"Wood": 1}}})",
            "baseParameters.resourcesInStart.Wood"},
           {R"({"hutParameters": {"tower": null}})", "hutParameters.tower.type"},
           {R"({"hutParameters": {"tower": 3}})", "hutParameters.tower"},
           {R"({"hutParameters": {"tower": {"type": "decorative"}}})", "hutParameters.tower.type"},
           // The build price is read before the kind.
           {R"({"hutParameters": {"tower": {"type": "x", "build": {"price": {"Wood": 1}}}}})",
            "hutParameters.tower.build.price.Wood"},
           {R"({"hutParameters": {"tower": {"newSkinLevels": []}}})",
            "hutParameters.tower.newSkinLevels"},
           {R"({"hutParameters": {"tower": {"newSkinLevels": [1, "x"]}}})",
            "hutParameters.tower.newSkinLevels[1]"},
           {R"({"hutParameters": {"tower": {"upgrade": {"coeff": "NaN"}}}})",
            "hutParameters.tower.upgrade.coeff"},
           {R"({"hutParameters": {"tower": {"build": {"price": {"nothing": 1}}}}})",
            "hutParameters.tower.build.price.nothing"},
           {R"({"hutParameters": {"yarlHut": {"producing": {"rate": {"B": null}}}}})",
            "hutParameters.yarlHut.producing.rate.B"},
       }) {
    const auto parse = [this, text = patch] { ParsePatched(text); };
    EXPECT_THAT(parse,
                ThrowsMessage<DataError>(HasSubstr("blx_configs.json: config." + member + ":")));
    // The parse failed partway, yet the full set of huts from the last good one is still there.
    EXPECT_EQ(DecorativeHutModel::allHuts->size(), kHuts.size());
  }
}

TEST_F(BalanceTest, NumbersThatWouldBreakTheGameAreRefused) {
  // The rate of yarlHut is A * level * level + B * level + C. With 1, -4 and 3.9 it is 0.9 at
  // level 1 but 4 - 8 + 3.9 = -0.1 at level 2. A negative A sinks below 0 sooner or later. Skin
  // levels must be whole and may not fall, and 1e39 is more than a float holds.
  for (const auto& [patch, member] : std::initializer_list<std::pair<const char*, std::string>>{
           {R"({"woodHut": {"producing": {"capacity": {"base": -50}}}})",
            "woodHut.producing.capacity.base"},
           {R"({"woodHut": {"producing": {"rate": {"base": -1}}}})", "woodHut.producing.rate.base"},
           {R"({"woodHut": {"producing": {"rate": {"coeff": -1.5}}}})",
            "woodHut.producing.rate.coeff"},
           {R"({"fishHut": {"upgrade": {"rate": {"price": {"stone": -15}}}}})",
            "fishHut.upgrade.rate.price.stone"},
           {R"({"fishHut": {"upgrade": {"capacity": {"coeff": -2}}}})",
            "fishHut.upgrade.capacity.coeff"},
           {R"({"ironHut": {"producing": {"capacity": {"coeff": "1e39"}}}})",
            "ironHut.producing.capacity.coeff"},
           {R"({"stockade": {"build": {"price": {"wood": -1}}}})", "stockade.build.price.wood"},
           {R"({"yarlHut": {"producing": {"rate": {"A": -0.1}}}})", "yarlHut.producing.rate"},
           {R"({"yarlHut": {"producing": {"rate": {"A": 1, "B": -4, "C": 3.9}}}})",
            "yarlHut.producing.rate"},
           {R"({"meatHut": {"newSkinLevels": [1, 5, 4]}})", "meatHut.newSkinLevels[2]"},
           {R"({"meatHut": {"newSkinLevels": [1, 2.5]}})", "meatHut.newSkinLevels[1]"},
       }) {
    // The patches above start at hutParameters. Doubled braces come out of the format as single
    // ones.
    const auto parse = [&] { ParsePatched(fmt::format(R"({{"hutParameters": {}}})", patch)); };
    EXPECT_THAT(parse, ThrowsMessage<DataError>(
                           HasSubstr("blx_configs.json: config.hutParameters." + member + ":")));
  }
  // Percentages have to be whole and fit an int, so 12.5 and 3e9 are both refused. Prices can't be
  // negative.
  for (const auto& [patch, member] : std::initializer_list<std::pair<const char*, std::string>>{
           {R"({"lostResourcesPercentage": {"min": -5}})", "lostResourcesPercentage.min"},
           {R"({"lostResourcesPercentage": {"max": 12.5}})", "lostResourcesPercentage.max"},
           {R"({"lostResourcesPercentage": {"max": 3e9}})", "lostResourcesPercentage.max"},
           {R"({"mercyPrice": {"fish": -50}})", "mercyPrice.fish"},
           {R"({"damage": {"base": "-Infinity"}})", "damage.base"},
       }) {
    const auto parse = [&] {
      ParsePatched(fmt::format(R"({{"baseParameters": {{"attackParameters": {}}}}})", patch));
    };
    EXPECT_THAT(parse,
                ThrowsMessage<DataError>(HasSubstr(
                    "blx_configs.json: config.baseParameters.attackParameters." + member + ":")));
  }
}

TEST_F(BalanceTest, FreeHutsLateLooksAndWeakRaidersAreRead) {
  // The counterpart of the refusals above: zeros, some negative values, a percentage over 100 and
  // skin levels that repeat are all legal. The nulls remove the prices, which makes building the
  // tower and upgrading the stockade free.
  ParsePatched(R"({"baseParameters": {"attackParameters": {"cooldown": 0, "probability": -1,
      "lostResourcesPercentage": {"max": 150}, "damage": {"base": 0, "coeff": -5},
      "health": {"base": -100, "coeff": 0}}},
    "hutParameters": {"tower": {"build": null, "security": {"base": 0, "coeff": -1}},
      "stockade": {"upgrade": {"price": null, "coeff": 0}},
      "woodHut": {"newSkinLevels": [3, 5, 5], "producing": {"rate": {"coeff": -1}}},
      "fishHut": {"producing": {"capacity": {"base": 0}}},
      "yarlHut": {"producing": {"rate": {"A": 1, "B": -2, "C": 1}}}}})");
  EXPECT_EQ(*RedsManager::healthBase, -100);
  EXPECT_EQ(*AttackManager::maxPercentage, 150);
  EXPECT_THAT(HutModelsDictionary::GetTowerHutModel().GetBuildPrice(), testing::IsEmpty());
  EXPECT_THAT(HutModelsDictionary::GetStockadeHutModel().GetUpgradePrice(UpgradeType::security),
              testing::IsEmpty());
  EXPECT_THAT(DecorativeHutModel::allHuts->at(HutName::woodHut).newSkinLevels,
              ElementsAre(3, 5, 5));
  // 1 - 2 + 1 = 0: a rate may touch 0 as long as it doesn't go below.
  EXPECT_EQ(HutModelsDictionary::GetYarlHutModel().CountRate(1), 0);

  // Levels are whole: this makes 0 at levels 1 and 2, and dips below 0 only between them.
  ParsePatched(
      R"({"hutParameters": {"yarlHut": {"producing": {"rate": {"A": 1, "B": -3, "C": 2}}}}})");
  // Level 1 gives 1 - 3 + 2 and level 2 gives 4 - 6 + 2, both 0, while 1.5 would give -0.25.
  const auto [a, b, c] = DecorativeHutModel::allHuts->at(HutName::yarlHut).rateCoeff3;
  EXPECT_THAT((std::array{a, b, c}), ElementsAre(1, -3, 2));
}

// Both types are wrong, and the first fault ends the parse, so the hut named in the error shows
// which was read first.
TEST_F(BalanceTest, TheLeatherHutIsReadBeforeTheMeatHut) {
  EXPECT_THAT(
      [this] {
        ParsePatched(
            R"({"hutParameters": {"meatHut": {"type": "x"}, "leatherHut": {"type": "y"}}})");
      },
      ThrowsMessage<DataError>(HasSubstr("config.hutParameters.leatherHut.type:")));
}

TEST_F(BalanceTest, BrokenTextAndAResourceNamedTwiceAreRefused) {
  EXPECT_THAT([this] { Parse("{\"config\": "); },
              ThrowsMessage<DataError>(HasSubstr("blx_configs.json: parse error at line 1")));
  std::string text = WriteJson(shipped);
  // Puts an extra member right after an object's opening brace, ahead of the shipped one of that
  // name. The search relies on the compact form that WriteJson produces, and the text keeps each
  // repeat for the next parse.
  const auto repeat = [&](std::string_view member, std::string_view with) {
    text.replace(text.find(member), member.size(), fmt::format("{}{},", member, with));
  };
  // Elsewhere the last one counts.
  repeat(R"("tower":{)", R"("type":"decorative")");
  repeat(R"("attackParameters":{)", R"("cooldown":1)");
  Parse(text);
  // Two names are repeated by now. One warning names the first and counts the other, and the
  // decorative type does no harm because the shipped type follows it.
  EXPECT_THAT(TakeLog(LogType::Warning),
              ElementsAre("blx_configs.json: config.baseParameters.attackParameters.cooldown: "
                          "named twice, and only the last counts (1 more names are repeated)"));
  // Amounts of resources are stricter: here a repeated name is an error, even though the later
  // value could have been taken.
  repeat(R"("resourcesInStart":{)", R"("wood":1)");
  EXPECT_THAT([&] { Parse(text); },
              ThrowsMessage<DataError>(
                  "blx_configs.json: config.baseParameters.resourcesInStart.wood: named twice"));
}

TEST_F(BalanceTest, TheBalanceIsTakenUpToTheLimitItsReaderPasses) {
  const std::size_t most = GameBalanceParser::kDocument.limits.bytes;
  const std::string text = WriteJson(shipped);
  // Spaces after the document are legal JSON, so they bring the text to exactly the limit without
  // changing what it says.
  Parse(text + std::string(most - text.size(), ' '));
  const std::string past = text + std::string(most + 1 - text.size(), ' ');
  // Refused, it leaves the shipped one.
  Parse(past);
  // One byte more is logged as an error instead of thrown, and the parse goes on with the shipped
  // document.
  EXPECT_THAT(TakeLog(LogType::Error), ElementsAre(HasSubstr("larger than 1 MiB")));
  EXPECT_EQ(Resources::Text(GameBalanceParser::kDocument.path, GameBalanceParser::kDocument.limits),
            Resources::File("blx_configs.json", most, 2));
  // The same file, under a kind of larger limit.
  EXPECT_EQ(Resources::Text("blx_configs", kShippedText), past);
}

TEST_F(BalanceTest, EachDocumentIsOpenedOnceForItsParseAndItsRepeatedNames) {
  Launch();
  const std::pair<std::string, std::function<void()>> readers[] = {
      {"blx_configs.json", GameBalanceParser::Parse},
      {"reds_missions.json", RedsMissionParser::CheckAllMissions},
  };
  for (const auto& [file, read] : readers) {
    SCOPED_TRACE(file);
    // Puts a copy in the data directory so that there is a path to watch. This comes before the
    // watch is set, or the writing would be counted too.
    data.Write(file, Resources::File(file, kShippedBytes).value());
    // Non-blocking, so that a reader that never opens the file fails the test instead of hanging
    // it.
    const int watcher = inotify_init1(IN_NONBLOCK);
    // Told of each close too, since two opens in a row would be told as one.
    ASSERT_GE(inotify_add_watch(watcher, (data.path() / file).c_str(), IN_OPEN | IN_CLOSE_NOWRITE),
              0);
    read();
    std::array<char, 4096> events{};
    // The loop's own read hides the system call, hence the leading colons.
    const ssize_t bytes = ::read(watcher, events.data(), events.size());
    close(watcher);
    // A watch on a single file reports no name, so each event has the bare size of the struct. Two
    // of them are one open and one close. A second opening for the repeated names would make four.
    EXPECT_EQ(bytes, static_cast<ssize_t>(2 * sizeof(inotify_event)));
  }
}

}  // namespace
}  // namespace yarl
