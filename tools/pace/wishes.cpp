#include "pace/wishes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "screens/windows/market/market_popup.h"
#include "settlement/balance/object_keys.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/economy/stock/resource_control.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl {
namespace {

namespace Huts = HutModelsDictionary;
using enum ResourceName;

// How many times as long as for a plain upgrade the player is willing to save.
constexpr float kForAHut = 5;
constexpr float kForAMission = 3;
constexpr float kForAnUpgrade = 1;
constexpr float kAfterADefeat = 4;
constexpr float kWithoutNeed = 0.5f;

constexpr float kLongestAbsence = 12 * 3600;
// A finger does not hit the exact amount on a slider, so it goes a little beyond.
constexpr float kTradeMargin = 1.03f;

constexpr Purchase kMoreRoom{HutName::yarlHut, UpgradeType::capacity};

struct Wish {
  std::optional<Purchase> purchase;
  ResourceAmounts price;
  float patience;
};

float Stock(ResourceName resource) { return ResourceControl::GetResourceNumber(resource); }

bool IsFromMarket(ResourceName resource) { return resource > nothing && resource < population; }

float Course(ResourceName give, ResourceName get) {
  MarketPopupModel market;
  market.ourResourceName = give;
  market.nativeResourceName = get;
  return market.CurrentExchangeCourse();
}

float Output(HutName hut) {
  return Huts::GetBuildStatus(hut) ? Huts::GetProducingHutModel(hut).CurrentRate() : 0;
}

/// Units a second, were everything put towards this one resource.
float Income(ResourceName resource) {
  if (resource >= population) return Output(HutName::yarlHut) / YarlHutModel::DEFAULT_SETTLER_PRICE;
  if (resource == influence) return Output(HutName::yarlHut);
  if (!IsFromMarket(resource)) return Output(ObjectKeys::GetResourcesHut(resource));
  float income = 0;
  for (const HutName hut : kWorkshops) {
    income += Output(hut) / Course(ObjectKeys::GetHutsResource(hut), resource);
  }
  return income;
}

/// How dear the wish feels: the seconds of income that its scarcest part takes, against patience.
float Burden(const Wish& wish) {
  float seconds = 0;
  for (const auto& [resource, amount] : wish.price) {
    // Influence has few other uses, so what lies there already feels free.
    const float felt = resource == influence ? amount - Stock(influence) : amount;
    if (resource < population) seconds = std::max(seconds, felt / Income(resource));
  }
  return seconds / wish.patience;
}

Wish WishFor(Purchase purchase, float patience) {
  const DecorativeHutModel& hut = Huts::GetDecorativeHutModel(purchase.hut);
  if (!hut.isBuilt)
    return {Purchase{purchase.hut, UpgradeType::none}, hut.GetBuildPrice(), patience};
  return {purchase, hut.GetUpgradePrice(purchase.line), patience};
}

float SettlersLacking(const ResourceAmounts& price) {
  return std::max(price.Find(population).value_or(0) - Stock(population), 0.f);
}

bool LacksRoom(const ResourceAmounts& price) {
  return SettlersLacking(price) + price.Find(place).value_or(0) > Stock(place);
}

void AddHutWishes(std::vector<Wish>& wishes, HutName hut, bool lastRaidLost) {
  const auto add = [&](UpgradeType line, float patience) {
    wishes.push_back(WishFor({hut, line}, patience));
  };
  if (!Huts::GetBuildStatus(hut)) {
    // The steward has warned that leather draws raiders.
    const bool defended =
        Huts::GetBuildStatus(HutName::tower) && Huts::GetBuildStatus(HutName::stockade);
    if (hut != HutName::leatherHut || defended) add(UpgradeType::none, kForAHut);
  } else if (hut == HutName::tower || hut == HutName::stockade) {
    add(UpgradeType::security, lastRaidLost ? kAfterADefeat : kWithoutNeed);
  } else if (hut == HutName::yarlHut) {
    add(UpgradeType::rate, kWithoutNeed);
  } else {
    add(UpgradeType::rate, kForAnUpgrade);
    if (StoreSeconds(hut) < kLongestAbsence) add(UpgradeType::capacity, kForAnUpgrade);
  }
}

void AddMissionWish(std::vector<Wish>& wishes, const MissionModel* mission) {
  if (!mission || mission->IsCompleted()) return;
  if (const auto* level = dynamic_cast<const LevelMissionModel*>(mission)) {
    wishes.push_back(WishFor({level->hutName, level->upgradeType}, kForAMission));
  } else if (const auto* goods = dynamic_cast<const ResourceMissionModel*>(mission)) {
    wishes.push_back({std::nullopt, goods->resources, kForAMission});
  }
}

/// The most pressing first.
std::vector<Wish> Wishes(bool lastRaidLost) {
  std::vector<Wish> wishes;
  for (const HutName hut : kHuts) AddHutWishes(wishes, hut, lastRaidLost);
  for (const SettlementName name : redsSettlements) {
    AddMissionWish(wishes,
                   SettlementModelsDictionary::GetRedsSettlementModel(name).CurrentMission());
  }
  for (Wish& wish : wishes) {
    if (LacksRoom(wish.price)) wish = WishFor(kMoreRoom, wish.patience);
  }
  std::ranges::stable_sort(wishes, {}, &Burden);
  return wishes;
}

/// The part of the stock that no more pressing wish has a claim on.
class Purse {
 public:
  Purse() {
    for (const ResourceName resource : kStocks) left_[resource] = Stock(resource);
  }

  /// Sets aside as much of the price as there is. Gives the errand if that is all of it.
  std::optional<Errand> Claim(const Wish& wish) {
    Errand errand{.purchase = wish.purchase};
    bool covered = ClaimSettlers(SettlersLacking(wish.price), errand);
    for (const auto& [resource, amount] : wish.price) {
      if (resource < nothing) covered &= Take(resource, amount) == 0;
    }
    for (const auto& [resource, amount] : wish.price) {
      if (IsFromMarket(resource)) covered &= ClaimByTrade(resource, Take(resource, amount), errand);
    }
    return covered ? std::optional(errand) : std::nullopt;
  }

 private:
  /// Answers how much was not there.
  float Take(ResourceName resource, float amount) {
    const float taken = std::min(amount, left_[resource]);
    left_[resource] -= taken;
    return amount - taken;
  }

  bool ClaimSettlers(float lacking, Errand& errand) {
    constexpr float kParty = YarlHutModel::DEFAULT_SETTLERS_NUMBER;
    const float invitations = std::ceil(lacking / kParty);
    errand.invitations = static_cast<int>(invitations);
    return Take(influence, invitations * kParty * YarlHutModel::DEFAULT_SETTLER_PRICE) == 0;
  }

  /// Pays with whatever buys the most.
  bool ClaimByTrade(ResourceName good, float lacking, Errand& errand) {
    const auto worth = [&](ResourceName own) { return left_[own] / Course(own, good); };
    while (lacking > 0) {
      const ResourceName own =
          std::ranges::max({wood, stone, iron, meat, leather, fish}, {}, worth);
      if (left_[own] < 1) return false;
      const float wanted = std::ceil(lacking * Course(own, good) * kTradeMargin);
      const float given = wanted - Take(own, wanted);
      errand.trades.push_back({own, good, given});
      lacking -= given / Course(own, good) / kTradeMargin;
      if (given == wanted) break;
    }
    return true;
  }

  std::map<ResourceName, float> left_;
};

}  // namespace

std::optional<Errand> NextErrand(bool lastRaidLost) {
  Purse purse;
  for (const Wish& wish : Wishes(lastRaidLost)) {
    if (auto errand = purse.Claim(wish)) return errand;
  }
  return std::nullopt;
}

float StoreSeconds(HutName hut) {
  const ProducingHutModel& model = Huts::GetProducingHutModel(hut);
  return model.CurrentCapacity() / model.CurrentRate();
}

}  // namespace yarl
