/*
 * Plays clips through OpenAL, with one source for each voice and a buffer that voices of the same
 * sound share. Open and OpenLoopback build the Device; if that fails it has no context, and the
 * service stays usable but silent. Play hands out an id that Update, IsPlaying and Release look
 * up. OpenAL acts on the current context, so Use has to come before its calls.
 */
#include "engine/audio/audio_service.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <unordered_map>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mix.h"
#include "engine/base/log.h"

namespace audio {

namespace {

// Our space is left-handed with z forward; OpenAL's is right-handed with -z forward.
void ToAl(engine::Vec3 v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  // Flipping z converts between the two: a point 3 metres ahead, (0, 0, 3), becomes (0, 0, -3).
  out[2] = -v.z;
}

// NaN fails p == p and becomes normal speed; in ClampGain it becomes silence.
float ClampPitch(float p) { return std::clamp(p == p ? p : 1.0f, 0.05f, 8.0f); }
float ClampGain(float g) { return std::clamp(g == g ? g : 0.0f, 0.0f, 1.0f); }

}  // namespace

// Owns the OpenAL device, context, sources and buffers. A null context marks a silent service, and
// then there are no voices or buffers either.
struct AudioService::Device {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  int rate = 0;

  struct Buffer {
    // Weak, so the cache does not keep a sound in memory, and expiry shows that the address used
    // as its key may now belong to another sound.
    std::weak_ptr<const SoundData> data;
    ALuint id = 0;
  };
  std::unordered_map<const SoundData*, Buffer> buffers;
  struct Voice {
    ALuint source = 0;
    std::shared_ptr<const SoundData> data;  // keeps the buffer's sound alive while it plays
  };
  std::unordered_map<VoiceId, Voice> voices;
  // Starts at 1 because 0 means no voice.
  VoiceId next = 1;

  ~Device() {
    if (!context) {
      if (device) alcCloseDevice(device);
      return;
    }
    Use();
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. The context must then stop being current before it is destroyed, and the device closes
    // last.
    for (auto& [id, v] : voices) {
      alSourceStop(v.source);
      alDeleteSources(1, &v.source);
    }
    for (auto& [key, b] : buffers) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  // OpenAL calls go to the current context, which is the process's: worlds may take turns.
  void Use() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  bool Start(const ALCint* attributes) {
    context = alcCreateContext(device, attributes);
    if (!context) return false;
    Use();
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    ALCint r = 0;
    // Read back because the device may run at another rate than the one asked for.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &r);
    rate = r;
    return true;
  }

  // Uploads a sound the first time it is played and returns the same buffer afterwards, for as
  // long as the sound lives.
  ALuint BufferOf(const std::shared_ptr<const SoundData>& data) {
    auto it = buffers.find(data.get());
    if (it != buffers.end() && !it->second.data.expired()) return it->second.id;
    if (it != buffers.end()) {  // an old sound at a reused address: nothing plays it any more
      alDeleteBuffers(1, &it->second.id);
      buffers.erase(it);
    }
    ALuint id = 0;
    alGenBuffers(1, &id);
    const ALenum format = data->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(id, format, data->samples.data(), static_cast<ALsizei>(data->samples.size() * sizeof(std::int16_t)),
                 data->sampleRate);
    buffers[data.get()] = Buffer{data, id};
    return id;
  }

  void Apply(ALuint source, const VoiceSettings& s) const {
    alSourcef(source, AL_GAIN, ClampGain(s.gain));
    alSourcef(source, AL_PITCH, ClampPitch(s.pitch));
    alSourcei(source, AL_LOOPING, s.loop ? AL_TRUE : AL_FALSE);
    ALfloat p[3] = {0, 0, 0};
    // A 2D voice sits at the listener itself: position zero, relative to the listener, with no
    // rolloff. Moving the listener then changes nothing.
    if (s.spatial) ToAl(s.position, p);
    alSourcei(source, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(source, AL_POSITION, p);
    alSourcef(source, AL_ROLLOFF_FACTOR, s.spatial ? 1.0f : 0.0f);
    const float minDistance = std::max(s.minDistance, 0.01f);
    // With a minDistance of 2, a voice 8 metres away is heard at 2 / 8 = 0.25 of its gain. The
    // floor of 0.01 keeps the divisor above zero.
    alSourcef(source, AL_REFERENCE_DISTANCE, minDistance);
    // Never below the reference distance, so the clamping range cannot turn inside out.
    alSourcef(source, AL_MAX_DISTANCE, std::max(s.maxDistance, minDistance));
  }
};

std::unique_ptr<AudioService> AudioService::Open(const char* deviceName) {
  auto device = std::make_unique<Device>();
  device->device = alcOpenDevice(deviceName);
  if (!device->device || !device->Start(nullptr)) {
    engine::log::Info("No sound device{}{}: the game plays on in silence", deviceName ? " named " : "",
                      deviceName ? deviceName : "");
    // The device may have opened with only the context failing, so it is closed here. Setting it
    // to null stops the destructor from closing it again.
    if (device->device) alcCloseDevice(device->device);
    device->device = nullptr;
  }
  // A service comes back even on failure, so callers test hasDevice, not the pointer. The
  // constructor is private, which rules out make_unique.
  return std::unique_ptr<AudioService>(new AudioService(std::move(device)));
}

std::unique_ptr<AudioService> AudioService::OpenLoopback(int sampleRate) {
  auto device = std::make_unique<Device>();
  device->loopback = true;
  device->device = alcLoopbackOpenDeviceSOFT(nullptr);
  // No head-related filtering and no limiter: a test reads plain gains.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               sampleRate,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               0};
  if (!device->device || !device->Start(attributes)) {
    engine::log::Info("No loopback sound device: the game plays on in silence");
    if (device->device) alcCloseDevice(device->device);
    device->device = nullptr;
  }
  return std::unique_ptr<AudioService>(new AudioService(std::move(device)));
}

AudioService::AudioService(std::unique_ptr<Device> device) : device_(std::move(device)) {}
AudioService::~AudioService() = default;

bool AudioService::hasDevice() const { return device_->context != nullptr; }
int AudioService::sampleRate() const { return device_->rate; }

std::vector<float> AudioService::Render(int frames) {
  if (!hasDevice() || !device_->loopback || frames <= 0) return {};
  device_->Use();
  // Two floats a frame, left and right: 480 frames give 960 values.
  std::vector<float> out(static_cast<std::size_t>(frames) * 2);
  alcRenderSamplesSOFT(device_->device, out.data(), frames);
  return out;
}

// Returns 0 when nothing will be heard. A voice that reaches its end keeps its source until
// Release, so the caller has to release each id it gets.
VoiceId AudioService::Play(const AudioClip& clip, const VoiceSettings& settings) {
  if (!hasDevice() || !clip.HasSound()) return 0;
  device_->Use();
  ALuint source = 0;
  alGetError();  // clears an older error, so the check below is about this call
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;  // out of voices: this one is not heard
  alSourcei(source, AL_BUFFER, static_cast<ALint>(device_->BufferOf(clip.file.data)));
  device_->Apply(source, settings);
  alSourcePlay(source);
  const VoiceId id = device_->next++;
  // The voice's own share of the sound keeps the buffer's weak pointer from expiring, so BufferOf
  // does not delete a buffer in use.
  device_->voices[id] = Device::Voice{source, clip.file.data};
  return id;
}

// Unknown ids, 0 among them, are ignored. That also covers a service without a device, whose voice
// map is empty.
void AudioService::Update(VoiceId voice, const VoiceSettings& settings) {
  auto it = device_->voices.find(voice);
  if (it == device_->voices.end()) return;
  device_->Use();
  device_->Apply(it->second.source, settings);
}

bool AudioService::IsPlaying(VoiceId voice) const {
  auto it = device_->voices.find(voice);
  if (it == device_->voices.end()) return false;
  device_->Use();
  ALint state = AL_STOPPED;
  alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

// Frees the source only; the buffer stays cached for the next play of the same sound. Releasing an
// id twice, or releasing 0, does nothing.
void AudioService::Release(VoiceId voice) {
  auto it = device_->voices.find(voice);
  if (it == device_->voices.end()) return;
  device_->Use();
  alSourceStop(it->second.source);
  alDeleteSources(1, &it->second.source);
  device_->voices.erase(it);
}

std::size_t AudioService::VoiceCount() const { return device_->voices.size(); }

void AudioService::SetListener(engine::Vec3 position, engine::Quat rotation) {
  if (!hasDevice()) return;
  device_->Use();
  ALfloat p[3];
  ToAl(position, p);
  alListenerfv(AL_POSITION, p);
  // OpenAL takes six floats here, the forward vector and then the up vector.
  ALfloat orientation[6];
  ToAl(rotation * engine::kForward, orientation);
  ToAl(rotation * engine::kUp, orientation + 3);
  alListenerfv(AL_ORIENTATION, orientation);
}

// The volume is read afresh at each frame end, so SetListenerVolume only has to store it.
void AudioService::FrameEnd(engine::World& world) {
  if (!hasDevice()) return;
  device_->Use();
  alListenerf(AL_GAIN, ListenerVolume(world));
}

}  // namespace audio
