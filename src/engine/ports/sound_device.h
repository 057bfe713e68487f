#pragma once

#include <memory>
#include <string>

namespace yarl {

/// One playing of a clip. Destroying it stops it. This base is silent and never ends.
class Voice {
 public:
  virtual ~Voice() = default;
  virtual void SetVolume(float /*volume*/) {}
  virtual void SetPaused(bool /*paused*/) {}
  virtual bool HasEnded() const { return false; }
};

/// A sound is decoded whole and kept when its headers show that it lasts `kLongestWholeSound` or
/// less. Other music is decoded as it plays, and other effects are refused.
enum class SoundKind { effect, music };

/// Mixes voices. This base is the silent device that the game falls back on.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  /// `file` names a packaged file.
  virtual std::unique_ptr<Voice> Play(const std::string& /*file*/, float /*volume*/, bool /*loop*/,
                                      SoundKind /*kind*/) {
    return std::make_unique<Voice>();
  }
};

}  // namespace yarl
