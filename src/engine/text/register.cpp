/*
 * Adds the Label component type to the registry the caller passes in.
 */
#include "engine/text/register.h"

#include "engine/text/label.h"

namespace engine::text {

void RegisterTextTypes(TypeRegistry& registry) { registry.Add<Label>(); }

}  // namespace engine::text
