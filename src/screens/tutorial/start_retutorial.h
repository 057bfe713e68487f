#pragma once

#include <string_view>

#include "plugins/utils/abstract_views.h"

namespace yarl {

/// A button that puts the game aside and runs the tutorial again.
class StartRetutorial : public Kitwork::Extensions::AbstractButtonView {
 public:
  static constexpr std::string_view LOADING_SCENE = "loading";

  /// Does nothing while the tutorial runs.
  static void Retutorial();
  void OnButtonClicked() override { Retutorial(); }
};

}  // namespace yarl
