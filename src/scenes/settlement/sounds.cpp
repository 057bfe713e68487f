/*
 * Builds one child object per sound effect under a single "sounds" object. The same string serves
 * as the child's name and as its clip, and the list it stands in sets its volume: full for taps
 * and events, 0.6 for frequent ones.
 */
#include "scenes/settlement/sounds.h"

#include "engine/audio/audio_source.h"
#include "screens/audio/xu_sound.h"

namespace yarl {
namespace {

void AddSound(Object& sounds, const char* name, float volume) {
  Object& sound = sounds.AddChild(name);
  sound.Add<AudioSource>().clip = name;
  sound.Add<XUSound>().localVolume = volume;
}

}  // namespace

Object& AddSounds(Object& root) {
  Object& sounds = root.AddChild("sounds");
  for (const char* name : {"tap", "tap_building", "upgrade_building", "build", "attack", "victory",
                           "defeat", "error"}) {
    AddSound(sounds, name, 1);
  }
  // Fights and collectors play these every second.
  for (const char* name : {"arrow", "hit", "pickup_wood", "pickup_stone", "pickup_iron",
                           "pickup_meat", "pickup_leather", "pickup_fish"}) {
    AddSound(sounds, name, 0.6f);
  }
  return sounds;
}

}  // namespace yarl
