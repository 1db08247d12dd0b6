/*
 * Plays a clip once from an object made just for it, which is scheduled for destruction as soon as
 * it starts.
 */
#include "kits/scripting/sound_effect.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"

namespace scripting {

void PlaySoundEffect(const audio::AudioClip* clip, const SoundEffectConfig& config, const Args& args) {
  if (!clip) return;
  engine::World& world = WorldOf(args);
  engine::SceneObject& holder = world.CreateObject("Sound Effect");
  // With no running object the holder stays where CreateObject put it.
  if (args.self) holder.transform().SetPosition(args.self->transform().position());
  auto& source = holder.AddComponent<audio::AudioSource>();
  source.channel = audio::AudioChannel::SoundEffects;
  source.volume = config.volume;
  // The lower bound also keeps the division below away from zero.
  source.pitch = std::clamp(config.pitch, 0.05f, 8.f);
  source.spatial = config.spatial;
  source.minDistance = config.minDistance;
  source.maxDistance = config.maxDistance;
  source.PlayOneShot(*clip);
  // A faster pitch shortens the sound: a clip of 2 seconds at pitch 0.5 lasts 4, so the holder
  // goes after 4.1.
  world.Destroy(holder, static_cast<float>(clip->length() / source.pitch) + 0.1f);
}

}  // namespace scripting
