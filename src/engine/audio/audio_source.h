#pragma once

#include <memory>
#include <string>

#include "engine/ports/sound_device.h"
#include "engine/scene/component.h"

namespace yarl {

/// Plays one clip at a time, without direction or distance. It falls silent when it is disabled.
class AudioSource : public Component {
 public:
  /// A sound's name, such as "tap" for "sounds/tap.ogg".
  std::string clip;
  bool loop = false;
  SoundKind kind = SoundKind::effect;

  /// From the start.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// False while paused.
  bool IsPlaying() const;

  float volume() const { return volume_; }
  void SetVolume(float volume);

  /// Holds every source still, on top of each one's own pause.
  static void SetAllPaused(bool paused);
  static bool AreAllPaused();

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  void ApplyPause();

  std::unique_ptr<Voice> voice_;
  float volume_ = 1;
  bool paused_ = false;
};

}  // namespace yarl
