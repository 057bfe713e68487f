/*
 * Sends made-up analytics events for testing, all taken from one constant table. An entry is
 * picked by name for a menu button, or at random for the generator. The generator is an endless
 * routine, and the manager keeps the handles of those it started so that they can be stopped
 * together.
 */
#include <array>

#include "engine/core/random.h"
#include "plugins/analytics/event_manager.h"
#include "plugins/analytics/menu.h"

namespace yarl::Tallyra {
namespace {

// The sender is a plain function pointer, so a lambda used for it must not capture anything.
struct TestEvent {
  std::string_view name;
  void (*send)();
};

using Manager = EventManager;
constexpr const char* kItem = "TestInappID";

// The size must match the number of entries. With too few, the rest would hold a null sender that
// a random pick could call; with too many, the table would not compile.
constexpr std::array<TestEvent, 18> listGenerateEvents{{
    {"StartScene", [] { Manager::StartScene(404, "TestScene"); }},
    {"ButtonClick", [] { Manager::ButtonClick("TestClick"); }},
    {"LootAppend", [] { Manager::LootAppend("TestLoot", 777); }},
    {"LootConsume", [] { Manager::LootConsume("TestLoot", 666, "waste_of_money"); }},
    {"StartLevel", [] { Manager::StartLevel("TestLevel", "TestMode"); }},
    {"LevelWin", [] { Manager::LevelWin("TestLevel", "TestMode"); }},
    {"LevelLose", [] { Manager::LevelLose("TestLevel", "TestMode"); }},
    {"GameOver", [] { Manager::GameOver("TestMode"); }},
    {"InappShopButtonClick", Manager::InappShopButtonClick},
    {"InappItemButtonClick", [] { Manager::InappItemButtonClick("TestNameInApp", kItem); }},
    {"InappPurchaseCompleted", [] { Manager::InappPurchaseCompleted(kItem); }},
    {"InappPurchaseFailed", [] { Manager::InappPurchaseFailed(kItem); }},
    {"InappPurchaseCancelled", [] { Manager::InappPurchaseCancelled(kItem); }},
    {"InappPurchaseRefunded", [] { Manager::InappPurchaseRefunded(kItem); }},
    {"InappPurchaseRestored", [] { Manager::InappPurchaseRestored(true); }},
    {"LogEvent", [] { Manager::LogEvent("LogEventName", TestData()); }},
    {"TLlogRevenue", [] { Manager::TLlogRevenue("TestProductID", 1, 1); }},
    {"TLlogRevenueWithData",
     [] {
       Manager::TLlogRevenueWithData("TestProductID", 1, 1, "TestType", "TestReceipt", "TestData");
     }},
}};

// Sends the first event after 0.3 seconds and then one about every 0.1 seconds. The loop has no
// exit, so it runs until its handle is stopped.
Routine Generate() {
  co_await Seconds(0.3f);
  for (;;) {
    Manager::RandomGenerate();
    co_await Seconds(0.1f);
  }
}

}  // namespace

// Each call adds another generator beside those already running, so two starts double the rate.
void EventManager::GenerateEventsStart() { generators_.push_back(Start(Generate())); }

void EventManager::GenerateEventsStop() {
  // The exchange leaves the member empty before the handles are stopped, so a second stop finds
  // nothing to do.
  for (RoutineHandle& generator : std::exchange(generators_, {})) generator.Stop();
}

void EventManager::RandomGenerate() {
  // This counts on Range leaving out its upper bound, since 18 entries have the indexes 0 to 17.
  listGenerateEvents[Random::Range(0, static_cast<int>(listGenerateEvents.size()))].send();
}

void EventManager::GenerateEvent(std::string_view name) {
  // Names are compared exactly, and one that is not in the table is ignored without a message.
  const auto* event = std::ranges::find(listGenerateEvents, name, &TestEvent::name);
  if (event != listGenerateEvents.end()) event->send();
}

}  // namespace yarl::Tallyra
