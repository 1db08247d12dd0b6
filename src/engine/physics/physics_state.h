#pragma once
// Inside the physics folder only: the Bullet objects behind the components.

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace engine {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform ToBt(Vec3 p, Quat q) { return btTransform(ToBt(q), ToBt(p)); }

// The last exact overlap test of a trigger's shape with one convex child shape of another
// record. A pair that keeps still (a walker waiting in a queue, a parked vehicle in a zone)
// gives the same answer for as long as both frames and both records' shapes hold, and is not
// tested again.
struct OverlapMemo {
  btTransform zoneFrame, frame;              // the two shapes' world frames when tested
  std::uint64_t zoneShapes = 0, shapes = 0;  // shapesBuilt of the two records then
  std::uint64_t report = 0;                  // the last report that asked it
  bool overlap = false;
};

struct PhysicsRecord;

struct MemoKey {
  const PhysicsRecord* other;
  int child;  // in other's compound shape
  bool operator==(const MemoKey&) const = default;
};

struct MemoKeyHash {
  std::size_t operator()(const MemoKey& k) const {
    return std::hash<const void*>()(k.other) * 0x9e3779b97f4a7c15ull ^ static_cast<std::size_t>(k.child);
  }
};

// One Bullet object: a rigid body with its colliders, or a single static or trigger collider.
struct PhysicsRecord {
  Rigidbody* body = nullptr;  // set for a rigid body
  std::vector<Collider*> colliders;
  SceneObject* owner = nullptr;
  std::unique_ptr<btCollisionObject> object;
  std::unique_ptr<btCompoundShape> compound;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btTriangleIndexVertexArray>> meshes;
  std::vector<std::vector<int>> meshIndices;
  std::vector<std::vector<btScalar>> meshVertices;
  Vec3 poseBefore{0}, posePosition{0};  // object poses after the last two steps
  Quat rotationBefore{1, 0, 0, 0}, poseRotation{1, 0, 0, 0};
  // The owner transform's change stamp when posePosition and poseRotation were last found to
  // match it: while the stamp holds, the pose cannot have changed and is not recomputed.
  std::uint64_t poseStamp = 0;
  // A kinematic body's pose where the last step left it: a query between steps brings the
  // Bullet pose up to the transform, and the step's velocity must still be the whole move.
  btTransform stepped = btTransform::getIdentity();
  Vec3 velocityBefore{0};  // at the start of the last step, for contact reports
  // New at every Rebuild and unique across records: remembered tests tell by it that the
  // shapes they were made with still stand, even when a new record takes a freed one's place.
  std::uint64_t shapesBuilt = 0;
  bool inWorld = false;
  // A fast body's sweep: a sphere inside its shape, at sweepCentre in the centre-of-mass frame,
  // and the body's pose before the step. A radius of 0 sweeps nothing.
  float sweepRadius = 0;
  btVector3 sweepCentre{0, 0, 0};
  btTransform sweepFrom = btTransform::getIdentity();
  // moving(), taken once at the start of each trigger report: the probes ask it of every pair a
  // trigger's box overlaps, and a large zone over the town overlaps thousands of colliders.
  bool movingNow = false;
  // A trigger's remembered overlap tests with the convex children of other records. Only the
  // trigger's own probe reads and writes them, so that probes can run side by side.
  mutable std::unordered_map<MemoKey, OverlapMemo, MemoKeyHash> overlaps;
  // The last trigger report that reported this trigger's finds. Until then, no pair of it can
  // have been found in that report, and a probe in turn need not look the pair up.
  std::uint64_t probed = 0;
  // For the lone collider of a record without a body: the nearest Rigidbody on its object or
  // above, enabled or not, found again only when the parents may have changed (the transform's
  // stamp) or a component came or went on one of them (the sum of their component versions).
  // The search casts every component of every ancestor, and reports ask it for every event.
  Rigidbody* nearestBody = nullptr;
  std::uint64_t bodyStamp = 0, bodyVersions = 0;

  bool trigger() const { return !body && colliders.size() == 1 && colliders[0]->isTrigger; }
  btRigidBody* rigid() const { return body ? static_cast<btRigidBody*>(object.get()) : nullptr; }
  bool dynamic() const { return body && !body->isKinematic; }
  // Counts as moving for trigger reports.
  bool moving() const {
    return body || (!colliders.empty() && (colliders[0]->attachedRigidbody() || colliders[0]->MovesItself()));
  }
  Collider* ColliderAt(int child) const {
    if (colliders.empty()) return nullptr;
    return child >= 0 && child < static_cast<int>(colliders.size()) ? colliders[child] : colliders[0];
  }
};

// What a trigger's probe met: a collider its shapes overlap, or a record for the contact path.
struct ProbeItem {
  Collider* collider;
  const PhysicsRecord* exact;
};

// Where a ray crosses one collider of a record: at fraction of the ray, with the surface normal.
struct ShapeHit {
  const PhysicsRecord* record = nullptr;
  int child = 0;  // the collider's index in the record
  float fraction = 1;
  btVector3 normal{0, 1, 0};
};

// Two colliders by their serials, the lower first; maps of these iterate the same every run.
using PairKey = std::pair<std::uint64_t, std::uint64_t>;

struct PairState {
  Ref<Collider> a, b;
  std::uint64_t report = 0;  // trigger pairs: the last report that found them inside
};

struct PairKeyHash {
  std::size_t operator()(const PairKey& k) const { return k.first * 0x9e3779b97f4a7c15ull ^ k.second; }
};

// A joint's Bullet constraint, between its own body's record and the connected one's.
struct JointRecord {
  Joint* joint = nullptr;
  PhysicsRecord *own = nullptr, *connected = nullptr;  // connected: null for the world
  std::unique_ptr<btTypedConstraint> constraint;
};

struct Physics::State : btOverlapFilterCallback {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<PhysicsRecord>> records;  // in the order they were added
  // The records' colliders and bodies in records order, listed again after any record or
  // collider comes or goes (listed false): every step and query checks each one for change,
  // and a flat list spares walking the records for it.
  std::vector<Collider*> allColliders;
  std::vector<PhysicsRecord*> bodies;
  bool listed = false;
  std::uint64_t posesSynced = 0;          // Transform::latestStamp() at the last pose pass of a query
  std::array<std::uint32_t, 32> matrix;   // bit b of row a: layers a and b meet
  std::map<PairKey, PairState> contacts;  // touching at the last step
  // Inside at the last report. Hundreds of walkers stand in the zones, and each report looks
  // up every pair a few times: a hash, with the exits put in key order when they are reported.
  std::unordered_map<PairKey, PairState, PairKeyHash> triggers;
  std::vector<WheelCollider*> wheels;               // enabled, in the order they were enabled
  std::vector<Joint*> joints;                       // enabled, built or waiting for their bodies
  std::vector<std::unique_ptr<JointRecord>> built;  // the constraints in the world
  World* owner = nullptr;
  std::uint64_t nextSerial = 1;
  std::uint64_t nextBuild = 1;  // for PhysicsRecord::shapesBuilt
  std::uint64_t reports = 0;    // trigger reports so far
  // Each trigger's probe in the last report, kept for its storage.
  std::vector<std::vector<ProbeItem>> probeItems;

  State();
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
  static PhysicsRecord* RecordOf(const btCollisionObject* o) {
    return static_cast<PhysicsRecord*>(o->getUserPointer());
  }
  int LayerOf(const PhysicsRecord& r) const;
  bool Meets(const PhysicsRecord& a, const PhysicsRecord& b) const {
    return (matrix[LayerOf(a) & 31] >> (LayerOf(b) & 31)) & 1u;
  }

  PhysicsRecord& NewRecord(SceneObject& owner);
  void Insert(PhysicsRecord& r);
  void Withdraw(PhysicsRecord& r);
  void Rebuild(PhysicsRecord& r);  // shapes and mass from the colliders
  // A kinematic body with no colliders of its own and no joint (a walker's, whose capsule is a
  // trigger of its own) meets nothing, and is kept out of the Bullet world: hundreds of them
  // would fill the broadphase that every moving trigger searches.
  bool Idle(const PhysicsRecord& r) const;
  void Erase(PhysicsRecord& r);
  void AddStatic(Collider& c);
  void WakeBodies();                   // after the ground under them changed
  void WritePoseTo(PhysicsRecord& r);  // body to transform
  // Transform to object, teleporting; placed also sets where a kinematic body's next move
  // starts (false for the catching up of a query between steps).
  void ReadPoseFrom(PhysicsRecord& r, bool placed = true);
  btTransform ObjectPose(const PhysicsRecord& r) const;
  bool PoseChanged(PhysicsRecord& r) const;

  void List();                     // allColliders and bodies, when not listed
  void Refresh(Physics& physics);  // rebuilds what changed since it was built
  // Joints: taken down with either body's Bullet object, built again when both are there.
  void DropJoint(JointRecord& jr);
  void DropJointsOf(const PhysicsRecord& r);
  void BuildJoints();
  // Joined by a built joint that keeps the two from colliding: they overlap where they join.
  bool Linked(const PhysicsRecord& a, const PhysicsRecord& b) const;
  bool FoundInReport(const PairKey& key) const {
    const auto it = triggers.find(key);
    return it != triggers.end() && it->second.report == reports;
  }
  void BeforeStep(float step);
  // Every crossing of the segment with the colliders of the records accepted, nearest first.
  std::vector<ShapeHit> RayHits(const btVector3& from, const btVector3& to,
                                const std::function<bool(const PhysicsRecord&)>& accept) const;
  void StepWheels(float step);  // before the bodies are integrated
  void SetSweep(PhysicsRecord& r, bool on);
  void MarkSweeps();       // before the step
  void SweepFastBodies();  // after it: a body that went through something is set back
  void AfterStep();
  void Report(World& world);
};

std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, Vec3 scale, PhysicsRecord& r);

}  // namespace engine
