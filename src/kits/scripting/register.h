#pragma once
#include "engine/scene/type_info.h"

namespace scripting {
// Every type of the scripting kit that content can name: the node, getter and setter bases,
// the list components, triggers, variables, runners and the kit's own nodes.
void RegisterScriptingTypes(engine::TypeRegistry& registry);
}  // namespace scripting
