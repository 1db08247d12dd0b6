#include "engine/physics/wheel_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
float Finite(float v) { return std::isfinite(v) ? v : 0.0f; }
}  // namespace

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
  position = transform().TransformPoint(center);
  rotation = transform().rotation();
}

Rigidbody* WheelCollider::attachedRigidbody() const {
  Rigidbody* b = object().GetComponentInParent<Rigidbody>();
  return b && b->isActiveAndEnabled() ? b : nullptr;
}

void WheelCollider::PhysicsUpdate(float) {}
void WheelCollider::OnEnable() {}
void WheelCollider::OnDisable() {}

}  // namespace engine
