#pragma once

#include <string>
#include <vector>

#include "engine/ui/inspection.h"

namespace yarl {

/// A visible text or a tappable object. Its `rect` is measured from the top left.
struct ScreenItem : Inspection::Item {
  std::string path;
};

/// In drawing order.
std::vector<ScreenItem> ScreenItems();

}  // namespace yarl
