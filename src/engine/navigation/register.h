#pragma once
#include "engine/scene/type_info.h"

namespace engine {
// The navigation types that content can name.
void RegisterNavigationTypes(TypeRegistry& registry);
}  // namespace engine
