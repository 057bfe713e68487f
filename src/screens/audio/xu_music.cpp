/*
 * Plays one looped clip across scene changes, at the stored volume times a local one. A new player
 * with the same clip and local volume as the current one destroys itself, so the music runs on
 * unbroken; otherwise it replaces the old one and starts its own clip.
 */
#include "screens/audio/xu_music.h"

#include "engine/audio/audio_source.h"
#include "engine/core/numbers.h"
#include "engine/core/per_run.h"
#include "screens/audio/stored_volume.h"

namespace yarl {
namespace {

constexpr StoredVolume kVolume{"music_volume"};

PerRun<Ref<XUMusic>> instance;
PerRun<bool> playing;

}  // namespace

XUMusic* XUMusic::Instance() { return instance->Get(); }
bool XUMusic::Playing() { return *playing; }

float XUMusic::volume() { return kVolume.Get(); }

void XUMusic::SetVolume(float volume) {
  kVolume.Set(volume);
  if (XUMusic* music = Instance()) music->ApplyVolume();
}

void XUMusic::SetLocalVolume(float localVolume) {
  localVolume_ = localVolume;
  ApplyVolume();
}

void XUMusic::Play() {
  // Playing but silent means paused, so the clip goes on from where it was.
  if (*playing && !source().IsPlaying()) return UnPause();
  *playing = true;
  ApplyVolume();
  source().Play();
}

void XUMusic::Stop() {
  source().Stop();
  *playing = false;
}

void XUMusic::Pause() { source().Pause(); }

void XUMusic::UnPause() {
  ApplyVolume();
  source().UnPause();
}

void XUMusic::SetAudioClip(std::string clip) {
  if (*playing) source().Stop();
  source().clip = std::move(clip);
  if (*playing) source().Play();
}

void XUMusic::OnCreate() {
  source().loop = true;
  ApplyVolume();
  if (const XUMusic* old = Instance()) {
    const bool same =
        old->source().clip == source().clip && Approximately(old->localVolume_, localVolume_);
    if (same) return object().Destroy();
    // Clears `playing`, which the old player may have left set; otherwise Play below would take
    // this silent source for a paused one.
    Stop();
    old->object().Destroy();
  }
  *instance = *this;
  object().KeepAcrossScenes();
  Play();
}

AudioSource& XUMusic::source() const { return object().Get<AudioSource>(); }

void XUMusic::ApplyVolume() { source().SetVolume(volume() * localVolume_); }

}  // namespace yarl
