/*
 * Subscribes the tap sound afresh at each enabling, after the base has run.
 */
#include "screens/widgets/custom_button.h"

#include "screens/audio/xu_sound.h"

namespace yarl {

void CustomButton::OnEnable() {
  Button::OnEnable();
  WhileEnabled(onClick.Subscribe([] { XUSound::Play("tap"); }));
}

}  // namespace yarl
