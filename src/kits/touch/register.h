#pragma once
#include "engine/scene/type_info.h"

namespace touch {
// The on-screen control types that content can name.
void RegisterTouchTypes(engine::TypeRegistry& registry);
}  // namespace touch
