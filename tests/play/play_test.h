#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace yarl {

/// A scenario: the whole game on a fresh profile, in English, with a fixed seed and date. It calls
/// `game.Launch()` itself. A logged exception fails it unless it is taken with `game.TakeLog`.
class PlayTest : public testing::Test {
 public:
  PlayTest();
  ~PlayTest() override;

  /// What can be read on the screen, where the path holds `within`.
  std::vector<std::string> Texts(std::string_view within = {}) const;

  TempFolder profile;
  /// Files written here take the place of the shipped ones.
  TempFolder data;
  Driver game;
};

}  // namespace yarl
