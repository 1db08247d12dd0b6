// The motorbike's physics step: self-levelling, anti-loop and anti-spin torques, the drive
// torque of the gear, and the applied forces (motor, lean, wheelie, air spin and flips).
// Torques named "relative" are in the bike's own axes; the lean torques are in acceleration
// mode, which the frozen roll axis still obeys.

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/vehicles/bike_controller.h"

namespace Tarsel {

namespace {
using engine::ForceMode;
using engine::Vec3;
constexpr float kAntiSpinAngle = 45;  // degrees between heading and travel beyond which spin is damped

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void BikeController::OnPhysicsStep() {
  if (!isCrashed && isDriving) {
    LevellingTorques();
    if (!engineOn) return;  // no drive and no applied forces without the engine
    DriveTorque();
  } else {
    firstGearTorque = 0;
  }
  ApplyForces();
}

float BikeController::Roll() const { return transform().eulerAngles().z; }

void BikeController::LevellingTorques() {
  const float hz = inputs->hzInput, lean = inputs->leanInput;
  const float roll = Roll();
  const float r = rightDot * autoLevelForce;
  if (roll < 90 || (roll > 270 && isGrounded)) {
    if (hz != 0 && lean != 0 && lean == -hz) rb->AddRelativeTorque({0, 0, 2 * r}, ForceMode::Acceleration);
    if (rightDot > dotForAutoLevel || rightDot < -dotForAutoLevel)
      rb->AddRelativeTorque({0, 0, r}, ForceMode::Acceleration);
  }
  const bool wheelie = wheelColliders.at(0)->isGrounded() && !wheelColliders.at(1)->isGrounded();
  if (safeWheelies && wheelie) {
    float a = antiLoopStrength * -(autoLevelForce * forwardDot);
    if (wheelieAngleMinusSurfaceAngle > maxWheelieAngle) a *= maxAngleMultiplier;
    rb->AddRelativeTorque({a, 0, 0}, ForceMode::Acceleration);
  }
  if (isGrounded && forwardAngle > kAntiSpinAngle) {
    if (upAngluarVelocity > 0) rb->AddTorque({0, -antiSpinTorque, 0}, ForceMode::Acceleration);
    else if (upAngluarVelocity < 0) rb->AddTorque({0, antiSpinTorque, 0}, ForceMode::Acceleration);
  }
}

void BikeController::DriveTorque() {
  if (isAutomatic) {
    firstGearTorque = ogTorque + (topGearTorque - ogTorque) * Clamp01(maxSpeed > 0 ? currentSpeed / maxSpeed : 0);
  } else if (currentGear == 0) {
    firstGearTorque = ogTorque;
  } else if (currentGear == numGears - 1) {
    firstGearTorque = topGearTorque;
  } else {
    firstGearTorque = ogTorque - torqueDifference * static_cast<float>(currentGear);
  }
  if (nitrousScript && nitrousScript->isBoosting && !nitrousScript->forwardForce)
    firstGearTorque += nitrousScript->nitrousPower;
}

void BikeController::ApplyForces() {
  const float hz = inputs->hzInput, lean = inputs->leanInput;
  if (nitrousScript && nitrousScript->isBoosting && nitrousScript->forwardForce)
    rb->AddForce(transform().forward() * nitrousScript->nitrousPower);
  if (currentSpeed > maxSpeed) firstGearTorque = 0;
  if (inputs->vInput > 0 && isGrounded) wheelColliders.at(0)->SetMotorTorque(inputs->vInput * firstGearTorque);
  const float roll = Roll();
  if (roll < maxLeanLeft || (roll > maxLeanRight && isGrounded)) {
    if (lean != -hz) rb->AddRelativeTorque({0, 0, -lean * currentLeanTorque}, ForceMode::Acceleration);
    rb->AddRelativeTorque({0, 0, -hz * steerLeanTorque}, ForceMode::Acceleration);
  }
  float pitchTorque = wheelieTorque;
  if (!isGrounded) {
    rb->AddRelativeTorque({0, 0, -lean * currentLeanTorque}, ForceMode::Acceleration);
    rb->AddRelativeTorque({0, hz * inAirSpinTorque, 0});
    pitchTorque = backFlipTorque;
  }
  rb->AddRelativeTorque({inputs->wheelieInput * pitchTorque, 0, 0});
}

}  // namespace Tarsel
