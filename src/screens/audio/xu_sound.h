#pragma once

#include <string_view>

#include "engine/scene/object.h"

namespace yarl {

class AudioSource;

/// A sound effect, known by the name of its object, which also carries an `AudioSource`.
class XUSound : public Component {
 public:
  /// This sound's own factor on the player's volume.
  float localVolume = 1;

  /// The first sound created under that name. A missing one is logged, and null.
  static XUSound* GetSound(std::string_view name);
  /// Plays the sound of that name once, if there is one.
  static void Play(std::string_view name);

  /// The player's volume for all effects, from 0 to 1.
  static float volume();
  static void SetVolume(float volume);

  static void PauseAllLoops();
  static void UnpauseAllLoops();
  static void StopAllLoops();

  void PlayOneShot();
  void PlayLoop();
  void Stop();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  AudioSource& source() const;
};

/// Lets the build animation of a hut's look play the build sound.
class AnimationSoundEffects : public Component {
 public:
  Ref<XUSound> buildSound;
  bool allowPlaySound = false;

  /// The builder binds this to an event of the animation.
  void PlayBuildSound() const;
};

}  // namespace yarl
