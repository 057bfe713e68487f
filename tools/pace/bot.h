#pragma once

#include "pace/chronicle.h"

namespace yarl {

class Driver;

/// Launches the game on a new profile and plays it to the finish panel, by touches alone and
/// without videos. After six hours of play it gives up, and the report has no finish.
PaceReport PlayCampaign(Driver& game);

}  // namespace yarl
