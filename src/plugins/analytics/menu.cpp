/*
 * Builds the debug menu, whose buttons fire analytics events by hand. The constructor puts the
 * page tree together once, and each button holds a function to run when it is pressed. The
 * generator buttons need a live event manager instance, while the others call static functions of
 * the manager. The inner-event buttons pass a name that is looked up in a table of ready-made
 * events.
 */
#include "plugins/analytics/menu.h"

namespace yarl::Tallyra {

DataMap TestData() { return MakeData({{"key1", "value1"}, {"key2", "value2"}}); }

namespace UI {
namespace {

void SetTestPlayer() {
  EventManager::SetCustomData(
      MakeData({{"player_name", "username"}, {"player_level", "11"}, {"own_gold", "1000"}}));
}

}  // namespace

Menu::Menu() : DebugUI::Menu("Tallyra") {
  InitMenuFolder({Action("Set Custom\nData", SetTestPlayer), GeneratorPage(), CustomEventsPage(),
                  InnerEventsPage()});
}

MenuFolder Menu::GeneratorPage() {
  // The instance is looked up at each press, not when the page is built, and without one the press
  // does nothing.
  const auto start = [] {
    if (const auto& manager = *EventManager::Instance) manager->GenerateEventsStart();
  };
  const auto stop = [] {
    if (const auto& manager = *EventManager::Instance) manager->GenerateEventsStop();
  };
  return Page("Generate Events",
              {Action("Generate Events\nStart", start), Action("Generate Events\nStop", stop)});
}

MenuFolder Menu::CustomEventsPage() {
  const auto log = [] { EventManager::LogEvent("LogEvent", TestData()); };
  // The start and end buttons must give the same name, as the name is all that EndTimedEvent
  // receives.
  const auto start = [] { EventManager::LogTimedEvent("TestTimedEvent", TestData()); };
  const auto end = [] { EventManager::EndTimedEvent("TestTimedEvent"); };
  return Page("Custom Events", {Action("Log Event", log), Action("Log Timed Event", start),
                                Action("End Timed Event", end)});
}

MenuFolder Menu::InnerEventsPage() {
  // The lambda copies only the view, so the event name must outlive the button, as the literals
  // below do. It must also equal a name in listGenerateEvents exactly, because GenerateEvent sends
  // nothing for an unknown one.
  const auto sends = [](std::string label, std::string_view event) {
    return Action(std::move(label), [=] { EventManager::GenerateEvent(event); });
  };
  return Page(
      "Inner Events",
      {Page("Regular Events",
            {sends("Start Scene", "StartScene"), sends("Button Click", "ButtonClick"),
             sends("Game Over", "GameOver")}),
       Page("Level Events", {sends("Start Level", "StartLevel"), sends("Level Win", "LevelWin"),
                             sends("Level Lose", "LevelLose")}),
       Page("Loot Events",
            {sends("Loot Consume", "LootConsume"), sends("Loot Append", "LootAppend")}),
       Page("InApp Events", {sends("InApp Shop\nBtn Click", "InappShopButtonClick"),
                             sends("InApp Shop\nItem Click", "InappItemButtonClick"),
                             sends("InApp Purchase\nCompleted", "InappPurchaseCompleted"),
                             sends("InApp Purchase\nFailed", "InappPurchaseFailed"),
                             sends("InApp Purchase\nCancelled", "InappPurchaseCancelled"),
                             sends("InApp Purchase\nRefunded", "InappPurchaseRefunded"),
                             sends("InApp Purchase\nRestored", "InappPurchaseRestored")})});
}

}  // namespace UI
}  // namespace yarl::Tallyra
