#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace yarl {

/// Switches a group of objects on and off together.
class CanvasManager : public Component {
 public:
  using BoolEvent = Event<bool>;

  std::vector<Ref<Object>> gameObjectsInCanvas;
  BoolEvent ObjectsSetActive;

  static CanvasManager* Instance();

  void SetActiveObjects(bool makeActive);
};

}  // namespace yarl
