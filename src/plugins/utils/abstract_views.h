#pragma once

#include "engine/ui/controls.h"

namespace yarl::Kitwork::Extensions {

/// Answers the clicks of the `Button` on its own object.
class AbstractButtonView : public Component {
 public:
  virtual void OnButtonClicked() = 0;

 protected:
  void OnCreate() override {
    button = object().Get<Button>();
    WhileAlive(button->onClick.Subscribe([this] { OnButtonClicked(); }));
  }

  Ref<Button> button;
};

/// Writes to the `Text` on its own object.
class AbstractTextView : public Component {
 protected:
  void OnCreate() override { TextView = object().Get<Text>(); }

  Ref<Text> TextView;
};

}  // namespace yarl::Kitwork::Extensions
