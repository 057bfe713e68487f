#pragma once

#include "engine/ui/controls.h"

namespace yarl {

/// A button that plays the tap sound.
class CustomButton : public Button {
 protected:
  void OnEnable() override;
};

}  // namespace yarl
