/*
 * Lists what the inspection finds on the screen, adding paths and turning its rects to a top left
 * origin.
 */
#include "playtest/screen_items.h"

#include "engine/system/screen.h"

namespace yarl {

std::vector<ScreenItem> ScreenItems() {
  std::vector<ScreenItem> items;
  for (Inspection::Item& item : Inspection::Items()) {
    // On a screen 1000 high, a rect from 200 to 300 now starts at 700.
    item.rect.origin.y = static_cast<float>(Screen::Height()) - item.rect.Max().y;
    items.push_back({item, item.object->Path()});
  }
  return items;
}

}  // namespace yarl
