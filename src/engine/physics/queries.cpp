// Rays, sweeps and overlaps against the colliders as they stand.

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <glm/gtx/quaternion.hpp>

#include "engine/physics/physics_state.h"

namespace engine {

namespace {

// The one filter behind every query here. The layer tested is that of the record's owner, so all
// colliders of a rigid body pass or fail together, and ignore leaves out the whole record that
// holds it, not just that collider. A trigger riding in a record with a body is not skipped as a
// trigger, since trigger() is true only without one.
bool Accepts(const PhysicsRecord* r, LayerMask mask, QueryTriggers triggers, const Collider* ignore) {
  if (!r || !(mask & LayerBit(r->owner->layer() & 31))) return false;
  if (r->trigger() && triggers == QueryTriggers::Ignore) return false;
  if (ignore && std::find(r->colliders.begin(), r->colliders.end(), ignore) != r->colliders.end()) return false;
  return true;
}

RaycastHit MakeHit(const PhysicsRecord& r, int child, Vec3 point, Vec3 normal, float distance) {
  RaycastHit hit;
  hit.collider = r.ColliderAt(child);
  hit.rigidbody = r.body;
  hit.point = point;
  // A zero normal cannot be normalized without giving NaN, so it becomes straight up.
  hit.normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3(0, 1, 0);
  hit.distance = distance;
  return hit;
}

// A compound child reports its index as the triangle index; a mesh reports a triangle.
int ChildOf(const btCollisionWorld::LocalShapeInfo* info, const PhysicsRecord& r) {
  // With a single collider the index may be a mesh triangle, say 57, which says nothing about
  // colliders, so the child is 0. With three colliders, index 2 picks colliders[2].
  return info && r.colliders.size() > 1 ? info->m_triangleIndex : 0;
}

// Keeps the nearest blocking surface of a sweep. The caller must fill in every field up to dir
// before the test runs, as none has a default.
struct NearestSweep : btCollisionWorld::ConvexResultCallback {
  LayerMask mask;
  QueryTriggers triggers;
  const Collider* ignore;
  float length;
  Vec3 from, dir;
  std::optional<RaycastHit> hit;
  // Replaces Bullet's own group and mask test, so only Accepts decides what the sweep meets.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(Physics::State::RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, triggers,
                   ignore);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    // Refused hits return the old fraction, so that a surface farther along can still be found.
    if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
    Vec3 n = FromBt(r.m_hitNormalLocal);
    // dir is in world space, so a normal given in the object's frame must be turned before the two
    // are compared.
    if (!normalInWorld) n = FromBt(r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
    // Only a surface that the sweep goes into is in the way: one it runs along or leaves,
    // touched where it starts, is not.
    if (glm::dot(n, dir) > -1e-3f) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    auto* rec = Physics::State::RecordOf(r.m_hitCollisionObject);
    // The fraction runs over the whole sweep: 0.25 of a length of 8 is a distance of 2.
    const float d = r.m_hitFraction * length;
    hit = MakeHit(*rec, ChildOf(r.m_localShapeInfo, *rec), FromBt(r.m_hitPointLocal), n, d);
    return r.m_hitFraction;
  }
};

std::optional<RaycastHit> Sweep(Physics::State& s, const btConvexShape& shape, Vec3 origin, Quat rotation,
                                Vec3 direction, float maxDistance, LayerMask mask, QueryTriggers triggers,
                                const Collider* ignore) {
  // Must come before the normalize below, which would divide by zero.
  if (glm::length(direction) == 0 || maxDistance <= 0) return std::nullopt;
  NearestSweep cb;
  cb.mask = mask, cb.triggers = triggers, cb.ignore = ignore;
  cb.length = maxDistance, cb.from = origin, cb.dir = glm::normalize(direction);
  // Both ends share one rotation, so the shape slides without turning.
  const btTransform from = ToBt(origin, rotation), to = ToBt(origin + cb.dir * maxDistance, rotation);
  s.world.convexSweepTest(&shape, from, to, cb, 0);
  return cb.hit;
}

}  // namespace

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                            QueryTriggers triggers) const {
  if (glm::length(direction) == 0 || maxDistance <= 0) return {};
  SyncTransforms();
  const Vec3 dir = glm::normalize(direction);
  std::vector<RaycastHit> hits;
  // RayHits gives the crossings nearest first, and the loop keeps that order, which Raycast relies
  // on.
  for (const ShapeHit& h : s_->RayHits(ToBt(origin), ToBt(origin + dir * maxDistance),
                                       [&](const PhysicsRecord& r) { return Accepts(&r, mask, triggers, nullptr); })) {
    const float d = h.fraction * maxDistance;
    hits.push_back(MakeHit(*h.record, h.child, origin + dir * d, FromBt(h.normal), d));
  }
  return hits;
}

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                           QueryTriggers triggers) const {
  // Gathers every hit and takes the first, so it costs as much as RaycastAll.
  auto hits = RaycastAll(origin, direction, maxDistance, mask, triggers);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<RaycastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                              LayerMask mask, QueryTriggers triggers) const {
  SyncTransforms();
  // A radius of zero or less is raised to 0.001, so the shape always has some size.
  btSphereShape sphere(std::max(radius, 0.001f));
  return Sweep(*s_, sphere, origin, Quat(1, 0, 0, 0), direction, maxDistance, mask, triggers, nullptr);
}

std::optional<RaycastHit> Physics::CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction,
                                               float maxDistance, LayerMask mask, QueryTriggers triggers,
                                               const Collider* ignore) const {
  SyncTransforms();
  const Vec3 axis = point2 - point1;
  const float length = glm::length(axis);
  // Points that coincide give no axis to divide by; the capsule is then a plain sphere and needs
  // no rotation.
  const Quat rot = length > 1e-6f ? glm::rotation(kUp, axis / length) : Quat(1, 0, 0, 0);
  // Bullet's height is the distance between the cap centres, without the caps: centres 1 apart
  // with radius 0.5 make a capsule 2 tall, placed at their midpoint.
  btCapsuleShape capsule(std::max(radius, 0.001f), length);
  return Sweep(*s_, capsule, (point1 + point2) * 0.5f, rot, direction, maxDistance, mask, triggers, ignore);
}

namespace {
struct Overlaps : btCollisionWorld::ContactResultCallback {
  LayerMask mask;
  QueryTriggers triggers;
  const btCollisionObject* probe;
  std::vector<Collider*> found;
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return Accepts(Physics::State::RecordOf(static_cast<btCollisionObject*>(proxy->m_clientObject)), mask, triggers,
                   nullptr);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int i0,
                           const btCollisionObjectWrapper* w1, int, int i1) override {
    // A positive distance is a gap between the shapes, so only touching or overlapping ones count.
    if (cp.getDistance() > 0) return 0;
    // The probe may come as either of the two objects; the record and child index must be taken
    // from the other.
    const bool probeFirst = w0->getCollisionObject() == probe;
    auto* rec = Physics::State::RecordOf((probeFirst ? w1 : w0)->getCollisionObject());
    if (!rec) return 0;
    Collider* c = rec->ColliderAt(probeFirst ? i1 : i0);
    // One collider can give several contact points, but is listed once.
    if (c && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }
};
}  // namespace

std::vector<Collider*> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask, QueryTriggers triggers) const {
  SyncTransforms();
  btSphereShape sphere(std::max(radius, 0.001f));
  // Lives only for this call and is never added to the world, so the test cannot find the probe
  // itself.
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBt(center, Quat(1, 0, 0, 0)));
  Overlaps cb;
  cb.mask = mask, cb.triggers = triggers, cb.probe = &probe;
  s_->world.contactTest(&probe, cb);
  return cb.found;
}

}  // namespace engine
