// Rays against the colliders, child shape by child shape. Boxes are met exactly: the library's
// general ray test goes astray on long thin boxes (a kerb 170 m long misses two rays in five),
// and the town is full of them. Other shapes go through the library's exact convex cast.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_state.h"

namespace engine {

namespace {

struct Candidates : btBroadphaseRayCallback {
  std::vector<const btCollisionObject*> found;
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

// Every crossing of one shape, for shapes that are not boxes.
struct Crossings : btCollisionWorld::RayResultCallback {
  std::vector<std::pair<float, btVector3>> hits;
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    btVector3 n = r.m_hitNormalLocal;
    if (!normalInWorld) n = r.m_collisionObject->getWorldTransform().getBasis() * n;
    hits.emplace_back(r.m_hitFraction, n);
    return m_closestHitFraction;  // keep looking along the whole ray
  }
};

// Where the ray from + t path, t in [0, 1], enters the box about the origin; false when it
// misses or starts inside.
bool RayBox(const btVector3& from, const btVector3& path, const btVector3& half, float& t, btVector3& normal) {
  float enter = 0, leave = 1;
  int axis = -1;
  float side = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(path[i]) < 1e-9f) {
      if (from[i] < -half[i] || from[i] > half[i]) return false;
      continue;
    }
    float a = (-half[i] - from[i]) / path[i], b = (half[i] - from[i]) / path[i];
    float s = -1;  // going up the axis, the ray enters by the low face
    if (a > b) std::swap(a, b), s = 1;
    if (a > enter) enter = a, axis = i, side = s;
    leave = std::min(leave, b);
    if (enter > leave) return false;
  }
  if (axis < 0) return false;
  t = enter;
  normal = btVector3(0, 0, 0);
  normal[axis] = side;
  return true;
}

}  // namespace

std::vector<ShapeHit> Physics::State::RayHits(const btVector3& from, const btVector3& to,
                                              const std::function<bool(const PhysicsRecord&)>& accept) const {
  std::vector<ShapeHit> hits;
  const btVector3 path = to - from;
  if (path.length2() == 0) return hits;
  Candidates candidates;
  const btVector3 dir = path.normalized();
  for (int i = 0; i < 3; ++i) {
    candidates.m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
    candidates.m_signs[i] = candidates.m_rayDirectionInverse[i] < 0;
  }
  candidates.m_lambda_max = dir.dot(path);
  const_cast<btDbvtBroadphase&>(broadphase).rayTest(from, to, candidates);
  for (const btCollisionObject* o : candidates.found) {
    const PhysicsRecord* r = RecordOf(o);
    if (!r || !r->inWorld || !r->compound || !accept(*r)) continue;
    const btCompoundShape& compound = *r->compound;
    for (int c = 0; c < compound.getNumChildShapes(); ++c) {
      const btCollisionShape* shape = compound.getChildShape(c);
      const btTransform pose = o->getWorldTransform() * compound.getChildTransform(c);
      const int child = r->colliders.size() > 1 ? c : 0;
      if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const btTransform inv = pose.inverse();
        const btVector3 a = inv * from;
        float t;
        btVector3 n;
        if (RayBox(a, inv * to - a, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), t, n))
          hits.push_back({r, child, t, pose.getBasis() * n});
        continue;
      }
      Crossings crossings;
      crossings.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
      btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                      btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(o),
                                      shape, pose, crossings);
      for (auto& [t, n] : crossings.hits) hits.push_back({r, child, t, n});
    }
  }
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.fraction < b.fraction; });
  return hits;
}

}  // namespace engine
