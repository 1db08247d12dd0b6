// NavSurface: the scene's own bake, when it starts.

#include "engine/navigation/navigation.h"
#include "engine/scene/world.h"

namespace engine {

bool NavSurface::Bake() {
  // The box is placed by the object's position only: a town's ground lies level.
  const Vec3 middle = transform().position() + center;
  const Vec3 half = glm::abs(size) * 0.5f;
  return Navigation::Of(world()).Bake(middle - half, middle + half, settings, areaCosts);
}

void NavSurface::OnStart() { Bake(); }

}  // namespace engine
