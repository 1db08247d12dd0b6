/*
 * Connects sources and listeners to the world's AudioService. A source holds one main voice and a
 * list of one-shots, and each late update sends them its current place and volumes. Disabling it
 * stops and frees them. Where the world has no service, these calls do nothing.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace audio {

void AudioSource::Describe(engine::TypeBuilder<AudioSource>& type) {
  type.Operation("Play", &AudioSource::Play);
  type.Operation("Stop", &AudioSource::Stop);
}

AudioService* AudioSource::Service() const { return world().GetService<AudioService>(); }

VoiceSettings AudioSource::Settings(float scale, bool looping) const {
  VoiceSettings s;
  // Volume 0.5, scale 0.5 and a channel gain of 0.8 give 0.2.
  s.gain = std::clamp(volume, 0.0f, 1.0f) * scale * ChannelGain(world(), channel);
  s.pitch = pitch;
  s.loop = looping;
  s.spatial = spatial;
  s.position = transform().position();
  s.minDistance = minDistance;
  s.maxDistance = maxDistance;
  return s;
}

void AudioSource::Play() {
  AudioService* service = Service();
  if (!service || !isActiveAndEnabled()) return;
  // Releasing first makes a second Play restart the sound instead of layering it; a voice_ of 0 is
  // ignored.
  service->Release(voice_);
  voice_ = clip ? service->Play(*clip, Settings(1, loop)) : 0;
}

void AudioSource::Stop() {
  AudioService* service = Service();
  if (!service) return;
  service->Release(voice_);
  voice_ = 0;
  for (auto& shot : oneShots_) service->Release(shot.voice);
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  AudioService* service = Service();
  if (!service) return false;
  if (service->IsPlaying(voice_)) return true;
  return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& s) { return service->IsPlaying(s.voice); });
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  AudioService* service = Service();
  if (!service || !isActiveAndEnabled()) return;
  const float scale = std::clamp(volumeScale, 0.0f, 1.0f);
  // The scale is kept with the id because each later update works the gain out again. One-shots
  // never loop, so they end and can be freed.
  if (VoiceId id = service->Play(oneShot, Settings(scale, false))) oneShots_.push_back({id, scale});
}

void AudioSource::OnStart() {
  if (playOnStart) Play();
}

// Follows the object and the mix; finished one-shots free their voices.
void AudioSource::OnLateUpdate() {
  AudioService* service = Service();
  if (!service) return;
  if (voice_) service->Update(voice_, Settings(1, loop));
  std::erase_if(oneShots_, [&](const OneShot& shot) {
    // The comma expression updates the voice and then returns false, which keeps it in the list.
    if (service->IsPlaying(shot.voice)) return service->Update(shot.voice, Settings(shot.scale, false)), false;
    service->Release(shot.voice);
    return true;
  });
}

void AudioSource::OnDisable() { Stop(); }

void AudioListener::OnLateUpdate() {
  AudioService* service = world().GetService<AudioService>();
  if (!service) return;
  // With several listeners, the others must not overwrite the one that FindComponent returns.
  if (world().FindComponent<AudioListener>() != this) return;  // the first one is heard
  service->SetListener(transform().position(), transform().rotation());
}

}  // namespace audio
