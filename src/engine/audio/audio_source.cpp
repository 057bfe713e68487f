/*
 * Plays a clip through a single voice, which is held whenever the source's own pause or the shared
 * one is set.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/per_run.h"
#include "engine/ports/ports.h"

namespace yarl {
namespace {

PerRun<bool> allPaused;
PerRun<Event<>> allPausedChanged;

}  // namespace

void AudioSource::Play() {
  Stop();
  if (clip.empty()) return;
  voice_ = Ports::Current().sound->Play("sounds/" + clip + ".ogg", volume_, loop, kind);
  // `Stop` cleared this source's own pause, but the shared one may still have to hold the new
  // voice.
  ApplyPause();
}

void AudioSource::Stop() {
  voice_.reset();
  paused_ = false;
}

void AudioSource::Pause() {
  paused_ = true;
  ApplyPause();
}

void AudioSource::UnPause() {
  paused_ = false;
  ApplyPause();
}

// A source held only by the shared pause still counts as playing.
bool AudioSource::IsPlaying() const { return voice_ && !paused_ && !voice_->HasEnded(); }

void AudioSource::SetVolume(float volume) {
  // Not-a-number fails the comparison and becomes 0; 1.5 becomes 1.
  volume_ = volume > 0 ? std::min(volume, 1.f) : 0;
  if (voice_) voice_->SetVolume(volume_);
}

void AudioSource::SetAllPaused(bool paused) {
  *allPaused = paused;
  allPausedChanged->Raise();
}

bool AudioSource::AreAllPaused() { return *allPaused; }

void AudioSource::OnEnable() {
  WhileEnabled(allPausedChanged->Subscribe([this] { ApplyPause(); }));
}

void AudioSource::ApplyPause() {
  if (voice_) voice_->SetPaused(paused_ || *allPaused);
}

}  // namespace yarl
