#pragma once
// How a node plays one of its own clips on the sound-effect channel: a one-shot from a short-
// lived source at the running object, or heard alike everywhere.
//
//   m_Config: {volume: 0.8, spatial: true}

#include "engine/audio/audio_clip.h"
#include "engine/scene/type_info.h"
#include "kits/scripting/args.h"

namespace scripting {

struct SoundEffectConfig {
  float volume = 1;        // 0 to 1, before the channel's volume
  float pitch = 1;         // playback speed, 0.05 to 8
  bool spatial = false;    // heard from the running object's position
  float minDistance = 1;   // metres: full volume up to here, when spatial
  float maxDistance = 50;  // metres
  KORVANI_RECORD(SoundEffectConfig, volume, pitch, spatial, minDistance, maxDistance)
};

// None plays nothing. The source goes when the clip has ended.
void PlaySoundEffect(const audio::AudioClip* clip, const SoundEffectConfig& config, const Args& args);

}  // namespace scripting
