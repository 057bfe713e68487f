#pragma once

#include "engine/scene/object.h"

namespace yarl {

class Indicator;

/// Adds a leader's face for each mission under way, in a row beside the map button. A press shows
/// the goal, which lingers long enough to be read after a mere tap.
void AddMissionMarkers(Object& parent, Indicator& attention);

}  // namespace yarl
