#pragma once

#include "settlement/balance/game_balance_parser.h"
#include "settlement/persistence/savable_object.h"
#include "settlement/persistence/save_manager.h"
#include "support/app_test.h"

namespace yarl {

/// Gives the settlement's models what they need: the balance and a save manager.
class SettlementTest : public AppTest {
 public:
  /// Launches, or launches again, as a player who has the tutorial behind them.
  void LaunchSettlement() {
    Launch();
    GameBalanceParser::Parse();
    SavableObject::SetTutorCompleted(true);
    AddObject("SaveManager").Add<SaveManager>().Reload();
  }
};

}  // namespace yarl
