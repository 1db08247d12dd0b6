/*
 * Adds the audio clip, source and listener types to the given registry.
 */
#include "engine/audio/register.h"

#include "engine/audio/audio_source.h"

namespace audio {

void RegisterAudioTypes(engine::TypeRegistry& registry) {
  registry.Add<AudioClip>();
  registry.Add<AudioSource>();
  registry.Add<AudioListener>();
}

}  // namespace audio
