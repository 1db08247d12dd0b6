#pragma once
// A body moved by the physics: its object's pose is written after every 0.02 s step, and
// drawing reads the pose interpolated between the last two steps.

#include <array>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

struct PhysicsRecord;

KORVANI_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

// Position constraints hold world axes; rotation constraints hold the body's own axes, with
// infinite inertia: contacts and Force or Impulse torques cannot turn a frozen axis, an
// Acceleration or VelocityChange torque still can.
KORVANI_ENUM(RigidbodyConstraint, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX, FreezeRotationY,
             FreezeRotationZ)

class Rigidbody : public Component {
  KORVANI_TYPE(Rigidbody, Component, mass, drag, angularDrag, useGravity, isKinematic, centerOfMass, constraints)

 public:
  float mass = 1;             // kg, above 0
  float drag = 0;             // 1/s: velocity shrinks by 1/(1 + drag * dt) each step
  float angularDrag = 0.05f;  // 1/s, the same for spin
  bool useGravity = true;
  bool isKinematic = false;  // moved by its transform only; pushes others, is never pushed
  Vec3 centerOfMass{0};      // in the object's frame
  std::vector<RigidbodyConstraint> constraints;

  Vec3 velocity() const;         // m/s
  Vec3 angularVelocity() const;  // rad/s, world axes
  void SetVelocity(Vec3 v);
  void SetAngularVelocity(Vec3 w);
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);  // world axes
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
  Vec3 worldCenterOfMass() const;
  // Kinematic bodies: where to be at the next step, with the velocity that gets there.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  bool IsSleeping() const;
  // Changes to mass, isKinematic, useGravity, centerOfMass and constraints take effect at the
  // next step or query by themselves; this applies them at once. Drag is read every step.
  void ApplySettings();
  bool HasConstraint(RigidbodyConstraint c) const;

  // The pose to draw: between the last two steps, by the world's physics interpolation.
  Vec3 interpolatedPosition() const;
  Quat interpolatedRotation() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend class WheelCollider;
  std::array<float, 12> Settings() const;
  PhysicsRecord* record_ = nullptr;
  std::array<float, 12> built_{};
};

}  // namespace engine
