#pragma once
#include "engine/scene/type_info.h"

namespace engine::ui {
// The interface's types that content can name.
void RegisterUiTypes(TypeRegistry& registry);
}  // namespace engine::ui
