#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace yarl {

/// Motion that is only for the eye, such as smoke or a flag. It is worked out from the clock just
/// before a frame is drawn, so a frame that is not drawn pays nothing for it. Neither rules nor
/// touches may depend on what it moves.
class Ambient : public Component {
 public:
  using Pose = std::function<void(double seconds)>;

  explicit Ambient(Pose pose) : pose_(std::move(pose)) {}

  /// Poses every live one, for the game time of this frame.
  static void PoseAll();

 private:
  void OnCreate() override;

  Pose pose_;
};

}  // namespace yarl
