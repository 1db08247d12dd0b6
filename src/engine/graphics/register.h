#pragma once
#include "engine/scene/type_info.h"

namespace engine::graphics {
// The components and assets of what is seen.
void RegisterGraphicsTypes(TypeRegistry& registry);
}  // namespace engine::graphics
