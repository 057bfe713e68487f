#include "scenes/scene_list.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/host_scene.h"

namespace yarl {
namespace {

void BuildTitle(Object& root) {
  root.AddChild("camera").Add<Camera>().background = Colour::Hex(0x1d3140);
  Object& canvas = root.AddChild("canvas");
  canvas.Add<Canvas>();
  canvas.Add<CanvasScaler>();
  auto& title = canvas.AddChild("title").Add<Text>();
  title.text = "Yarlstead";
  title.style = {.font = "title", .size = 96};
}

}  // namespace

std::vector<SceneDefinition> SceneList() { return {HostScene(), {"game", &BuildTitle}}; }

}  // namespace yarl
