#pragma once
#include "engine/scene/type_info.h"

// Every type of the game that content can name.
void RegisterGameTypes(engine::TypeRegistry& registry);
