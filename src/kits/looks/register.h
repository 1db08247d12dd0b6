#pragma once
#include "engine/scene/type_info.h"

namespace looks {
// The look types that content can name.
void RegisterLooksTypes(engine::TypeRegistry& registry);
}  // namespace looks
