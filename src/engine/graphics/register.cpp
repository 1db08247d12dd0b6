/*
 * Adds the graphics types one by one to the registry the caller passes in, keeping no state of its
 * own; a type left off the list is not registered here.
 */
#include "engine/graphics/register.h"

#include "engine/graphics/components.h"
#include "engine/graphics/effects.h"
#include "engine/graphics/outline.h"

namespace engine::graphics {

void RegisterGraphicsTypes(TypeRegistry& registry) {
  registry.Add<Model>();
  registry.Add<Material>();
  registry.Add<Camera>();
  registry.Add<MeshRenderer>();
  registry.Add<Light>();
  registry.Add<Environment>();
  registry.Add<ParticleSystem>();
  registry.Add<TrailRenderer>();
  registry.Add<LineRenderer>();
  registry.Add<OutlineEffect>();
  registry.Add<OutlineMarker>();
}

}  // namespace engine::graphics
