/*
 * Rates the settlement as the sum of six shares, scaled up to a million. Each share averages one
 * measure over a fixed list of huts or settlements, as a fraction of its maximum, and multiplies
 * it by a weight; the six weights add up to 1, so changing one calls for changing another.
 */
#include "settlement/standing/rating_calculator.h"

#include <array>
#include <cstdint>

#include "engine/core/numbers.h"
#include "settlement/economy/huts/hut_models_dictionary.h"
#include "settlement/neighbours/settlement_model.h"

namespace yarl::RatingCalculator {
namespace {

constexpr float RATE_WEIGHT = 0.1f;
constexpr float CAPACITY_WEIGHT = 0.1f;
constexpr float INFLUENCE_WEIGHT = 0.12f;
constexpr float POPULATION_WEIGHT = 0.15f;
constexpr float SECURITY_WEIGHT = 0.03f;
constexpr float TRUST_WEIGHT = 0.5f;
constexpr int LEVEL_MAX = 100;
constexpr int RATING_MAX = 1'000'000;
constexpr int TRUST_MAX = 100;

// The length of a list is also its divisor, so another hut here lowers what each of the others
// counts for.
constexpr std::array producingHuts{HutName::fishHut, HutName::ironHut,  HutName::leatherHut,
                                   HutName::meatHut, HutName::stoneHut, HutName::woodHut};
constexpr std::array securityHuts{HutName::tower, HutName::stockade};
constexpr std::array yarlHut{HutName::yarlHut};

/// The order of the operations matters: ratings are compared between players to the last digit.
template <class Name, std::size_t count>
float Summand(const std::array<Name, count>& names, int (&measure)(Name), float weight, int max) {
  // Example: six huts at level 50 sum to 300, and 300 * 0.1 / (6 * 100) is 0.05, or 50,000 points
  // of the rating.
  std::int64_t sum = 0;
  for (const Name name : names) sum += measure(name);
  return static_cast<float>(sum) * weight / static_cast<float>(count * max);
}

}  // namespace

int Rating() {
  // Float addition rounds at each step, so another order of these terms could change the last
  // digit.
  const float sum = RateSummand() + CapacitySummand() + SecuritySummand() + TrustSummand() +
                    InfluenceSummand() + PopulationSummand();
  return ToInt(sum * RATING_MAX);
}

float RateSummand() {
  return Summand(producingHuts, HutModelsDictionary::GetRateLevel, RATE_WEIGHT, LEVEL_MAX);
}

float CapacitySummand() {
  return Summand(producingHuts, HutModelsDictionary::GetCapacityLevel, CAPACITY_WEIGHT, LEVEL_MAX);
}

float SecuritySummand() {
  return Summand(securityHuts, HutModelsDictionary::GetSecurityLevel, SECURITY_WEIGHT, LEVEL_MAX);
}

float TrustSummand() {
  return Summand(redsSettlements, SettlementModelsDictionary::GetRedsSettlementTrust, TRUST_WEIGHT,
                 TRUST_MAX);
}

float InfluenceSummand() {
  return Summand(yarlHut, HutModelsDictionary::GetRateLevel, INFLUENCE_WEIGHT, LEVEL_MAX);
}

float PopulationSummand() {
  return Summand(yarlHut, HutModelsDictionary::GetCapacityLevel, POPULATION_WEIGHT, LEVEL_MAX);
}

}  // namespace yarl::RatingCalculator
