// The wheel collider's settings, queries and drawn pose. Its step is in wheel_step.cpp.

#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }
}  // namespace

// With the default values, slip 0.2 is halfway up the rise and gives 0.5, and slip -0.6 is halfway
// down the fall and gives 0.75. An extremumSlip of 0 skips the division and starts at the peak.
// The fall is reached only when asymptoteSlip is the larger, so its divisor is above 0.
float WheelFrictionCurve::Evaluate(float slip) const {
  const float s = std::fabs(slip);
  float v;
  if (s <= extremumSlip) {
    v = extremumSlip > 0 ? extremumValue * s / extremumSlip : extremumValue;
  } else if (s < asymptoteSlip) {
    const float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
    v = extremumValue + (asymptoteValue - extremumValue) * t;
  } else {
    v = asymptoteValue;
  }
  return v * stiffness;
}

void WheelCollider::SetMotorTorque(float newtonMetres) { motorTorque_ = Finite(newtonMetres); }
// Infinity turns into 0 before the clamp, so it means no brake, not full brake.
void WheelCollider::SetBrakeTorque(float newtonMetres) { brakeTorque_ = std::max(0.0f, Finite(newtonMetres)); }
void WheelCollider::SetSteerAngle(float degrees) { steerAngle_ = Finite(degrees); }
float WheelCollider::motorTorque() const { return motorTorque_; }
float WheelCollider::brakeTorque() const { return brakeTorque_; }
float WheelCollider::steerAngle() const { return steerAngle_; }
float WheelCollider::rpm() const { return angularVelocity_ * 60.0f / (2.0f * 3.14159265f); }
bool WheelCollider::isGrounded() const { return grounded_; }

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::GetWorldPose(Vec3& position, Quat& rotation) const {
  const Transform& t = transform();
  Vec3 top = t.TransformPoint(center);
  Quat frame = t.rotation();
  float alpha = 1;
  // Between the last two steps, as the body is drawn: the wheel's place on the body is fixed,
  // so it rides on the body's drawn pose.
  if (Rigidbody* body = attachedRigidbody()) {
    const Transform& bt = body->transform();
    const Quat toBody = glm::inverse(bt.rotation());
    const Quat drawn = body->interpolatedRotation();
    // The suspension top is taken into the body's frame at its current pose, then put back out at
    // the drawn pose.
    top = body->interpolatedPosition() + drawn * (toBody * (top - bt.position()));
    frame = drawn * (toBody * frame);
    alpha = std::clamp(world().physicsInterpolation(), 0.0f, 1.0f);
  }
  const float travel = std::max(suspensionDistance, 0.0f);
  const float compression = compressionBefore_ + (compression_ - compressionBefore_) * alpha;
  // With 0.25 m of travel and 0.1 m pushed in, the wheel's centre sits 0.15 m below the top.
  position = top - frame * kUp * (travel - compression);
  const float spin = spinAngleBefore_ + (spinAngle_ - spinAngleBefore_) * alpha;
  // Read from the right: the wheel spins about its axle, then that axle is steered, then the whole
  // follows the frame.
  rotation = frame * glm::angleAxis(glm::radians(steerAngle_), kUp) * glm::angleAxis(spin, kRight);
}

Rigidbody* WheelCollider::attachedRigidbody() const {
  Rigidbody* b = object().GetComponentInParent<Rigidbody>();
  // A body that is found but switched off counts as none.
  return b && b->isActiveAndEnabled() ? b : nullptr;
}

// A solid disc, half the mass times the radius squared: 20 kg at 0.35 m gives 1.225. The lower
// bounds keep the result above 0.
float WheelCollider::Inertia() const {
  const float r = std::max(radius, 0.01f);
  return std::max(0.5f * std::max(mass, 0.01f) * r * r, 1e-4f);
}

void WheelCollider::OnEnable() { Physics::Of(world()).AddWheel(*this); }

void WheelCollider::OnDisable() {
  Physics::Of(world()).RemoveWheel(*this);
  // Clearing this makes GetGroundHit refuse the hit left over from the last step.
  grounded_ = false;
  stepped_ = false;
}

}  // namespace engine
