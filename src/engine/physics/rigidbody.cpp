/*
 * Turns calls on a body component into changes to the Bullet body held by its record. Reads fall
 * back to zero or the object's transform when there is no Bullet body, and pushes then do nothing.
 * Velocities and forces wake the body as they are applied, since Bullet does not integrate a
 * sleeping one. Bullet's origin is the centre of mass, not the object's origin, so moves convert
 * between the two.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/physics/physics_state.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
btRigidBody* Rigid(PhysicsRecord* r) { return r ? r->rigid() : nullptr; }
}  // namespace

void Rigidbody::OnEnable() { Physics::Of(world()).AddBody(*this); }
void Rigidbody::OnDisable() { Physics::Of(world()).RemoveBody(*this); }
void Rigidbody::ApplySettings() { Physics::Of(world()).ApplySettings(*this); }

// Packs the settings into numbers: mass, two flags, the centre of mass, then one slot per
// constraint from index 6. A constraint numbered 4 sets slot 10; a repeated one sets the same slot
// again.
std::array<float, 12> Rigidbody::Settings() const {
  std::array<float, 12> s{mass,           isKinematic ? 1.0f : 0, useGravity ? 1.0f : 0,
                          centerOfMass.x, centerOfMass.y,         centerOfMass.z};
  for (RigidbodyConstraint c : constraints) s[6 + std::min(static_cast<int>(c), 5)] = 1;
  return s;
}

bool Rigidbody::HasConstraint(RigidbodyConstraint c) const {
  return std::find(constraints.begin(), constraints.end(), c) != constraints.end();
}

Vec3 Rigidbody::velocity() const {
  auto* rb = Rigid(record_);
  return rb ? FromBt(rb->getLinearVelocity()) : Vec3(0);
}
Vec3 Rigidbody::angularVelocity() const {
  auto* rb = Rigid(record_);
  return rb ? FromBt(rb->getAngularVelocity()) : Vec3(0);
}
void Rigidbody::SetVelocity(Vec3 v) {
  // The linear factor is 0 on a frozen axis, so velocity asked for along it is dropped.
  if (auto* rb = Rigid(record_)) rb->setLinearVelocity(ToBt(v) * rb->getLinearFactor()), rb->activate(true);
}
void Rigidbody::SetAngularVelocity(Vec3 w) {
  if (auto* rb = Rigid(record_)) rb->setAngularVelocity(ToBt(w)), rb->activate(true);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  auto* rb = Rigid(record_);
  if (!rb || isKinematic) return;
  rb->activate(true);
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(f); break;
    // Dividing by the inverse mass multiplies by the mass: 3 m/s² on a 4 kg body is 3 / 0.25 = 12
    // N.
    case ForceMode::Acceleration: rb->applyCentralForce(f / rb->getInvMass()); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(f); break;
    // Writing the velocity directly passes by Bullet's own use of the linear factor, so it is
    // applied here.
    case ForceMode::VelocityChange: rb->setLinearVelocity(rb->getLinearVelocity() + f * rb->getLinearFactor()); break;
  }
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  auto* rb = Rigid(record_);
  if (!rb || isKinematic) return;
  rb->activate(true);
  const btVector3 t = ToBt(torque);
  switch (mode) {
    // Through the inertia: a frozen axis does not turn.
    case ForceMode::Force: rb->applyTorque(t); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(t); break;
    // Past the inertia: a frozen axis turns too, as a lean is steered.
    case ForceMode::Acceleration: rb->setAngularVelocity(rb->getAngularVelocity() + t * World::kPhysicsStep); break;
    case ForceMode::VelocityChange: rb->setAngularVelocity(rb->getAngularVelocity() + t); break;
  }
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) { AddTorque(transform().rotation() * torque, mode); }

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
  auto* rb = Rigid(record_);
  if (!rb || isKinematic) return;
  // The lever arm starts at the centre of mass: 10 N along y, 2 m out along x, gives a torque of
  // 20 N m about z.
  const Vec3 arm = worldPoint - worldCenterOfMass();
  AddForce(force, mode);
  AddTorque(glm::cross(arm, force), mode == ForceMode::Acceleration ? ForceMode::Force : mode);
}

Vec3 Rigidbody::worldCenterOfMass() const {
  auto* rb = Rigid(record_);
  return rb ? FromBt(rb->getWorldTransform().getOrigin()) : transform().TransformPoint(centerOfMass);
}

void Rigidbody::MovePosition(Vec3 position) {
  if (isKinematic) transform().SetPosition(position);
  else if (auto* rb = Rigid(record_)) {
    btTransform t = rb->getWorldTransform();
    t.setOrigin(ToBt(position + transform().rotation() * centerOfMass));
    rb->setWorldTransform(t);
    transform().SetPosition(position);
    // Drawing blends towards this recorded pose, so it has to follow the move.
    record_->posePosition = transform().position();
  }
}

void Rigidbody::MoveRotation(Quat rotation) {
  if (isKinematic) transform().SetRotation(rotation);
  else if (auto* rb = Rigid(record_)) {
    // The transform turns first, because TransformPoint below must give the centre of mass under
    // the new rotation.
    transform().SetRotation(rotation);
    btTransform t(ToBt(rotation), ToBt(transform().TransformPoint(centerOfMass)));
    rb->setWorldTransform(t);
    record_->poseRotation = transform().rotation();
  }
}

bool Rigidbody::IsSleeping() const {
  auto* rb = Rigid(record_);
  return rb && !rb->isActive();
}

Vec3 Rigidbody::interpolatedPosition() const {
  if (!record_) return transform().position();
  // From 2 to 3 with an interpolation of 0.25, this draws at 2.25.
  return glm::mix(record_->poseBefore, record_->posePosition, world().physicsInterpolation());
}
Quat Rigidbody::interpolatedRotation() const {
  if (!record_) return transform().rotation();
  return glm::slerp(record_->rotationBefore, record_->poseRotation, world().physicsInterpolation());
}

}  // namespace engine
