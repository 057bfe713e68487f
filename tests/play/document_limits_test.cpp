/*
 * Feeds the game documents that go just past their limits and checks what follows: an error that
 * names the document and the limit, and then either a refusal to start or a game that carries on.
 * The first test goes through loose files, one launch for each; the second puts an oversized file
 * in a downloaded package, where the shipped copy must take over.
 */
#include <filesystem>

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "play/play_test.h"
#include "settlement/balance/game_balance_parser.h"
#include "support/zip.h"

namespace yarl {
namespace {

using testing::Contains;
using testing::HasSubstr;

const std::filesystem::path kShipped = DATA_DIR;

/// A shipped JSON document with one more member, an array of zeros, which no reader knows.
std::string WithUnknownArray(const std::string& file, std::size_t zeros, bool inConfig = false) {
  // Each zero counts as a value of its own, so 65,536 of them go past a limit of 65,536 once the
  // document's other values are added.
  Json document = ParseJson(ReadFile(kShipped / file));
  (inConfig ? document["config"] : document)["notes"] = Json(std::vector<int>(zeros, 0));
  return WriteJson(document);
}

using DocumentLimitsTest = PlayTest;

TEST_F(DocumentLimitsTest, EachKindOfDocumentPastItsLimitsIsRefusedAndTheGameGoesOnAsForItsKind) {
  struct Case {
    std::string file;
    std::string text;
    std::string refusal;
    /// Whether the game needs the document to start.
    bool required;
  };
  // The real words stay in front of the added line breaks, so the number of lines is what gets the
  // file refused.
  const std::string englishWords = ReadFile(kShipped / "Languages/EN.txt");
  const Case cases[] = {
      {"blx_configs.json", WithUnknownArray("blx_configs.json", 65'536, true),
       "blx_configs.json: it holds more than 65536 values", true},
      {"reds_missions.json", WithUnknownArray("reds_missions.json", 65'536),
       "reds_missions.json: it holds more than 65536 values", true},
      {"zr_builds.txt", WithUnknownArray("zr_builds.txt", 65'536),
       "zr_builds.txt is refused: it holds more than 65536 values", true},
      {"default_storage_config.json", WithUnknownArray("default_storage_config.json", 262'144),
       "The remote configuration is refused: it holds more than 262144 values", false},
      {"Offers/Mark/MarkData.json", WithUnknownArray("Offers/Mark/MarkData.json", 65'536),
       "Offers/Mark/MarkData is refused: it holds more than 65536 values", false},
      {"Languages/EN.txt", englishWords + std::string(65'536, '\n'),
       "Languages/EN.txt is refused: it has more than 65536 lines", false},
      {"Languages.txt", "EN\n" + std::string(1'024, '\n'),
       "Languages.txt is refused: it has more than 1024 lines", false},
  };
  for (const auto& [file, text, refusal, required] : cases) {
    SCOPED_TRACE(file);
    data.Write(file, text);
    game.Launch();
    game.Wait(3);
    // A required document stops the game, while any other leaves it running after the same kind of
    // error.
    EXPECT_EQ(game.IsRunning(), !required);
    EXPECT_THAT(game.TakeLog(LogType::Error), Contains(HasSubstr(refusal)));
    game.Quit();
    // Takes the refused file away, or the next launch would meet two of them and the expected
    // result could come from the wrong one.
    std::filesystem::remove(data.path() / file);
  }
}

TEST_F(DocumentLimitsTest, APackagedDocumentPastItsReadersLimitLeavesTheShippedOne) {
  // Read from the parser itself, so the test keeps to the limit if that changes. One byte more is
  // the smallest size that must be refused.
  const std::size_t most = GameBalanceParser::kDocument.limits.bytes;
  data.Write("AssetBundles/Linux/package",
             ZeroZip({{"blx_configs.json", most + 1}, {"scenes.txt", 0}}));
  data.Write("AssetBundles/Linux/info.json", R"({"version": 2, "checksum": 0})");
  game.Launch();
  game.Wait(3);
  // The balance is a document the game cannot start without, so a running game shows that it fell
  // back on the shipped file.
  EXPECT_TRUE(game.IsRunning());
  EXPECT_THAT(game.TakeLog(LogType::Error),
              Contains(HasSubstr("its blx_configs.json goes past its limits: it is larger than")));
  game.Quit();
}

}  // namespace
}  // namespace yarl
