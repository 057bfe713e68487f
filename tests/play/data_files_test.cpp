/*
 * Starts the game on altered copies of its data files and plays each one far enough to see the
 * altered value at work. A case pairs a change with a saved game and a short play; the loop at the
 * end writes the change, launches the save, runs the play and expects an empty error log. The
 * cases share one fixture and its two folders, so these have to be emptied between them. Goals,
 * prices and raids are set to their extremes: absent, zero, negative or already met.
 */
#include <functional>

#include "engine/core/json.h"
#include "engine/storage/files.h"
#include "play/play_test.h"
#include "playtest/saved_game.h"

namespace yarl {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

/// Changes to a shipped data file: each member at a JSON pointer takes the value, or goes if the
/// value is null.
struct Change {
  const char* file;
  std::vector<std::pair<const char*, const char*>> members;
};

class DataFilesPlay : public PlayTest {
 public:
  void Apply(const Change& change) {
    // Starts from the shipped file each time, not from the copy in the test's folder, so changes
    // of earlier cases do not pile up.
    Json document = Json::parse(ReadFile(std::filesystem::path(DATA_DIR) / change.file));
    for (const auto& [pointer, value] : change.members) {
      const Json::json_pointer place(pointer);
      // The text "null" stands for removal, so a member cannot be set to a JSON null this way. For
      // "/Oskirra/4" the parent is the object at "/Oskirra" and the erased key is "4"; a parent
      // that does not exist throws.
      if (std::string_view(value) == "null") {
        document.at(place.parent_pointer()).erase(place.back());
      } else {
        // Indexing by pointer creates the member if the document has none, where at() would throw.
        document[place] = Json::parse(value);
      }
    }
    data.Write(change.file, document.dump());
  }

  float Stock(const char* resource) const { return game.State()["stock"][resource]; }
  Json Hut(const char* hut) const { return game.State()["huts"][hut]; }

  int Trust(const std::string& neighbour) const {
    return game.State()["neighbours"][neighbour]["trust"];
  }
  void Visit(const std::string& neighbour) {
    game.Tap("hud/map");
    game.Tap("region/" + neighbour);
    game.Wait(1.5f);
  }
};

// Removes what is in the folder but keeps the folder itself, since later cases write to the same
// path.
void Empty(const TempFolder& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::filesystem::remove_all(entry.path());
  }
}

constexpr auto kMissions = "reds_missions.json";
constexpr auto kBalance = "blx_configs.json";

/// Oskirra has had these many missions done, and the others none.
SavedGame WithOskirraAt(int missions) {
  SavedGame saved = SavedGame::Settled(3, 1000);
  saved.numbers["OskirraCompletedMissions"] = missions;
  // Twenty points of trust for each mission done, so three missions make 60. ShowsNoMission counts
  // on the same rate.
  saved.numbers["OskirraTrust"] = 20 * missions;
  return saved;
}

/// The window offers to take one, and taking it gives none.
void ShowsNoMission(DataFilesPlay& play, const std::string& neighbour) {
  play.Visit(neighbour);
  play.game.Tap("DiplomacyPanel/take");
  EXPECT_THAT(play.Texts("DiplomacyPanel/frame/body/talk/goal"), IsEmpty());
  // Trust has to match the missions done, at 20 each: 60 for Oskirra after three, 0 for Norrup
  // with none. A tap on the button that wrongly completed something would upset one side or the
  // other.
  EXPECT_EQ(play.Trust(neighbour),
            play.game.State()["neighbours"][neighbour]["missions"].get<int>() * 20);
  play.game.Tap("DiplomacyPanel/close");
}

/// Oskirra's first mission, handed in as soon as the window opens again.
void TakesAMissionMetAtOnce(DataFilesPlay& play, const char* goal) {
  // Needs a save with no missions done, since the trust of 20 expected at the end is the reward of
  // exactly one. The map is closed as well as the window, because Visit starts from the map
  // button.
  play.Visit("Oskirra");
  play.game.Tap("DiplomacyPanel/take");
  EXPECT_THAT(play.Texts("DiplomacyPanel/frame/body/talk/goal"), Contains(HasSubstr(goal)));
  play.game.Tap("DiplomacyPanel/close");
  play.game.Tap("region/close");
  play.Visit("Oskirra");
  EXPECT_EQ(play.Trust("Oskirra"), 20);
}

TEST_F(DataFilesPlay, WhatTheDataFilesMayHoldStartsTheGameAndPlaysAsItSays) {
  struct Case {
    const char* name;
    Change change;
    SavedGame saved;
    std::function<void(DataFilesPlay&)> plays;
  };
  const Case cases[] = {
      {"a neighbour without missions",
       {kMissions, {{"/Norrup", "null"}}},
       SavedGame::Settled(3, 1000),
       [](DataFilesPlay& play) { ShowsNoMission(play, "Norrup"); }},
      {"three missions to a neighbour",
       {kMissions, {{"/Oskirra/4", "null"}, {"/Oskirra/5", "null"}}},
       WithOskirraAt(3),
       [](DataFilesPlay& play) { ShowsNoMission(play, "Oskirra"); }},
      {"a goal of no raids",
       {kMissions,
        {{"/Oskirra/1",
          R"({"type": "attack", "reflectedAttacks": -1, "needToReflectAttacks": 0})"}}},
       WithOskirraAt(0),
       [](DataFilesPlay& play) { TakesAMissionMetAtOnce(play, "Raids to repel: 0"); }},
      {"a level below the hut's",
       {kMissions,
        {{"/Oskirra/1",
          R"({"type": "level", "hutName": "woodHut", "upgradeType": "rate", "hutLevel": -4})"}}},
       WithOskirraAt(0),
       [](DataFilesPlay& play) { TakesAMissionMetAtOnce(play, "Level: -4"); }},
      {"a goal of no goods",
       {kMissions, {{"/Oskirra/1", R"({"type": "resource", "resources": {}})"}}},
       WithOskirraAt(0),
       [](DataFilesPlay& play) { TakesAMissionMetAtOnce(play, "Needed:"); }},
      {"a hut without a build price",
       {kBalance, {{"/config/hutParameters/tower/build", "null"}}},
       SavedGame{.stock = {{"wood", 0}, {"stone", 0}, {"iron", 0}}},
       [](DataFilesPlay& play) {
         // The stock is zero, so the purchase can go through only if an absent price means free.
         play.game.Tap("tower/build");
         play.game.Tap("BuildPanel/buy");
         play.game.Wait(1);
         EXPECT_EQ(play.Hut("tower")["built"], true);
       }},
      {"an upgrade without a price",
       {kBalance, {{"/config/hutParameters/tower/upgrade/price", "{}"}}},
       SavedGame{.huts = {{"tower", 1}}, .stock = {{"wood", 0}, {"stone", 0}, {"iron", 0}}},
       [](DataFilesPlay& play) {
         // An empty price object has to cost nothing too: the tower goes from level 1 to 2 on an
         // empty stock.
         play.game.Tap("tower/info");
         play.game.Tap("InfoPanel/security/buy");
         EXPECT_EQ(play.Hut("tower")["level"], 2);
       }},
      {"a first look from level 3",
       {kBalance, {{"/config/hutParameters/woodHut/newSkinLevels", "[3, 5]"}}},
       SavedGame{.stock = {{"wood", 400}, {"stone", 200}}},
       [](DataFilesPlay& play) {
         play.game.Tap("woodHut/build");
         play.game.Tap("BuildPanel/buy");
         play.game.Wait(1);
         EXPECT_EQ(play.Hut("woodHut")["built"], true);
         play.game.Tap("woodHut/info");
         // Three purchases take the capacity from level 1 to 4, past level 3, where the list of
         // looks now begins. The hut is therefore shown both below and above its first listed
         // look.
         for (int level = 1; level < 4; ++level) play.game.Tap("InfoPanel/capacity/buy");
         EXPECT_EQ(play.Hut("woodHut")["capacityLevel"], 4);
       }},
      {"raiders of no strength",
       {kBalance,
        {{"/config/baseParameters/attackParameters/cooldown", "1"},
         {"/config/baseParameters/attackParameters/probability", "100"},
         {"/config/baseParameters/attackParameters/damage", R"({"base": 0, "coeff": 0})"},
         {"/config/baseParameters/attackParameters/health", R"({"base": -5, "coeff": 0})"}}},
       SavedGame{.huts = {{"leatherHut", 1}}},
       [](DataFilesPlay& play) {
         // A failed assertion returns from this lambda alone, so the loop still quits the game and
         // empties the profile.
         ASSERT_TRUE(play.game.WaitUntil(
             [&] { return play.game.State()["windows"] == Json{"SuccessPopup"}; }, 30));
         // The parentheses keep the commas inside the braces from splitting the macro's arguments.
         EXPECT_EQ(play.game.State()["raids"], (Json{{"count", 1}, {"repelled", 1}}));
       }},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    // Clears the file of the case before, so that each launch sees a single change.
    Empty(data);
    Apply(entry.change);
    entry.saved.Launch(game);
    // Ends the whole test, as there is nothing to play in a game that did not start.
    ASSERT_TRUE(game.IsRunning());
    entry.plays(*this);
    EXPECT_THAT(game.TakeLog(LogType::Error), IsEmpty());
    game.Quit();
    // Comes after the quit, so that whatever the game writes on its way out goes too and the next
    // case has just its own save.
    Empty(profile);
  }
}

}  // namespace
}  // namespace yarl
