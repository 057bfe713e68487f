/*
 * Keeps a toggle, a slider and a stored volume in step, for sound and for music alike, through one
 * Channel each. OnCreate shows the stored volumes before it subscribes, so that this does not come
 * back as a change. From then on a slider's move stores the volume and may flip the toggle, while
 * a toggle's change moves the slider, which stores the volume in turn.
 */
#include "screens/audio/volume_control.h"

#include "engine/core/per_run.h"
#include "screens/audio/stored_volume.h"
#include "screens/audio/xu_music.h"
#include "screens/audio/xu_sound.h"

namespace yarl {
namespace {

// The volumes to bring back when a toggle is switched on again.
PerRun<float> sVol;
PerRun<float> mVol;

}  // namespace

struct VolumeControl::Channel {
  Ref<Toggle> toggle;
  Ref<Slider> slider;
  Sprite onSprite;
  Sprite offSprite;
  float (*volume)();
  void (*setVolume)(float);
  float& remembered;

  void ShowStored() const {
    const float stored = volume();
    slider->SetValue(stored);
    toggle->SetOn(stored != 0);
  }

  void FollowSlider(float value) const {
    setVolume(value);
    if ((value > 0) == toggle->IsOn()) return;
    toggle->SetOn(value > 0);
    if (value > 0) remembered = value;
  }

  void FollowToggle(bool on) const {
    if (on == (slider->value() > 0)) return;  // The slider made this change.
    // Must come before the slider moves, as that stores 0. Switched off at 0.8, it remembers 0.8
    // and goes back there when switched on; with nothing remembered it goes to 0.5.
    if (!on) remembered = volume();
    if (on && remembered == 0) remembered = StoredVolume::kDefault;
    slider->SetValue(on ? remembered : 0);
  }
};

void VolumeControl::OnOpenSoundPanel() {
  Sound().ShowStored();
  Music().ShowStored();
}

void VolumeControl::OnCreate() {
  OnOpenSoundPanel();
  Bind(Sound());
  Bind(Music());
}

VolumeControl::Channel VolumeControl::Sound() const {
  return {soundToggle, soundSlider, soundOn, soundOff, XUSound::volume, XUSound::SetVolume, *sVol};
}

VolumeControl::Channel VolumeControl::Music() const {
  return {musicToggle, musicSlider, musicOn, musicOff, XUMusic::volume, XUMusic::SetVolume, *mVol};
}

void VolumeControl::Bind(const Channel& channel) {
  // Swapped sprites start from the stored volume; an opacity is set by a toggle's change alone.
  if (toggleMode == ToggleMode::SpriteSwap) ShowState(channel);
  // Both subscriptions copy the channel, since the one passed in is a temporary.
  WhileAlive(channel.slider->onValueChanged.Subscribe(
      [channel](float value) { channel.FollowSlider(value); }));
  WhileAlive(channel.toggle->onValueChanged.Subscribe([this, channel](bool on) {
    ShowState(channel);
    channel.FollowToggle(on);
  }));
}

void VolumeControl::ShowState(const Channel& channel) const {
  const bool on = channel.toggle->IsOn();
  const Ref<Image>& image = channel.toggle->image;
  if (toggleMode == ToggleMode::SpriteSwap)
    image->sprite = on ? channel.onSprite : channel.offSprite;
  if (toggleMode == ToggleMode::Alpha) image->colour.a = on ? 1 : offAlpha;
}

}  // namespace yarl
