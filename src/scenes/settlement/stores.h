#pragma once

#include "engine/scene/object.h"
#include "settlement/balance/enumerations.h"

// What the huts yield, as it shows on the map.
namespace yarl {

class ProducingHutView;
class Signs;
class YarlHutView;

/// The bubble over a producing hut, and its collector.
void AddStore(ProducingHutView& view, HutName hut, Vec2 bubbleTip, Signs& signs);
/// The amounts that rise from a store as it is collected.
void AddResourceMessages(Object& map, Signs& signs);
/// The influence that drifts out of the hall's door.
void AddInfluenceMessages(YarlHutView& view, Signs& signs);

}  // namespace yarl
