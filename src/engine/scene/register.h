#pragma once
#include "engine/scene/type_info.h"

namespace engine {
// The scene's own types that content can name.
void RegisterSceneTypes(TypeRegistry& registry);
}  // namespace engine
