/*
 * Plays the whole game on damaged saves, preferences, data files, server replies and native
 * messages. Four of the tests hand PlayDamaged a callback that spoils one kind of input; for each
 * round it puts the sound folders back, calls the callback, launches the game, and then either
 * lets the monkey play or checks that the launch was refused in good order. The test of native
 * messages instead keeps one game running and delivers messages between its frames.
 */
#include <array>

#include <fmt/core.h>

#include "engine/core/json.h"
#include "playtest/monkey.h"
#include "settlement/neighbours/settlement_model.h"
#include "stress/mutator.h"
#include "stress/samples.h"
#include "stress/stress_test.h"
#include "support/loopback_server.h"

namespace yarl::Stress {
namespace {

using testing::IsEmpty;

struct Message {
  const char* method;
  std::string text;
};

Message AdEvent(const char* kind, const char* event) {
  return {"onAdEvent",
          fmt::format(R"({{"bannerType": "{}", "event": "{}", "data": {{"reward": 1}}}})", kind,
                      event)};
}

// Gives 20 messages that are sound as they stand: 5 plain ones, 2 kinds of ad with 5 events, and 5
// policy events. Damage starts from these, so that much of a message can still be understood by
// its handler.
std::vector<Message> SoundMessages() {
  std::vector<Message> messages{{"onShareHandler", R"({"result": "error", "errorText": "no"})"},
                                {"onInternetConnection", "true"},
                                {"onCrossClicked", ""},
                                {"onInterstitialLoaded", ""},
                                {"onInterstitialFailed", ""}};
  for (const char* kind : {"interstitial", "rewardedVideo"}) {
    for (const char* event : {"ready", "commercialReady", "imp", "success", "closed"}) {
      messages.push_back(AdEvent(kind, event));
    }
  }
  for (const char* event : {"ready", "shown", "error", "accepted", "revoked"}) {
    messages.push_back(
        {"onPolicyHandler", fmt::format(R"({{"event": "{}", "type": "base"}})", event)});
  }
  return messages;
}

/// Damage that its reader lets through must not upset the game that is played with it.
class DamagedGameTest : public StressTest {
 public:
  // Neighbours whose trust can still grow get their next mission here, so that missions are under
  // way in the game that PlayDamaged quits and copies.
  DamagedGameTest() {
    game.scenes.back().preparations.clear();  // Pictures are loaded when drawn.
    LaunchMidGame();
    for (const SettlementName name : redsSettlements) {
      auto& neighbour = SettlementModelsDictionary::GetRedsSettlementModel(name);
      if (!neighbour.IsTrustReachedMax()) neighbour.SetCurrentMission(neighbour.NextMission());
    }
  }

  /// Launches again and again on the profile as it is now, each time after `damage`.
  void PlayDamaged(std::string_view what, int full, const std::function<void()>& damage) {
    // The game is quit before the folders are read, so that it is not writing to them while the
    // sound copies are taken.
    game.Quit();
    const Files soundProfile = ReadFolder(profile.path());
    const Files soundData = ReadFolder(data.path());
    Repeat(fmt::format("inputs: {}, in the whole game", what), Amount(1, full), [&] {
      // Both folders go back before the new damage, so that neither earlier damage nor what was
      // played in the last round carries over.
      Restore(profile, soundProfile);
      Restore(data, soundData);
      damage();
      PlayOrRefuse();
      game.Quit();
    });
  }

  // Starts from the file in the folder if there is one and from the shipped file otherwise, so a
  // data file can be damaged before it has ever been written there. Mild damage changes up to
  // three values and needs text that parses; the rest goes through Text, which takes anything.
  void Damage(const TempFolder& folder, const std::string& file) {
    const bool written = exists(folder.path() / file);
    const std::string sound = written ? ReadFile(folder.path() / file) : Shipped(file);
    const bool mild = TryParseJson(sound) && !dice.OneIn(3);
    folder.Write(file, mild ? mutator.Values(sound, 3) : mutator.Text(sound));
  }

  static void Deliver(const Message& message) {
    World::Current().Deliver("ZREvents", message.method, message.text);
  }

  Mutator mutator{dice};
  Monkey monkey{game};

 private:
  static void Restore(const TempFolder& folder, const Files& files) {
    // The folder is emptied first, since writing the old files back would leave those that the
    // last round added.
    remove_all(folder.path());
    for (const auto& [name, contents] : files) folder.Write(name, contents);
  }

  void PlayOrRefuse() {
    // Read after the damage and before the launch, so that a refused launch can be shown to have
    // left the save byte for byte as it found it.
    const std::string save = ReadFile(profile.path() / "saveData.txt");
    // Errors from before are taken out, so that those looked for below belong to this launch.
    game.TakeLog(LogType::Error);
    game.Relaunch(600);
    game.WaitUntil([] { return Scenes::ActiveName() == "game"; }, 30);
    if (game.IsRunning()) return Play();
    // A launch that stops must exit with something other than 0, log an error but no exception,
    // and leave the save alone.
    EXPECT_NE(game.exitStatus(), 0);
    EXPECT_THAT(game.TakeLog(LogType::Error), Not(IsEmpty()));
    EXPECT_THAT(game.TakeLog(LogType::Exception), IsEmpty());
    EXPECT_EQ(ReadFile(profile.path() / "saveData.txt"), save);
  }

  void Play() {
    ReturnToSettlement();
    game.Tap("hud/rating");
    game.Wait(0.2f);
    for (int action = 0; action < 20 && !HasFailure(); ++action) {
      // One action at a time, so that a failed check points at the action just before it.
      monkey.Play(1);
      ExpectSound();
    }
    if (dice.OneIn(10)) Application::Current().Draw();
  }
};

TEST_F(DamagedGameTest, Saves) {
  PlayDamaged("saves", 160, [&] {
    // Scrambling twice gives the text back, so the same call opens the save here and closes it
    // again below.
    const std::string text = Scrambled(ReadFile(profile.path() / "saveData.txt"));
    // Damage to the names would only have the values passed over.
    Json save = ParseJson(text);
    for (Json& entries : save) {
      for (Json& entry : entries) {
        // The value is written out as a document of its own, so that Values can change one leaf of
        // it, or the value itself if it is a plain one.
        if (dice.OneIn(4)) entry["Value"] = ParseJson(mutator.Values(WriteJson(entry["Value"]), 1));
      }
    }
    profile.Write("saveData.txt", Scrambled(WriteJson(save)));
  });
}

TEST_F(DamagedGameTest, PreferencesAndTheLocalBoard) {
  PlayDamaged("preferences and local boards", 80, [&] {
    profile.Write("leaderboard.json", mutator.Text(SampleBoard()));
    Damage(profile, "preferences.json");
  });
}

TEST_F(DamagedGameTest, DataFiles) {
  PlayDamaged("data files", 200, [&] {
    // Half the inputs damage blx_configs.json, a sixth reds_missions.json and a third one of the
    // host files.
    const char* other = dice.OneIn(3) ? "reds_missions.json" : dice.Pick(kHostFiles);
    Damage(data, dice.OneIn(2) ? "blx_configs.json" : other);
  });
}

TEST_F(DamagedGameTest, ServerReplies) {
  LoopbackServer server;
  // The addresses are set before PlayDamaged, which copies the data folder: its restored
  // app_config.json then still points at this server in each round.
  game.options.leaderboardUrl = server.Url();
  Json configuration = ParseJson(Shipped("app_config.json"));
  configuration["ovt"].at("main_ovt_domain") = server.Url();
  data.Write("app_config.json", WriteJson(configuration));
  PlayDamaged("server replies", 60, [&] {
    const auto delivery =
        dice.OneIn(8) ? LoopbackServer::Delivery::cutOff : LoopbackServer::Delivery::whole;
    // Both replies are damaged now and captured by value, so that repeated requests in one launch
    // get the same text and the handler draws no dice.
    server.AnswerWith([delivery, board = mutator.Text(SampleBoard()),
                       remote = mutator.Text(Shipped("default_storage_config.json"))](
                          const LoopbackServer::Request& request) {
      return LoopbackServer::Reply{200, request.method == "POST" ? remote : board, {}, delivery};
    });
  });
}

TEST_F(DamagedGameTest, NativeMessages) {
  const std::vector<Message> messages = SoundMessages();
  Repeat("inputs: native messages, in the whole game", Amount(300, 30'000), [&] {
    const Message& sound = dice.Pick(messages);
    // One message in twenty goes to a method drawn anew, so that a text can reach a handler it was
    // not written for.
    Deliver({dice.OneIn(20) ? dice.Pick(messages).method : sound.method, mutator.Text(sound.text)});
    // A sound message after a damaged one shows whether the handler still works.
    if (dice.OneIn(4)) Deliver(sound);
    dice.OneIn(20) ? monkey.Play(1) : game.Step();
    EXPECT_THAT(game.TakeLog(LogType::Exception), IsEmpty());
  });
  // Only the native side can end an ad that it has announced.
  for (const char* kind : {"interstitial", "rewardedVideo"}) Deliver(AdEvent(kind, "closed"));
  ExpectCameraMoves();
  ExpectSound();
}

}  // namespace
}  // namespace yarl::Stress
