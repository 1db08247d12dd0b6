/*
 * Adds the surface, area and agent component types to the registry the caller passes in.
 */
#include "engine/navigation/register.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
  registry.Add<NavSurface>();
  registry.Add<NavArea>();
  registry.Add<NavAgent>();
}

}  // namespace engine
