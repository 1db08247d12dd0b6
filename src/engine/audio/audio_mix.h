#pragma once
// The mix of a world: six channel volumes and the listener's master volume, each 0 to 1.
// A source is heard at its volume x its channel's x the master channel's, and the whole mix
// at the listener's volume. Changes reach playing sources by the end of the next frame.

#include <span>
#include <string_view>

#include "engine/scene/field_codec.h"

namespace engine {
class World;
}

namespace audio {

KORVANI_ENUM(AudioChannel, Master, SoundEffects, Ambient, Music, Speech, UI)

float ChannelVolume(engine::World& world, AudioChannel channel);
void SetChannelVolume(engine::World& world, AudioChannel channel, float volume);
// What a source on this channel is multiplied by: the channel's volume x the master channel's.
float ChannelGain(engine::World& world, AudioChannel channel);

float ListenerVolume(engine::World& world);
void SetListenerVolume(engine::World& world, float volume);

}  // namespace audio
