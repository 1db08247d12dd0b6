#pragma once
#include "engine/scene/type_info.h"

namespace engine {
// The animation types that content can name.
void RegisterAnimationTypes(TypeRegistry& registry);
}  // namespace engine
