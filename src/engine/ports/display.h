#pragma once

#include "engine/core/geometry.h"

namespace yarl {

/// Where frames go. This base has a size and shows nothing.
class Display {
 public:
  explicit Display(glm::ivec2 size = {1280, 720}) : size_(size) {}
  virtual ~Display() = default;

  /// The game's screen in pixels. It stays as launched, whatever becomes of the window.
  glm::ivec2 size() const { return size_; }

  /// Shows what was drawn since the last call.
  virtual void Present() {}

 private:
  glm::ivec2 size_;
};

}  // namespace yarl
