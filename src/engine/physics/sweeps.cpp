// Continuous collision for fast bodies. A body moving more in one step than the sphere that
// fits inside its shape could pass a thin wall between two steps; after such a step that sphere
// and the body's boxes, a little shrunk, are swept along the path, and the body is set back to
// where the first of them touches. The next step's contacts then stop it. (The library's own
// sweep skips compound shapes, and every body here is one.)

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_state.h"

namespace engine {

namespace {

struct FirstTouch : btCollisionWorld::ClosestConvexResultCallback {
  const Physics::State* s;
  const PhysicsRecord* own;
  btVector3 dir;
  FirstTouch(const Physics::State* state, const PhysicsRecord* self, const btVector3& from, const btVector3& to)
      : ClosestConvexResultCallback(from, to), s(state), own(self), dir((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* r = Physics::State::RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
    return r && r != own && !r->trigger() && s->Meets(*r, *own) && !s->Linked(*r, *own);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    btVector3 n = r.m_hitNormalLocal;
    if (!normalInWorld) n = r.m_hitCollisionObject->getWorldTransform().getBasis() * n;
    // Only a surface the body goes into stops it; one it slides along or leaves does not.
    if (n.dot(dir) > -0.1f) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(r, true);
  }
};

}  // namespace

void Physics::State::SetSweep(PhysicsRecord& r, bool on) {
  r.sweepRadius = 0;
  if (!on) return;
  btVector3 lo, hi;
  r.compound->getAabb(btTransform::getIdentity(), lo, hi);
  const btVector3 half = (hi - lo) * 0.5f;
  r.sweepCentre = (hi + lo) * 0.5f;
  const float radius = 0.9f * std::min({half.x(), half.y(), half.z()});
  // A sphere this small would sweep a tiny body every step for nothing.
  r.sweepRadius = radius >= 0.005f ? radius : 0;
}

void Physics::State::MarkSweeps() {
  for (auto& r : records)
    if (r->dynamic() && r->sweepRadius > 0) r->sweepFrom = r->rigid()->getWorldTransform();
}

namespace {
// Boxes shrink by this, so a body resting on a floor does not find it in its way. Metres.
constexpr float kBoxShrink = 0.03f;
}  // namespace

void Physics::State::SweepFastBodies() {
  for (auto& rp : records) {
    PhysicsRecord& r = *rp;
    if (!r.dynamic() || r.sweepRadius <= 0 || !r.inWorld) continue;
    btRigidBody* rb = r.rigid();
    const btTransform after = rb->getWorldTransform();
    const btVector3 path = after * r.sweepCentre - r.sweepFrom * r.sweepCentre;
    if (path.length2() <= r.sweepRadius * r.sweepRadius) continue;
    float first = 1;
    auto sweep = [&](const btConvexShape& shape, const btTransform& local) {
      const btTransform from = r.sweepFrom * local, to = after * local;
      FirstTouch touch(this, &r, from.getOrigin(), to.getOrigin());
      world.convexSweepTest(&shape, from, to, touch, 0);
      if (touch.hasHit()) first = std::min(first, touch.m_closestHitFraction);
    };
    btSphereShape sphere(r.sweepRadius);
    sweep(sphere, btTransform(btQuaternion::getIdentity(), r.sweepCentre));
    for (int i = 0; i < r.compound->getNumChildShapes(); ++i) {
      const btCollisionShape* child = r.compound->getChildShape(i);
      if (child->getShapeType() != BOX_SHAPE_PROXYTYPE) continue;
      const btVector3 half = static_cast<const btBoxShape*>(child)->getHalfExtentsWithMargin();
      const btVector3 shrunk(std::max(half.x() - kBoxShrink, 0.001f), std::max(half.y() - kBoxShrink, 0.001f),
                             std::max(half.z() - kBoxShrink, 0.001f));
      btBoxShape box(shrunk);
      sweep(box, r.compound->getChildTransform(i));
    }
    if (first >= 1) continue;
    btTransform pose = after;
    pose.setOrigin(after.getOrigin() - (after.getOrigin() - r.sweepFrom.getOrigin()) * (1 - first));
    rb->setWorldTransform(pose);
    rb->setInterpolationWorldTransform(pose);
    world.updateSingleAabb(rb);
  }
}

}  // namespace engine
