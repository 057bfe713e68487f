#pragma once

#include "engine/scene/component.h"

namespace yarl {

/// Starts the consent flow once the events plug-in is ready. It keeps its object for the whole
/// run, so it belongs on an object of its own in a scene that opens once.
class GDPR final : public Component {
 private:
  void OnStart() override;
  void StartGdpr();
};

}  // namespace yarl
