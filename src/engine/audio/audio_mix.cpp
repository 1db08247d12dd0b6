/*
 * Stores a world's volumes in one Mix among its statics, which the getters and setters reach
 * through MixOf. Setters clamp before storing, so readers can multiply without checking.
 */
#include "engine/audio/audio_mix.h"

#include <algorithm>
#include <array>

#include "engine/scene/world.h"

namespace audio {

namespace {
struct Mix {
  std::array<float, 6> channels{1, 1, 1, 1, 1, 1};
  float listener = 1;
};
Mix& MixOf(engine::World& world) { return world.Statics<Mix>(); }
// Only NaN differs from itself; it becomes 0, as clamp would pass it through.
float Clamp01(float v) { return std::clamp(v == v ? v : 0.0f, 0.0f, 1.0f); }
// Values past the last channel share its entry, keeping the index inside the array.
std::size_t Index(AudioChannel c) { return std::min<std::size_t>(static_cast<std::size_t>(c), 5); }
}  // namespace

float ChannelVolume(engine::World& world, AudioChannel channel) { return MixOf(world).channels[Index(channel)]; }
void SetChannelVolume(engine::World& world, AudioChannel channel, float volume) {
  MixOf(world).channels[Index(channel)] = Clamp01(volume);
}
float ChannelGain(engine::World& world, AudioChannel channel) {
  const Mix& mix = MixOf(world);
  const float master = mix.channels[0];
  // Master is not multiplied by itself: 0.5 stays 0.5, not 0.25.
  return channel == AudioChannel::Master ? master : master * mix.channels[Index(channel)];
}

float ListenerVolume(engine::World& world) { return MixOf(world).listener; }
void SetListenerVolume(engine::World& world, float volume) { MixOf(world).listener = Clamp01(volume); }

}  // namespace audio
