#pragma once
#include "engine/scene/type_info.h"

namespace sky {
// The sky kit's types that content can name.
void RegisterSkyTypes(engine::TypeRegistry& registry);
}  // namespace sky
