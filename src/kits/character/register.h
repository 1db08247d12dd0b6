#pragma once
#include "engine/scene/type_info.h"

namespace character {
// The character types that content can name.
void RegisterCharacterTypes(engine::TypeRegistry& registry);
}  // namespace character
