#pragma once
// The world's physics: every enabled collider and rigid body, stepped each 0.02 s after the
// OnPhysicsStep calls, then the contact and trigger reports (enter, stay, exit) go to the
// components of both objects. Queries read the state of the last step, with colliders moved
// since then brought up to date first.
//
// Collision messages need a moving (non-kinematic) body on one side; trigger messages need a
// body, a trigger riding on a body, or a self-moving collider (a character) on one side.

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collision.h"
#include "engine/scene/world.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;
class WheelCollider;
struct PhysicsRecord;

class Physics : public WorldService {
 public:
  // The world's physics, added on first use.
  static Physics& Of(World& world);

  Physics();
  ~Physics() override;

  Vec3 gravity() const;  // m/s², (0, -9.81, 0)

  // The collision matrix: all layers meet by default.
  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // The layers that meet the given one, as a mask for sweeps by a mover on that layer.
  LayerMask CollisionMaskOf(int layer) const;

  // The nearest hit along the ray within maxDistance. direction need not be unit length.
  std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = 1e6f,
                                    LayerMask mask = kDefaultRaycastLayers,
                                    QueryTriggers triggers = QueryTriggers::Ignore) const;
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = 1e6f,
                                     LayerMask mask = kDefaultRaycastLayers,
                                     QueryTriggers triggers = QueryTriggers::Ignore) const;
  // A sphere swept from origin; a hit where the sphere starts is ignored, as rays do.
  std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                       LayerMask mask = kDefaultRaycastLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;
  // A capsule between the centres of its two caps, swept; ignore is skipped (the mover itself).
  std::optional<RaycastHit> CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance,
                                        LayerMask mask = kDefaultRaycastLayers,
                                        QueryTriggers triggers = QueryTriggers::Ignore,
                                        const Collider* ignore = nullptr) const;
  // Colliders whose shapes overlap the sphere.
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;

  void PhysicsStep(World& world, float step) override;

  // Bookkeeping for the components; game code does not call these.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);
  void ApplySettings(Rigidbody& b);
  void AddWheel(WheelCollider& w);
  void RemoveWheel(WheelCollider& w);
  void AddJoint(Joint& j);
  void RemoveJoint(Joint& j);
  // Moves colliders whose transforms changed since the last step.
  void SyncTransforms() const;
  // Objects in the simulation: bodies, and colliders without a body. What a scene left behind
  // after closing shows here.
  std::size_t CollisionObjectCount() const;

  // What the simulation holds, for leak checks: its objects (a rigid body with its colliders,
  // or a lone collider), those of them inside Bullet's world, and the pairs in touch.
  std::size_t ObjectCount() const;
  std::size_t SimulatedCount() const;
  std::size_t TouchingPairCount() const;

  struct State;

 private:
  friend class WheelCollider;
  std::unique_ptr<State> s_;
};

}  // namespace engine
