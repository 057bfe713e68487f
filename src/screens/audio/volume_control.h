#pragma once

#include "engine/ui/controls.h"

namespace yarl {

/// Ties a toggle and a slider to each of the two volumes. Switching a toggle off mutes, and
/// switching it on again brings the volume back.
class VolumeControl : public Component {
 public:
  /// How a toggle's `image` shows its state: not at all, by its sprite, or by its opacity.
  enum class ToggleMode { Toggle, SpriteSwap, Alpha };

  Ref<Toggle> soundToggle;
  Ref<Slider> soundSlider;
  Ref<Toggle> musicToggle;
  Ref<Slider> musicSlider;
  ToggleMode toggleMode = ToggleMode::Toggle;
  Sprite soundOff;
  Sprite soundOn;
  Sprite musicOff;
  Sprite musicOn;
  float offAlpha = 0.5f;

  /// Sets the four controls from the stored volumes.
  void OnOpenSoundPanel();

 private:
  /// One volume with its controls.
  struct Channel;

  void OnCreate() override;
  Channel Sound() const;
  Channel Music() const;
  void Bind(const Channel& channel);
  void ShowState(const Channel& channel) const;
};

}  // namespace yarl
