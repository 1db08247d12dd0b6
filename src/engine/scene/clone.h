#pragma once
// Copies of live objects: the subtree of an object in the scene, with every component's fields
// copied through the schemas. References into the subtree point into the copy; references
// outside it stay as they are. The copy gets OnCreate and OnEnable inside the call, as an
// object made from a template does.

#include "engine/base/maths.h"
#include "engine/scene/world.h"

namespace engine {

// A copy of original under parent (nullptr: at the top level) at a world position and
// rotation. The copy's root is switched on whatever the original's state; the rest keep the
// original's own switches. Components that cannot be made (no default form) are left out,
// with an error in the log.
SceneObject& CloneObject(const SceneObject& original, Vec3 position, Quat rotation, Transform* parent = nullptr);

}  // namespace engine
