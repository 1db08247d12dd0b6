// The physics service: records for colliders and bodies, and the step.

#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "engine/physics/physics_state.h"

namespace engine {

Physics& Physics::Of(World& world) {
  if (auto* p = world.GetService<Physics>()) return *p;
  return world.AddService(std::make_unique<Physics>());
}

Physics::State::State() {
  matrix.fill(~0u);
  world.setGravity(btVector3(0, -9.81f, 0));
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(this);
  // One solver pass order for a given scene, so runs repeat exactly.
  world.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
  // Each step updates the bounds of what is awake only: hundreds of still colliders would
  // otherwise be looked at in every step.
  world.setForceUpdateAllAabbs(false);
}

Physics::Physics() : s_(std::make_unique<State>()) {}

std::size_t Physics::ObjectCount() const { return s_->records.size(); }
std::size_t Physics::SimulatedCount() const { return static_cast<std::size_t>(s_->world.getNumCollisionObjects()); }
std::size_t Physics::TouchingPairCount() const { return s_->contacts.size() + s_->triggers.size(); }

Physics::~Physics() {
  while (!s_->built.empty()) s_->DropJoint(*s_->built.back());
  for (auto& r : s_->records) {
    for (Collider* c : r->colliders) c->record_ = nullptr;
    if (r->body) r->body->record_ = nullptr;
    s_->Withdraw(*r);
  }
}

std::size_t Physics::CollisionObjectCount() const {
  return static_cast<std::size_t>(s_->world.getNumCollisionObjects());
}

Vec3 Physics::gravity() const { return FromBt(s_->world.getGravity()); }

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  a &= 31, b &= 31;
  if (ignore) s_->matrix[a] &= ~(1u << b), s_->matrix[b] &= ~(1u << a);
  else s_->matrix[a] |= 1u << b, s_->matrix[b] |= 1u << a;
}

bool Physics::GetIgnoreLayerCollision(int a, int b) const { return !((s_->matrix[a & 31] >> (b & 31)) & 1u); }

LayerMask Physics::CollisionMaskOf(int layer) const { return s_->matrix[layer & 31]; }

int Physics::State::LayerOf(const PhysicsRecord& r) const { return r.owner->layer(); }

bool Physics::State::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  auto* a = RecordOf(static_cast<btCollisionObject*>(p0->m_clientObject));
  auto* b = RecordOf(static_cast<btCollisionObject*>(p1->m_clientObject));
  if (!a || !b || a == b) return false;
  // Triggers are tested on their own after each step; solid pairs need a moving body.
  if (a->trigger() || b->trigger()) return false;
  if (!a->dynamic() && !b->dynamic()) return false;
  return Meets(*a, *b);
}

// Records ---------------------------------------------------------------------------------

PhysicsRecord& Physics::State::NewRecord(SceneObject& o) {
  auto r = std::make_unique<PhysicsRecord>();
  r->owner = &o;
  records.push_back(std::move(r));
  listed = false;
  return *records.back();
}

void Physics::State::Insert(PhysicsRecord& r) {
  if (r.inWorld) return;
  if (auto* rb = r.rigid()) {
    world.addRigidBody(rb);
  } else {
    world.addCollisionObject(r.object.get());
    // Asleep, as the library puts a static body: the step then leaves its bounds alone, which
    // ReadPoseFrom sets when it moves. A collider that moves itself stays awake to wake
    // what it meets.
    if (r.object->isStaticObject()) r.object->setActivationState(ISLAND_SLEEPING);
  }
  r.inWorld = true;
}

void Physics::State::Withdraw(PhysicsRecord& r) {
  if (!r.inWorld) return;
  if (auto* rb = r.rigid()) world.removeRigidBody(rb);
  else world.removeCollisionObject(r.object.get());
  r.inWorld = false;
}

void Physics::State::WakeBodies() {
  for (auto& r : records)
    if (r->dynamic() && r->object) r->rigid()->activate(true);
}

void Physics::State::Erase(PhysicsRecord& r) {
  if (!r.body) WakeBodies();  // a sleeping body must not float where a floor was
  DropJointsOf(r);
  Withdraw(r);
  std::erase_if(records, [&](auto& p) { return p.get() == &r; });
  listed = false;
}

btTransform Physics::State::ObjectPose(const PhysicsRecord& r) const {
  const Transform& t = r.owner->transform();
  btTransform pose = ToBt(t.position(), t.rotation());
  if (r.body) pose = pose * btTransform(btQuaternion::getIdentity(), ToBt(r.body->centerOfMass * t.lossyScale()));
  return pose;
}

bool Physics::State::PoseChanged(PhysicsRecord& r) const {
  const Transform& t = r.owner->transform();
  const std::uint64_t stamp = t.changeStamp();
  if (stamp == r.poseStamp) return false;
  if (t.position() != r.posePosition || t.rotation() != r.poseRotation) return true;
  r.poseStamp = stamp;  // set again to where it was, or only scaled: the shape check sees scale
  return false;
}

void Physics::State::ReadPoseFrom(PhysicsRecord& r, bool placed) {
  const btTransform pose = ObjectPose(r);
  if (placed) r.stepped = pose;
  r.object->setWorldTransform(pose);
  r.object->setInterpolationWorldTransform(pose);
  if (auto* rb = r.rigid()) rb->updateInertiaTensor();  // the world inertia turns with the body
  const Transform& t = r.owner->transform();
  r.posePosition = r.poseBefore = t.position();
  r.poseRotation = r.rotationBefore = t.rotation();
  r.poseStamp = t.changeStamp();
  if (r.inWorld) world.updateSingleAabb(r.object.get());
}

void Physics::State::WritePoseTo(PhysicsRecord& r) {
  Transform& t = r.owner->transform();
  const btTransform pose = r.object->getWorldTransform() *
                           btTransform(btQuaternion::getIdentity(), ToBt(-r.body->centerOfMass * t.lossyScale()));
  r.poseBefore = r.posePosition;
  r.rotationBefore = r.poseRotation;
  t.SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
  r.posePosition = t.position();
  r.poseRotation = t.rotation();
  r.poseStamp = t.changeStamp();
}

// Builds the shape from the colliders and, for a body, its mass, inertia and settings.
void Physics::State::Rebuild(PhysicsRecord& r) {
  const bool was = r.inWorld;
  DropJointsOf(r);
  Withdraw(r);
  auto old = std::move(r.shapes);
  auto oldMeshes = std::move(r.meshes);
  auto oldCompound = std::move(r.compound);
  r.meshIndices.clear(), r.meshVertices.clear();
  r.compound = std::make_unique<btCompoundShape>(false);
  r.shapesBuilt = nextBuild++;
  const Transform& self = r.owner->transform();
  const Mat4 toSelf = glm::inverse(glm::translate(Mat4(1), self.position()) * glm::mat4_cast(self.rotation()));
  float friction = 0.6f, bounce = 0;
  for (std::size_t i = 0; i < r.colliders.size(); ++i) {
    Collider& c = *r.colliders[i];
    c.childIndex_ = static_cast<int>(i);
    c.built_ = c.ShapeSignature();
    const Transform& ct = c.transform();
    const Vec3 scale = ct.lossyScale();
    Vec3 local = c.center * scale;
    Quat rot{1, 0, 0, 0};
    if (&c.object() != r.owner) {  // a collider on a child object of the body
      local = Vec3(toSelf * Vec4(ct.TransformPoint(c.center), 1));
      rot = glm::inverse(self.rotation()) * ct.rotation();
    }
    if (r.body) local -= r.body->centerOfMass * self.lossyScale();
    r.shapes.push_back(MakeShape(c, scale, r));
    r.compound->addChildShape(ToBt(local, rot), r.shapes.back().get());
    friction = c.friction, bounce = c.bounciness;
  }
  if (r.body) {
    Rigidbody& b = *r.body;
    b.built_ = b.Settings();
    const float mass = b.isKinematic ? 0 : std::max(b.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0 && r.shapes.size() == 1) r.shapes[0]->calculateLocalInertia(mass, inertia);
    else if (mass > 0 && !r.shapes.empty()) r.compound->calculateLocalInertia(mass, inertia);
    if (!r.object) r.object = std::make_unique<btRigidBody>(mass, nullptr, r.compound.get(), inertia);
    auto* rb = r.rigid();
    rb->setCollisionShape(r.compound.get());
    rb->setMassProps(mass, inertia);
    // Frozen rotation axes: infinite inertia about the body's own axes (a zero inverse).
    btVector3 inv = rb->getInvInertiaDiagLocal();
    for (int axis = 0; axis < 3; ++axis)
      if (b.HasConstraint(static_cast<RigidbodyConstraint>(3 + axis))) inv[axis] = 0;
    rb->setInvInertiaDiagLocal(inv);
    btVector3 linear(1, 1, 1);
    for (int axis = 0; axis < 3; ++axis)
      if (b.HasConstraint(static_cast<RigidbodyConstraint>(axis))) linear[axis] = 0;
    rb->setLinearFactor(linear);
    rb->setFlags((rb->getFlags() & ~(BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY | BT_ENABLE_GYROSCOPIC_FORCE_EXPLICIT |
                                     BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_WORLD)) |
                 BT_DISABLE_WORLD_GRAVITY);
    rb->setGravity(b.useGravity && !b.isKinematic ? world.getGravity() : btVector3(0, 0, 0));
    rb->setDamping(0, 0);  // drag is ours, in BeforeStep
    int flags = rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb->setCollisionFlags(flags);
    rb->setActivationState(b.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    SetSweep(r, mass > 0 && !r.shapes.empty());
    rb->updateInertiaTensor();
  } else {
    if (!r.object) r.object = std::make_unique<btCollisionObject>();
    r.object->setCollisionShape(r.compound.get());
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    if (r.trigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (!r.colliders.empty() && r.colliders[0]->MovesItself()) flags = btCollisionObject::CF_KINEMATIC_OBJECT;
    r.object->setCollisionFlags(flags);
  }
  r.object->setFriction(friction);
  r.object->setRestitution(bounce);
  r.object->setUserPointer(&r);
  ReadPoseFrom(r);
  if ((was || !r.colliders.empty() || r.body) && !Idle(r)) Insert(r);
}

bool Physics::State::Idle(const PhysicsRecord& r) const {
  if (!r.body || !r.body->isKinematic || !r.colliders.empty()) return false;
  for (const Joint* j : joints)
    if (j->GetComponent<Rigidbody>() == r.body || j->connectedBody.get() == r.body) return false;
  return true;
}

void Physics::State::AddStatic(Collider& c) {
  PhysicsRecord& r = NewRecord(c.object());
  r.colliders.push_back(&c);
  listed = false;
  c.record_ = &r;
  Rebuild(r);
}

void Physics::AddCollider(Collider& c) {
  if (c.record_) return;
  if (!c.serial_) c.serial_ = s_->nextSerial++;
  Rigidbody* b = c.attachedRigidbody();
  if (b && b->record_ && !c.isTrigger) {
    b->record_->colliders.push_back(&c);
    s_->listed = false;
    c.record_ = b->record_;
    s_->Rebuild(*b->record_);
  } else {
    s_->AddStatic(c);
  }
}

void Physics::RemoveCollider(Collider& c) {
  PhysicsRecord* r = std::exchange(c.record_, nullptr);
  if (!r) return;
  std::erase(r->colliders, &c);
  s_->listed = false;
  if (r->body) s_->Rebuild(*r);
  else s_->Erase(*r);
}

void Physics::AddBody(Rigidbody& b) {
  if (b.record_) return;
  PhysicsRecord& r = s_->NewRecord(b.object());
  r.body = &b;
  b.record_ = &r;
  // Solid colliders of this object and its children that were static join the body.
  for (Collider* c : b.object().GetComponentsInChildren<Collider>()) {
    if (!c->record_ || c->record_->body || c->isTrigger || c->attachedRigidbody() != &b) continue;
    PhysicsRecord* old = std::exchange(c->record_, &r);
    s_->Erase(*old);
    r.colliders.push_back(c);
  }
  s_->listed = false;
  s_->Rebuild(r);
}

void Physics::RemoveBody(Rigidbody& b) {
  PhysicsRecord* r = std::exchange(b.record_, nullptr);
  if (!r) return;
  auto colliders = r->colliders;
  s_->Erase(*r);
  for (Collider* c : colliders) {
    c->record_ = nullptr;
    if (c->isActiveAndEnabled()) s_->AddStatic(*c);
  }
}

void Physics::ApplySettings(Rigidbody& b) {
  if (b.record_) s_->Rebuild(*b.record_);
}

void Physics::State::List() {
  if (listed) return;
  allColliders.clear(), bodies.clear();
  for (auto& r : records) {
    allColliders.insert(allColliders.end(), r->colliders.begin(), r->colliders.end());
    if (r->body) bodies.push_back(r.get());
  }
  listed = true;
}

void Physics::State::Refresh(Physics& physics) {
  List();
  std::vector<Collider*> changed;
  // Compared bit for bit: a NaN that content left in a size is the same NaN as before, and
  // does not rebuild the shape at every query. In one sweep of all the words, which the
  // compiler keeps inline, since this runs over every collider before every query.
  using Bits = std::array<std::uint32_t, std::tuple_size_v<Collider::Signature>>;
  for (Collider* c : allColliders) {
    const Bits now = std::bit_cast<Bits>(c->ShapeSignature()), built = std::bit_cast<Bits>(c->built_);
    std::uint32_t differ = 0;
    for (std::size_t i = 0; i < now.size(); ++i) differ |= now[i] ^ built[i];
    if (differ != 0) changed.push_back(c);
  }
  // Removing and adding again also moves a collider that became, or ceased to be, a trigger.
  for (Collider* c : changed) physics.RemoveCollider(*c), physics.AddCollider(*c);
  List();
  for (std::size_t i = 0; i < bodies.size(); ++i)
    if (bodies[i]->body->Settings() != bodies[i]->body->built_) Rebuild(*bodies[i]);
  BuildJoints();
}

void Physics::SyncTransforms() const {
  s_->Refresh(const_cast<Physics&>(*this));
  // Nothing set on any transform since the last pass here: no pose can differ (a query in a
  // loop of queries, as a character's sweeps).
  const std::uint64_t latest = Transform::latestStamp();
  if (latest == s_->posesSynced) return;
  // A record out of the Bullet world (an idle body) is met by no query, and the step reads
  // its pose itself.
  for (auto& r : s_->records)
    if (r->inWorld && !r->dynamic() && s_->PoseChanged(*r)) s_->ReadPoseFrom(*r, false);
  s_->posesSynced = latest;
}

// The step ---------------------------------------------------------------------------------

void Physics::State::BeforeStep(float step) {
  for (auto& rp : records) {
    PhysicsRecord& r = *rp;
    if (!r.body) continue;
    btRigidBody* rb = r.rigid();
    if (r.body->isKinematic) {
      // The transform leads; the velocity that gets it there lets it push others, and is what
      // the body keeps when it turns dynamic (a carried rider thrown in a crash). Bullet takes
      // a kinematic body's velocities from its interpolation pose to its pose at each step.
      const btTransform from = r.stepped;
      const btTransform target = ObjectPose(r);
      r.stepped = target;
      btVector3 linear, angular;
      btTransformUtil::calculateVelocity(from, target, step, linear, angular);
      rb->setLinearVelocity(linear);
      rb->setAngularVelocity(angular);
      rb->setWorldTransform(target);
      rb->setInterpolationWorldTransform(from);
      r.poseBefore = r.posePosition, r.rotationBefore = r.poseRotation;
      r.posePosition = r.owner->transform().position();
      r.poseRotation = r.owner->transform().rotation();
      r.poseStamp = r.owner->transform().changeStamp();
      if (r.inWorld) world.updateSingleAabb(rb);
    } else {
      if (PoseChanged(r)) ReadPoseFrom(r), rb->activate(true);
      const float keep = 1 / (1 + std::max(r.body->drag, 0.0f) * step);
      const float spin = 1 / (1 + std::max(r.body->angularDrag, 0.0f) * step);
      if (keep != 1) rb->setLinearVelocity(rb->getLinearVelocity() * keep);
      if (spin != 1) rb->setAngularVelocity(rb->getAngularVelocity() * spin);
    }
    r.velocityBefore = FromBt(rb->getLinearVelocity());
  }
  bool moved = false;
  for (auto& r : records)
    if (!r->body && PoseChanged(*r)) ReadPoseFrom(*r), moved |= !r->trigger() && !r->moving();
  if (moved) WakeBodies();
}

void Physics::State::AfterStep() {
  for (auto& r : records)
    if (r->dynamic()) WritePoseTo(*r);
  // Triggers and static colliders riding on bodies follow them.
  for (auto& r : records)
    if (!r->body && PoseChanged(*r)) ReadPoseFrom(*r);
}

void Physics::PhysicsStep(World& world, float step) {
  s_->owner = &world;
  s_->Refresh(*this);
  s_->BeforeStep(step);
  s_->StepWheels(step);
  s_->MarkSweeps();
  s_->world.stepSimulation(step, 0);
  s_->SweepFastBodies();
  s_->AfterStep();
  s_->Report(world);
}

}  // namespace engine
