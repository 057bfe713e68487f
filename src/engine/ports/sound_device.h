#pragma once

#include <chrono>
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

/// The most of an effect that is decoded and kept, which costs 176 KB a second once mixed. The
/// longest effect that the game ships lasts 2.8 s; the rest of a longer one is not heard.
inline constexpr std::chrono::seconds kLongestWholeSound{10};

/// An effect is decoded once and kept, up to `kLongestWholeSound` of it. Music is decoded as it
/// plays, at any length.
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
