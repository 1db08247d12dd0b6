#pragma once
// The framework's timed wait, for every node that pauses its list: seconds of game time (the
// time scale stretches them, and a scale of 0 holds the wait) or of unscaled real time. A wait of
// 0 or less still lets one frame pass.

#include "engine/scene/field_codec.h"
#include "engine/scene/task.h"

namespace scripting {

KORVANI_ENUM(TimeMode, GameTime, Unscaled)

engine::Task<> WaitSeconds(float seconds, TimeMode mode);

}  // namespace scripting
