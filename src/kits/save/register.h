#pragma once
#include "engine/scene/type_info.h"

namespace save {
// The save kit's types that content can name.
void RegisterSaveTypes(engine::TypeRegistry& registry);
}  // namespace save
