#pragma once

/// Sums up how far the settlement has come. Every level and every trust at 100 rates a million;
/// higher levels rate more.
namespace yarl::RatingCalculator {

int Rating();

float RateSummand();
float CapacitySummand();
float SecuritySummand();
float TrustSummand();
float InfluenceSummand();
float PopulationSummand();

}  // namespace yarl::RatingCalculator
