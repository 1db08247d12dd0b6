/*
 * Adds the scene's component, asset and template types to the registry passed in.
 */
#include "engine/scene/register.h"

#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace engine {

void RegisterSceneTypes(TypeRegistry& registry) {
  registry.Add<Component>();
  registry.Add<Asset>();
  registry.Add<Template>();
}

}  // namespace engine
