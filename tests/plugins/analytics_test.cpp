/*
 * Drives the analytics plugin through its static calls and checks what reaches the recorded native
 * side, the log and the listeners. Calls made before the manager exists are held back, so some
 * tests call first and start the plugin afterwards, while the others start it at once. Reading
 * calls, lines or logs also empties them, so each check covers only what happened since the one
 * before. The last tests go round the manager to the log-only bridges, or through its generator
 * and debug menu.
 */
#include "plugins/analytics/event_manager.h"
#include "plugins/analytics/native_bridge.h"
#include "plugins/native_plugin_test.h"

namespace yarl::Tallyra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kNativeClass = "com.zel.analytics.EventGenerator";

/// Keys "a", "b" and so on, all with the value "1".
DataMap Letters(int count) {
  const DataMap data = MakeData({});
  for (char letter = 'a'; letter < 'a' + count; ++letter)
    data->emplace_back(std::string{letter}, "1");
  return data;
}

class AnalyticsTest : public NativePluginTest {
 protected:
  // Steps until the start is over and sets aside what was sent meanwhile. The event for the first
  // scene is removed and the lines are thrown away, so that tests see only what they caused. The
  // manager returned is the current instance, which is not the object added here if another came
  // first.
  EventManager& StartPlugin() {
    AddObject("Tallyra").Add<EventManager>();
    Step(5);
    startCalls = native().TakeCalls();
    std::erase(startCalls, "generateStartSceneEvent(0, SceneCustomCode)");
    TakeLines();
    return **EventManager::Instance;
  }

  Lines startCalls;
};

TEST_F(AnalyticsTest, EarlyCallsGoOutInOrderAtTheStartWithCustomDataLast) {
  EventManager::SetCustomData(MakeData({{"replaced", "1"}}));
  EventManager::SetCustomData(Letters(1));
  // Empty data does not replace what was set before, so the start sends {a=1} from the call above.
  EventManager::SetCustomData(Letters(0));
  EventManager::LogTimedEvent("A");
  EventManager::LogEvent("B", Letters(2));
  // Unlike the logged events, a button click made before the start is not kept.
  EventManager::ButtonClick("lost");
  EventManager::EndTimedEvent("A");
  EventManager::LogEvent("C");
  EXPECT_THAT(native().TakeCalls(), IsEmpty());

  // The twin comes first and stays. The second manager's object is gone by the end, and the early
  // calls go out only once.
  AddObject("twin").Add<EventManager>();
  StartPlugin();
  EXPECT_THAT(startCalls, ElementsAre("generateLogTimedEvent(A)", "generateLogEvent(B, {a=1, b=1})",
                                      "generateEndTimedEvent(A)", "generateLogEvent(C)",
                                      "generateSetCustomData({a=1})"));
  EXPECT_EQ(Scenes::Find("Tallyra"), nullptr);
}

TEST_F(AnalyticsTest, BadEventsAreRefused) {
  StartPlugin();
  EventManager::LogEvent("");
  EventManager::LogEvent("", Letters(1));
  EventManager::LogEvent("name", nullptr);
  EventManager::LogTimedEvent("name", nullptr);
  EventManager::EndTimedEvent("");
  EventManager::SetCustomData(nullptr);
  // Six calls give five lines: custom data that is null is ignored without a word.
  EXPECT_THAT(TakeLines(), ElementsAre("Tallyra: ERROR Empty logEventName; LogEvent",
                                       "Tallyra: ERROR Empty logEventName at LogEvent",
                                       "Tallyra: ERROR Data is null at LogEvent",
                                       "Tallyra: ERROR Data is null at LogTimedEvent",
                                       "Tallyra: ERROR Empty timedEventName at EndTimedEvent"));

  const DataMap ending = MakeData({{"end_timed_event", ""}});
  const DataMap both = MakeData({{"end_timed_event", ""}, {"custom_event_name", ""}});
  const auto names = [](const char* key) {
    return testing::ThrowsMessage<std::invalid_argument>(HasSubstr(key));
  };
  // Reserved keys are refused by an exception and not by a log line, and its message names the
  // key. Nothing may reach the native side.
  EXPECT_THAT([&] { EventManager::LogEvent("name", both); }, names("custom_event_name"));
  EXPECT_THAT([&] { EventManager::LogTimedEvent("name", ending); }, names("end_timed_event"));
  EXPECT_THAT([&] { EventManager::SetCustomData(ending); }, names("end_timed_event"));
  EXPECT_THAT(native().TakeCalls(), IsEmpty());
}

TEST_F(AnalyticsTest, TimedEventsAndCustomDataKeepTheirLastEightKeys) {
  const DataMap plain = Letters(10);
  const DataMap timed = Letters(10);
  const DataMap custom = Letters(9);
  EventManager::LogEvent("plain", plain);
  EventManager::LogTimedEvent("timed", timed);
  EventManager::SetCustomData(custom);
  // Custom data is cut as soon as it is set: nine keys lose the oldest, a. The timed event still
  // has all ten, as it is cut only when it is sent.
  EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("Был удален эвент: a"));
  EXPECT_THAT(*timed, SizeIs(10));

  StartPlugin();
  EXPECT_THAT(TakeLog(LogType::Warning), ElementsAre("Был удален эвент: a", "Был удален эвент: b"));
  // The plain event keeps all ten keys and begins with a. The timed one lost a and b and begins
  // with c, and the custom data lost a and begins with b.
  EXPECT_THAT(startCalls, ElementsAre(HasSubstr("{a=1"), HasSubstr("{c=1"), HasSubstr("{b=1")));
  // The cut is made in the very map that the caller passed in, so the caller sees it shrink from
  // ten to eight.
  EXPECT_THAT(*timed, SizeIs(8));
}

TEST_F(AnalyticsTest, AnOperationIsTracedLoggedAndAnnounced) {
  *EventManager::customCodeEnable = *EventManager::ccDebugMode = true;
  EventManager& manager = StartPlugin();
  Hear(manager.LootConsumeEvent, "loot");
  Hear(manager.RevenueLogEvent, "revenue");
  EventManager::LootConsume("wood", 5, "tower");
  EventManager::TLlogRevenue("chest", 1, 2);
  EventManager::GenerateEvent("AppStart");

  // Revenue is traced and announced but makes no native call, and GenerateEvent leaves no trace in
  // any of the three lists.
  EXPECT_THAT(native().TakeCalls(), ElementsAre("generateLootConsumeEvent(wood, tower, 5)"));
  EXPECT_THAT(TakeLines(),
              ElementsAre("Tallyra: Call Android. LootConsume. name: wood volume: 5",
                          "Tallyra: LootConsume, name=wood, volume=5, target=tower",
                          "Tallyra: Call Android. TLlogRevenue",
                          "Tallyra: TLlogRevenue, productID=chest, price=1, quantity=2"));
  EXPECT_THAT(heard, ElementsAre("loot", "revenue"));
}

TEST_F(AnalyticsTest, ScenesAreReportedAndStoppedTimeIsAnnounced) {
  EventManager& manager = StartPlugin();
  for (const char* scene : {"loading", "game", "game", "loading"}) Open(scene);
  Hear(manager.PauseEvent, "pause");
  Hear(manager.ResumeEvent, "resume");
  for (const float scale : {0.f, 0.5f, 1.f}) {
    Time::SetScale(scale);
    Step(2);
  }
  // Both 0 and 0.5 are announced as a pause, so any change to a scale below 1 counts here, and
  // only the return to 1 is a resume.
  EXPECT_THAT(heard, ElementsAre("pause", "pause", "resume"));
  // The game scene opened twice in a row is reported once, while the return to loading is reported
  // again.
  EXPECT_THAT(native().TakeCalls(),
              ElementsAre("generateStartSceneEvent(1, loading)", "generateStartSceneEvent(2, game)",
                          "generateStartSceneEvent(1, loading)"));
}

TEST_F(AnalyticsTest, EachResumeLooksForTheClassAgainAndKeepsWhatItHad) {
  // The failures are set before the resume, because that is when the class is looked up. The
  // result is the number of native calls recorded from the resume and one click.
  const auto resumeAndClick = [&](std::set<std::string> failing) {
    native().failing = std::move(failing);
    Send(PauseEvent{true});
    Send(PauseEvent{false});
    Step();
    EventManager::ButtonClick("map");
    return native().TakeCalls().size();
  };
  native().failing = {kNativeClass};
  StartPlugin();
  EXPECT_EQ(resumeAndClick({kNativeClass}), 0);
  EXPECT_EQ(resumeAndClick({}), 1);
  // The new lookup fails, but the class found by the resume before it is still used. The click is
  // recorded although the call itself fails too.
  EXPECT_EQ(resumeAndClick({kNativeClass, "generateButtonClickEvent"}), 1);
  EXPECT_THAT(TakeLog(LogType::Exception), SizeIs(4));
}

TEST_F(AnalyticsTest, LogOnlyBridgesTraceInTheirOwnWords) {
  MacBridge mac;
  MockBridge mock;
  for (INativeBridge* bridge : std::initializer_list<INativeBridge*>{&mac, &mock}) {
    bridge->DebugMode = true;
    bridge->StartApp();
    bridge->LogEvent("plain");
    bridge->LogEvent("full", {});
    bridge->TLlogRevenue("chest", 1, 1);
  }
  EXPECT_EQ(mock.GetURL(), "");
  // Four calls leave three entries: this bridge writes nothing for an event without data, while
  // the mock traces it.
  EXPECT_THAT(TakeLog(LogType::Log),
              ElementsAre("Call macOS. StartApp", "Call macOS. _TLcustom. name: full data: {}",
                          "Call macOS. TLlogRevenue. "));
  EXPECT_THAT(
      TakeLines(),
      ElementsAre("Tallyra: Call Mock. StartApp", "Tallyra: Call Mock. LogEvent. name: plain",
                  "Tallyra: Call Mock. LogEvent. name: full data: {}",
                  "Tallyra: Call Mock. TLlogRevenue.", "Tallyra: Call Mock. GetURL"));
  // Neither bridge may touch the native side, not even to look for its class.
  EXPECT_EQ(native().classLookups, 0);
}

TEST_F(AnalyticsTest, TheGeneratorSendsTenEventsASecondForEachStart) {
  EventManager& manager = StartPlugin();
  // Empties the lines once a second and adds up their number, so it returns what was sent in that
  // span only.
  const auto sentIn = [&](int seconds) {
    std::size_t lines = 0;
    for (int second = 0; second < seconds; ++second) {
      Wait(1);
      lines += TakeLines().size();
    }
    return lines;
  };
  manager.GenerateEventsStart();
  // A generator falls two short of ten a second over its first stretch: 100 - 2 = 98.
  EXPECT_EQ(sentIn(10), 98);
  manager.GenerateEventsStart();
  // The second start adds a generator and does not replace the first. The one already running
  // sends 20 in two seconds and the new one 18, and a single stop ends both.
  EXPECT_EQ(sentIn(2), 20 + 18);
  manager.GenerateEventsStop();
  EXPECT_EQ(sentIn(1), 0);
}

TEST_F(AnalyticsTest, EveryEventButtonOfTheDebugMenuSendsItsEvent) {
  StartPlugin().DebugMenu = true;
  Press({"Set Custom\nData", "Custom Events", "Log Timed Event", "Back", "Inner Events"});
  EXPECT_THAT(
      native().TakeCalls(),
      ElementsAre("generateSetCustomData({player_name=username, player_level=11, own_gold=1000})",
                  "generateLogTimedEvent(TestTimedEvent, {key1=value1, key2=value2})"));

  for (const char* folder : {"Regular Events", "Level Events", "Loot Events", "InApp Events"}) {
    Press({folder});
    // Works on a copy of the page's buttons, because each press may change the page while the loop
    // is still running.
    for (const auto buttons = page().buttons; const auto& [label, area] : buttons) {
      if (label != "Back") Press({label});
    }
    Press({"Back"});
  }
  const Lines calls = native().TakeCalls();
  // The set drops repeated calls, so 15 counts the different ones that the four folders send
  // between them.
  EXPECT_THAT(std::set(calls.begin(), calls.end()), SizeIs(15));
}

}  // namespace
}  // namespace yarl::Tallyra
