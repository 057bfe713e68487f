#pragma once

#include <string>

#include "engine/scene/object.h"

namespace yarl {

class CanvasGroup;
class Text;

/// A short text that swells, drifts up and to the right, and fades. It is used again and again.
class InfluenceMessage : public Component {
 public:
  Ref<CanvasGroup> canvasGroup;
  Ref<Text> messageText;

  void Send(std::string messageString, Object& newParent);
};

}  // namespace yarl
