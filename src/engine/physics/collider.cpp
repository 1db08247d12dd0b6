/*
 * Finds the rigid body a collider rides on, condenses its shape into comparable numbers, and adds
 * it to or removes it from the world's physics on enable and disable. Body and scale both depend
 * on ancestors, so each is kept until change counters differ.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/physics_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* b = nullptr;
  if (PhysicsRecord* r = record_; r && !r->body) {
    const std::uint64_t stamp = transform().changeStamp();
    std::uint64_t versions = 0;
    // Summed up to the root, because the body may sit on any ancestor.
    for (const SceneObject* o = &object(); o; o = o->parent()) versions += o->componentsVersion();
    if (stamp != r->bodyStamp || versions != r->bodyVersions) {
      r->nearestBody = object().GetComponentInParent<Rigidbody>();
      r->bodyStamp = stamp, r->bodyVersions = versions;
    }
    b = r->nearestBody;
  } else {
    b = object().GetComponentInParent<Rigidbody>();
  }
  // Tested after the cache, so a disabled nearest body gives nullptr, not a search further up.
  return b && b->isActiveAndEnabled() ? b : nullptr;
}

Collider::Signature Collider::ShapeSignature() const {
  const ShapeDesc d = Shape();
  const Transform& t = transform();
  if (const std::uint64_t epoch = Transform::scaleEpoch(); epoch != scaleEpoch_) {
    if (const std::uint64_t stamp = t.changeStamp(); stamp != scaleStamp_) scale_ = t.lossyScale(), scaleStamp_ = stamp;
    scaleEpoch_ = epoch;
  }
  const Vec3 scale = scale_;
  // These 19 values fill Signature exactly, so another field needs a larger array; a mesh counts
  // by its sizes.
  return {{static_cast<float>(d.kind), d.size.x, d.size.y, d.size.z, d.radius, d.height, static_cast<float>(d.axis),
           d.vertices ? static_cast<float>(d.vertices->size()) : 0,
           d.triangles ? static_cast<float>(d.triangles->size()) : 0, d.convex ? 1.0f : 0, center.x, center.y, center.z,
           isTrigger ? 1.0f : 0, friction, bounciness, scale.x, scale.y, scale.z}};
}

void Collider::OnEnable() { Physics::Of(world()).AddCollider(*this); }
void Collider::OnDisable() { Physics::Of(world()).RemoveCollider(*this); }

}  // namespace engine
