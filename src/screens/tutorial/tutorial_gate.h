#pragma once

#include "engine/scene/component.h"

namespace yarl {

class Control;

/// While the tutorial runs, silences every control of the scene but those that the running step
/// still asks for, and between steps those too. No tap can then spend what a later step needs, or
/// close the window it plays in. The controls look as usual. It stands on the tutorial's window.
class TutorialGate : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  bool LetsThrough(const Control& control) const;
};

}  // namespace yarl
