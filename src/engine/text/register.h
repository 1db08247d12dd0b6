#pragma once
#include "engine/scene/type_info.h"

namespace engine::text {
// The text folder's types that content can name.
void RegisterTextTypes(TypeRegistry& registry);
}  // namespace engine::text
