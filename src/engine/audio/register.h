#pragma once
#include "engine/scene/type_info.h"

namespace audio {
// The audio types that content can name.
void RegisterAudioTypes(engine::TypeRegistry& registry);
}  // namespace audio
