#pragma once

#include "engine/scene/object.h"

namespace yarl {

class TutorialPanelControl;

/// The tutorial's window, without its steps. The steward speaks from the left edge, which neither
/// the windows nor the plots in view reach.
TutorialPanelControl& AddSteward(Object& root);

}  // namespace yarl
