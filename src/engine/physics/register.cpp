/*
 * Adds ten physics types, from Collider through Rigidbody and WheelCollider to HingeJoint, to the
 * registry passed in, one Add call each, and keeps no state of its own.
 */
#include "engine/physics/register.h"

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& registry) {
  registry.Add<Collider>();
  registry.Add<BoxCollider>();
  registry.Add<SphereCollider>();
  registry.Add<CapsuleCollider>();
  registry.Add<MeshCollider>();
  registry.Add<Rigidbody>();
  registry.Add<WheelCollider>();
  registry.Add<Joint>();
  registry.Add<BallJoint>();
  registry.Add<HingeJoint>();
}

}  // namespace engine
