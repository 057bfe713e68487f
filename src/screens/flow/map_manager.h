#pragma once

#include "engine/scene/component.h"

namespace yarl {

/// Lays the region map over the game, which stands still meanwhile. The game's root objects are
/// made transparent and inert if they have a `CanvasGroup`, and are otherwise deactivated, except
/// for the one named "sounds". Opening and closing both unload every window.
namespace MapManager {

bool IsOpen();
/// Builds the game-scene controller's `mapTemplate`.
void Show();
void Hide();

}  // namespace MapManager

/// Makes the `Button` on its object open the map, or close it when it is open.
class MapButton : public Component {
 private:
  void OnStart() override;
};

}  // namespace yarl
