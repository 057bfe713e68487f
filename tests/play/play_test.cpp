/*
 * Prepares a scenario on its own profile and data folders at a fixed time, leaving the launch to
 * the test, and at the end quits before reading the log, so exceptions during the quit count too.
 */
#include "play/play_test.h"

#include "engine/system/calendar.h"

namespace yarl {

PlayTest::PlayTest() {
  game.options = {.profile = profile.path(), .data = data.path()};
  game.launchTime = Calendar::ToInstant({2026, 3, 10, 12}).value();
}

PlayTest::~PlayTest() {
  game.Quit();
  EXPECT_THAT(game.TakeLog(LogType::Exception), testing::IsEmpty());
}

std::vector<std::string> PlayTest::Texts(std::string_view within) const {
  std::vector<std::string> texts;
  for (const ScreenItem& item : game.Screen()) {
    if (!item.text.empty() && item.path.find(within) != std::string::npos)
      texts.push_back(item.text);
  }
  return texts;
}

}  // namespace yarl
