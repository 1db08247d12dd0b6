#pragma once
#include "engine/scene/type_info.h"

namespace engine {
// The physics types that content can name.
void RegisterPhysicsTypes(TypeRegistry& registry);
}  // namespace engine
