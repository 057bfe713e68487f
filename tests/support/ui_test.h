#pragma once

#include "engine/ui/canvas.h"
#include "support/app_test.h"

namespace yarl {

/// Helps to build small interfaces on a screen canvas whose units are pixels.
class UiTest : public AppTest {
 public:
  static Object& AddCanvas(int sortOrder = 0) {
    Object& canvas = AddObject("canvas");
    canvas.Add<Canvas>().sortOrder = sortOrder;
    return canvas;
  }

  /// A child in a rectangle measured from its parent's bottom left, with its pivot in the middle.
  static Object& AddBox(Object& parent, Rect rect, std::string name = "box") {
    Object& box = parent.AddChild(std::move(name));
    box.transform = {.anchorMin = {0, 0},
                     .anchorMax = {0, 0},
                     .anchoredPosition = rect.Centre(),
                     .sizeDelta = rect.size};
    return box;
  }

  /// A world canvas of a hundred units to the world's one, centred on the origin.
  static Object& AddWorldCanvas() {
    return Instantiate(
        [](Object& root) -> Object& {
          Object& canvas = root.AddChild("world");
          canvas.Add<Canvas>().space = Canvas::Space::world;
          canvas.transform.scale = Vec2(0.01f);
          return canvas;
        },
        Scenes::Root());
  }
};

}  // namespace yarl
