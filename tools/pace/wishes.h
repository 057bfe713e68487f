#pragma once

#include <optional>
#include <vector>

#include "settlement/balance/resource_amounts.h"

namespace yarl {

/// One of a hut's lines of upgrades; with `UpgradeType::none`, the building of the hut.
struct Purchase {
  HutName hut;
  UpgradeType line;
};

struct Trade {
  ResourceName give;
  ResourceName get;
  float given;
};

/// What can be done now, in this order. Without a purchase it readies the goods for a mission.
struct Errand {
  std::vector<Trade> trades;
  int invitations = 0;
  std::optional<Purchase> purchase;
};

/// Thinks as a sensible player does: what is cheap comes first, new huts and missions are worth
/// saving for, and the defences become urgent only after a defeat. It goes by what the windows
/// show, and knows nothing of missions not yet taken or of the raiders' strength.
std::optional<Errand> NextErrand(bool lastRaidLost);

/// Seconds in which the empty store of a producing hut fills.
float StoreSeconds(HutName hut);

/// The huts with a store to collect from.
inline constexpr std::array kWorkshops{HutName::woodHut, HutName::stoneHut,   HutName::ironHut,
                                       HutName::meatHut, HutName::leatherHut, HutName::fishHut};

}  // namespace yarl
