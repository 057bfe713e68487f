#pragma once

#include <vector>

#include "engine/ui/canvas.h"

namespace yarl {

/// What stands on the map to be read or pressed: stores, health bars, floating amounts. A sign is
/// laid out in the interface's units and is never shown smaller than that, whatever the zoom. Near
/// the top of the view it sinks a little, to stay clear of the stock bar.
class Signs : public Component {
 public:
  Ref<Camera> camera;

  /// A sign whose pivot is at `place` and which reaches `height` above it. Its parent is in map
  /// units.
  Object& Add(Object& parent, std::string name, Vec2 place, float height = 0);

  /// The scale of every sign while the camera sees that far above and below its middle.
  static float ScaleAt(float viewSize);

 private:
  struct Sign {
    Ref<Object> object;
    /// Within its parent, and on the map.
    float restingY;
    float restingMapY;
    float height;
  };

  void OnFrame() override;
  void Fit(float viewSize, float viewY) const;

  std::vector<Sign> signs_;
  /// The camera's size and height when they were last fitted.
  Vec2 fitted_{0};
};

}  // namespace yarl
