/*
 * Keeps a run-wide table from object names to living sounds, entered on creation and removed on
 * destruction. The static calls look a sound up there or walk the whole table, and the work ends
 * at the `AudioSource` beside each sound. A source's volume is the stored one times the sound's
 * own factor, written on creation and again by `SetVolume`, so a `localVolume` changed in between
 * waits for the next such call.
 */
#include "screens/audio/xu_sound.h"

#include <map>

#include <fmt/core.h>

#include "engine/audio/audio_source.h"
#include "engine/core/per_run.h"
#include "screens/audio/stored_volume.h"

namespace yarl {
namespace {

constexpr StoredVolume kVolume{"sound_volume"};

// The transparent `std::less<>` lets a `string_view` be looked up without building a string.
PerRun<std::map<std::string, Ref<XUSound>, std::less<>>> dictionary;

}  // namespace

XUSound* XUSound::GetSound(std::string_view name) {
  if (const auto found = dictionary->find(name); found != dictionary->end()) {
    return found->second.Get();
  }
  Log::Error(fmt::format("XUSound {} not found in scene!", name));
  return nullptr;
}

void XUSound::Play(std::string_view name) {
  if (XUSound* sound = GetSound(name)) sound->PlayOneShot();
}

float XUSound::volume() { return kVolume.Get(); }

void XUSound::SetVolume(float volume) {
  kVolume.Set(volume);
  for (const auto& [name, sound] : *dictionary) {
    sound->source().SetVolume(kVolume.Get() * sound->localVolume);
  }
}

void XUSound::PauseAllLoops() {
  for (const auto& [name, sound] : *dictionary) {
    if (AudioSource& source = sound->source(); source.loop && source.IsPlaying()) source.Pause();
  }
}

void XUSound::UnpauseAllLoops() {
  for (const auto& [name, sound] : *dictionary) {
    if (AudioSource& source = sound->source(); source.loop) source.UnPause();
  }
}

void XUSound::StopAllLoops() {
  for (const auto& [name, sound] : *dictionary) {
    if (AudioSource& source = sound->source(); source.loop && source.IsPlaying()) source.Stop();
  }
}

// The loop flag stays on the source between plays, and the calls for all loops choose by it.
void XUSound::PlayOneShot() {
  source().loop = false;
  source().Play();
}

void XUSound::PlayLoop() {
  source().loop = true;
  source().Play();
}

void XUSound::Stop() { source().Stop(); }

void XUSound::OnCreate() {
  source().SetVolume(volume() * localVolume);
  dictionary->try_emplace(object().name, *this);
}

void XUSound::OnDestroy() {
  // Matched by identity, not by name: a later sound of the same name was not entered, and its end
  // must not remove the first.
  std::erase_if(*dictionary, [this](const auto& entry) { return entry.second.Get() == this; });
}

AudioSource& XUSound::source() const { return object().Get<AudioSource>(); }

void AnimationSoundEffects::PlayBuildSound() const {
  if (allowPlaySound && buildSound) buildSound->PlayOneShot();
}

}  // namespace yarl
