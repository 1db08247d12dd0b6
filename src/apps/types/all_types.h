#pragma once
#include "engine/scene/type_info.h"

namespace apps {
// Every type that content may name: the engine's, the kits' and the game's.
const engine::TypeRegistry& Types();
}  // namespace apps
