#pragma once
#include "engine/scene/type_info.h"

namespace apps {
// Every type that content may name: the engine's, the kits' and the game's.
const engine::TypeRegistry& Types();
// The same into a registry of the caller's, for tests that register types of their own beside.
void RegisterAllTypes(engine::TypeRegistry& registry);
}  // namespace apps
