#pragma once
// The sound device of a world, added by the host as a service. It plays voices: one clip each,
// with its own gain, pitch and place. Sources and the listener drive it; nothing else needs to.
//
// With no sound card the device does not open: the service logs that once, as information,
// and every voice is silent and reports that it is not playing. A world with no audio service
// at all behaves the same, without the log line.
//
// A loopback service mixes into memory instead of a sound card, so tests can read the mix.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/world.h"

namespace audio {

class AudioClip;

using VoiceId = std::uint32_t;  // 0 is no voice

struct VoiceSettings {
  float gain = 1;   // 0 to 1, all volumes multiplied
  float pitch = 1;  // playback speed: 2 is an octave up; clamped to 0.05 to 8
  bool loop = false;
  bool spatial = false;      // false: 2D, the same wherever the listener is
  engine::Vec3 position{0};  // world metres, when spatial
  float minDistance = 1;     // metres; full gain up to here, then gain = minDistance / distance
  float maxDistance = 500;   // metres; no further fall beyond
};

class AudioService final : public engine::WorldService {
 public:
  // The system's default device, or the named one; silence when it cannot be opened.
  static std::unique_ptr<AudioService> Open(const char* deviceName = nullptr);
  // A device that mixes stereo floats at sampleRate into memory, read with Render.
  static std::unique_ptr<AudioService> OpenLoopback(int sampleRate = 48000);
  ~AudioService() override;
  AudioService(const AudioService&) = delete;
  AudioService& operator=(const AudioService&) = delete;

  bool hasDevice() const;
  int sampleRate() const;
  // The next frames of the mix, interleaved left and right; loopback only (empty otherwise).
  std::vector<float> Render(int frames);

  VoiceId Play(const AudioClip& clip, const VoiceSettings& settings);
  void Update(VoiceId voice, const VoiceSettings& settings);
  bool IsPlaying(VoiceId voice) const;
  // Stops the voice and frees it; its id means nothing afterwards.
  void Release(VoiceId voice);
  std::size_t VoiceCount() const;

  // Where the listener is; the mix is heard from there.
  void SetListener(engine::Vec3 position, engine::Quat rotation);

  void FrameEnd(engine::World& world) override;

 private:
  struct Device;
  explicit AudioService(std::unique_ptr<Device> device);
  std::unique_ptr<Device> device_;
};

}  // namespace audio
