#include "game/placement/pivot_helper.h"

#include "engine/scene/world.h"

namespace BuildSystem {

engine::Transform* PivotHelper::DeletePivot() {
  // Depth first, the transform after the parent's own is its first child.
  engine::Transform* ghost = transform().GetChild(0);
  if (ghost) ghost->SetParent(nullptr, true);
  object().world().Destroy(object(), 0.1f);
  return ghost;
}

}  // namespace BuildSystem
