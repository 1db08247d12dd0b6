/*
 * Adds CharacterLook to the type registry that the caller passes in.
 */
#include "kits/looks/register.h"

#include "kits/looks/character_look.h"

namespace looks {

void RegisterLooksTypes(engine::TypeRegistry& registry) { registry.Add<CharacterLook>(); }

}  // namespace looks
