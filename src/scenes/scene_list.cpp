/*
 * Builds a fresh vector of the three scene definitions on each call.
 */
#include "scenes/scene_list.h"

#include "scenes/game_scene.h"
#include "scenes/host_scene.h"
#include "scenes/title_scene.h"

namespace yarl {

std::vector<SceneDefinition> SceneList() { return {HostScene(), TitleScene(), GameScene()}; }

}  // namespace yarl
