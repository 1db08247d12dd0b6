#include "engine/graphics/register.h"

#include "engine/graphics/components.h"

namespace engine::graphics {

void RegisterGraphicsTypes(TypeRegistry& registry) {
  registry.Add<Model>();
  registry.Add<Material>();
  registry.Add<Camera>();
  registry.Add<MeshRenderer>();
  registry.Add<Light>();
  registry.Add<Environment>();
}

}  // namespace engine::graphics
