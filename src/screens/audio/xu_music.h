#pragma once

#include <string>

#include "engine/scene/object.h"

namespace yarl {

class AudioSource;

/// The background music, looped by the `AudioSource` on its object for the whole run. A later
/// player takes over only if its clip or its local volume differs.
class XUMusic : public Component {
 public:
  /// Null until a scene has brought one.
  static XUMusic* Instance();
  /// Started and not stopped; pausing does not change this.
  static bool Playing();

  /// The player's volume for music, from 0 to 1.
  static float volume();
  static void SetVolume(float volume);

  /// This tune's own factor on that.
  float LocalVolume() const { return localVolume_; }
  void SetLocalVolume(float localVolume);

  /// Resumes paused music, and otherwise starts it from the beginning.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void SetAudioClip(std::string clip);

 private:
  void OnCreate() override;
  AudioSource& source() const;
  void ApplyVolume();

  float localVolume_ = 1;
};

}  // namespace yarl
