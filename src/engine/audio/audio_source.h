#pragma once
// A component that plays clips from its object: one clip of its own (played, stopped, looped)
// and any number of one-shots over it. In space it follows its object, heard at full volume
// up to minDistance and at minDistance / distance beyond, down to maxDistance; a 2D source
// sounds the same wherever the listener is. Without a sound device it plays nothing and is
// never playing.

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mix.h"
#include "engine/audio/audio_service.h"
#include "engine/scene/component.h"

namespace audio {

class AudioSource : public engine::Component {
 public:
  engine::AssetRef<AudioClip> clip;
  float volume = 1;  // 0 to 1
  float pitch = 1;   // playback speed: 2 is an octave up; 0.05 to 8
  bool loop = false;
  bool playOnStart = false;
  AudioChannel channel = AudioChannel::SoundEffects;
  bool spatial = true;      // false: 2D
  float minDistance = 1;    // metres
  float maxDistance = 500;  // metres

  KORVANI_TYPE(AudioSource, engine::Component, clip, volume, pitch, loop, playOnStart, channel, spatial, minDistance,
               maxDistance)
  static void Describe(engine::TypeBuilder<AudioSource>& type);

  // Plays clip from its start, ending what it played before; one-shots go on. Nothing while
  // the source is inactive or has no clip.
  void Play();
  // Ends the clip and every one-shot.
  void Stop();
  // Whether the clip or any one-shot is still sounding.
  bool isPlaying() const;
  // Plays another clip once over whatever plays, at volume x volumeScale.
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  AudioService* Service() const;
  VoiceSettings Settings(float scale, bool looping) const;

  VoiceId voice_ = 0;
  struct OneShot {
    VoiceId voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

// Where the world is heard from: the first active listener follows its object each frame.
class AudioListener : public engine::Component {
 public:
  KORVANI_TYPE(AudioListener, engine::Component)

 protected:
  void OnLateUpdate() override;
};

}  // namespace audio
