// The car's frame: speed, wheel meshes, the five controls, throttle, steering, the coast-down,
// the handbrake drift and its recovery, and the fuel burn.

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/log.h"
#include "engine/base/rounding.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicles/car_controller.h"
#include "kits/touch/controls.h"

namespace {
constexpr float kTwoPi = 6.2831855f;             // single precision, as the speed is worked out
constexpr float kDriftSpeed = 2.5f;              // m/s sideways that counts as a drift
constexpr float kThrottleRise = 3;               // throttle per second while a pedal is held
constexpr float kThrottleFall = 10;              // throttle per second in the coast-down
constexpr float kSteerRate = 10;                 // steering axis per second, times steeringSpeed
constexpr float kRecoverTime = 1.5f;             // seconds for the tyres to grip again from a full drift
constexpr double kCoastInterval = 0.1;           // seconds between coast-down steps
constexpr float kStopSpeed = 0.25f;              // m/s below which a coasting car stops dead
constexpr float kTorquePerMultiplier = 50;       // N m of motor torque per accelerationMultiplier
constexpr float kDampingPerMultiplier = 0.025f;  // coast-down velocity loss per step, per decelerationMultiplier

bool Drifting(float sideways) { return std::fabs(sideways) > kDriftSpeed; }
}  // namespace

void VantorCarController::OnUpdate() {
  carSpeed = kTwoPi * frontLeftCollider->radius * frontLeftCollider->rpm() * 60 / 1000;
  const engine::Vec3 local = transform().InverseTransformDirection(carRigidbody->velocity());
  localVelocityX = local.x;
  localVelocityZ = local.z;
  UpdateWheelMeshes();
  if (!isDriving) return;
  ReadControls();
  BurnFuel();
}

void VantorCarController::UpdateWheelMeshes() {
  try {
    struct Pair {
      engine::Ref<engine::SceneObject>& mesh;
      engine::Ref<engine::WheelCollider>& wheel;
    };
    for (Pair p : {Pair{frontLeftMesh, frontLeftCollider}, Pair{frontRightMesh, frontRightCollider},
                   Pair{rearLeftMesh, rearLeftCollider}, Pair{rearRightMesh, rearRightCollider}}) {
      engine::Vec3 position;
      engine::Quat rotation;
      p.wheel->GetWorldPose(position, rotation);
      p.mesh->transform().SetPositionAndRotation(position, rotation);
    }
  } catch (const std::exception& e) {
    engine::log::Warn("{}: the wheel meshes: {}", engine::DescribeComponent(this), e.what());
  }
}

void VantorCarController::ReadControls() {
  // The key, else the on-screen button of the key's name: the layer answers for both.
  const touch::Controls& controls = touch::Controls::Of(world());
  const bool forward = controls.Held(engine::KeyCode::W);
  const bool reverse = controls.Held(engine::KeyCode::S);
  const bool left = controls.Held(engine::KeyCode::A);
  const bool right = controls.Held(engine::KeyCode::D);
  const bool handbrake = controls.Held(engine::KeyCode::Space);

  if (forward && engineOn) {
    CancelCalls("DecelerateCar");
    deceleratingCar = false;
    GoForward();
  }
  if (reverse && engineOn) {
    CancelCalls("DecelerateCar");
    deceleratingCar = false;
    GoReverse();
  }
  if (left) TurnLeft();
  if (right) TurnRight();
  if (handbrake) {
    CancelCalls("DecelerateCar");
    deceleratingCar = false;
    Handbrake();
    RecoverTraction();
  }
  if (!forward && !reverse) {
    ThrottleOff();
    if (!handbrake && !deceleratingCar) {
      CallRepeating("DecelerateCar", 0, kCoastInterval);
      deceleratingCar = true;
    }
  }
  if (!left && !right && steeringAxis != 0) ResetSteeringAngle();
}

void VantorCarController::BurnFuel() {
  if (!fuel) return;
  if (fuelCurrent > 0) {
    // May end a little below 0 in the step that empties the tank. A divisor of 0 was reported
    // at start; it burns nothing rather than an infinite amount.
    if (fuelDecreaseSpeed > 0) fuelCurrent -= std::fabs(carSpeed) * world().deltaTime() / fuelDecreaseSpeed;
  } else if (engineOn) {
    StopEngine();  // fades out and takes the torque off the wheels
  }
}

void VantorCarController::GoForward() {
  isDrifting = Drifting(localVelocityX);
  DriftCarPS();
  throttleAxis = std::min(throttleAxis + kThrottleRise * world().deltaTime(), 1.0f);
  if (localVelocityZ < -1) return Brakes();  // still rolling backwards
  const bool belowLimit = engine::RoundHalfEven(carSpeed) < static_cast<float>(maxSpeed);
  const float torque = belowLimit ? accelerationMultiplier * kTorquePerMultiplier * throttleAxis : 0;
  for (auto* wheel : {&frontLeftCollider, &frontRightCollider, &rearLeftCollider, &rearRightCollider}) {
    if (belowLimit) (*wheel)->SetBrakeTorque(0);
    (*wheel)->SetMotorTorque(torque);
  }
}

void VantorCarController::GoReverse() {
  isDrifting = Drifting(localVelocityX);
  DriftCarPS();
  throttleAxis = std::max(throttleAxis - kThrottleRise * world().deltaTime(), -1.0f);
  if (localVelocityZ > 1) return Brakes();  // still rolling forwards
  const bool belowLimit = std::fabs(engine::RoundHalfEven(carSpeed)) < static_cast<float>(maxReverseSpeed);
  const float torque = belowLimit ? accelerationMultiplier * kTorquePerMultiplier * throttleAxis : 0;
  for (auto* wheel : {&frontLeftCollider, &frontRightCollider, &rearLeftCollider, &rearRightCollider}) {
    if (belowLimit) (*wheel)->SetBrakeTorque(0);
    (*wheel)->SetMotorTorque(torque);
  }
}

namespace {
// Moves a front wheel's steer angle part of the way toward target.
void BlendSteer(engine::WheelCollider& wheel, float target, float steeringSpeed) {
  const float a = wheel.steerAngle();
  wheel.SetSteerAngle(a + (target - a) * std::clamp(steeringSpeed, 0.0f, 1.0f));
}
}  // namespace

void VantorCarController::TurnLeft() {
  steeringAxis = std::max(steeringAxis - kSteerRate * steeringSpeed * world().deltaTime(), -1.0f);
  BlendSteer(*frontLeftCollider, steeringAxis * maxSteeringAngle, steeringSpeed);
  BlendSteer(*frontRightCollider, steeringAxis * maxSteeringAngle, steeringSpeed);
}

void VantorCarController::TurnRight() {
  steeringAxis = std::min(steeringAxis + kSteerRate * steeringSpeed * world().deltaTime(), 1.0f);
  BlendSteer(*frontLeftCollider, steeringAxis * maxSteeringAngle, steeringSpeed);
  BlendSteer(*frontRightCollider, steeringAxis * maxSteeringAngle, steeringSpeed);
}

void VantorCarController::ResetSteeringAngle() {
  const float step = kSteerRate * steeringSpeed * world().deltaTime();
  if (steeringAxis < 0) steeringAxis += step;
  else if (steeringAxis > 0) steeringAxis -= step;
  if (std::fabs(frontLeftCollider->steerAngle()) < 1) steeringAxis = 0;
  BlendSteer(*frontLeftCollider, steeringAxis * maxSteeringAngle, steeringSpeed);
  BlendSteer(*frontRightCollider, steeringAxis * maxSteeringAngle, steeringSpeed);
}

void VantorCarController::ThrottleOff() {
  for (auto* wheel : {&frontLeftCollider, &frontRightCollider, &rearLeftCollider, &rearRightCollider})
    (*wheel)->SetMotorTorque(0);
}

void VantorCarController::Brakes() {
  for (auto* wheel : {&frontLeftCollider, &frontRightCollider, &rearLeftCollider, &rearRightCollider})
    (*wheel)->SetBrakeTorque(static_cast<float>(brakeForce));
}

void VantorCarController::DecelerateCar() {
  isDrifting = Drifting(localVelocityX);
  DriftCarPS();
  if (throttleAxis != 0) {
    // The frame's time, not the repeat's interval.
    const float step = kThrottleFall * world().deltaTime();
    if (throttleAxis > 0) throttleAxis -= step;
    else throttleAxis += step;
    if (std::fabs(throttleAxis) < 0.15f) throttleAxis = 0;
  }
  carRigidbody->SetVelocity(carRigidbody->velocity() / (1 + kDampingPerMultiplier * decelerationMultiplier));
  ThrottleOff();
  if (glm::length(carRigidbody->velocity()) < kStopSpeed) {
    carRigidbody->SetVelocity(engine::Vec3(0));
    CancelCalls("DecelerateCar");  // deceleratingCar stays set: no new repeat until a pedal clears it
  }
}

void VantorCarController::ApplyDriftSlip(float factor) {
  struct Slot {
    engine::Ref<engine::WheelCollider>& wheel;
    engine::WheelFrictionCurve& curve;
    float startSlip;
  };
  for (Slot s : {Slot{frontLeftCollider, FLwheelFriction, FLWextremumSlip},
                 Slot{frontRightCollider, FRwheelFriction, FRWextremumSlip},
                 Slot{rearLeftCollider, RLwheelFriction, RLWextremumSlip},
                 Slot{rearRightCollider, RRwheelFriction, RRWextremumSlip}}) {
    s.curve.extremumSlip = s.startSlip * factor;
    s.wheel->sidewaysFriction = s.curve;
  }
}

void VantorCarController::Handbrake() {
  const float m = static_cast<float>(handbrakeDriftMultiplier);
  const float s = FLWextremumSlip;
  CancelCalls("RecoverTraction");
  driftingAxis += world().deltaTime();
  if (driftingAxis * s * m < s) driftingAxis = s / (s * m);  // at least 1/m
  if (driftingAxis > 1) driftingAxis = 1;
  isDrifting = Drifting(localVelocityX);
  if (driftingAxis < 1) ApplyDriftSlip(m * driftingAxis);
  isTractionLocked = true;
  DriftCarPS();
}

void VantorCarController::RecoverTraction() {
  const float m = static_cast<float>(handbrakeDriftMultiplier);
  isTractionLocked = false;
  driftingAxis = std::max(driftingAxis - world().deltaTime() / kRecoverTime, 0.0f);
  if (FLwheelFriction.extremumSlip > FLWextremumSlip) {
    ApplyDriftSlip(m * driftingAxis);
    CallLater("RecoverTraction", world().deltaTime());
  } else if (FLwheelFriction.extremumSlip < FLWextremumSlip) {
    ApplyDriftSlip(1);
    driftingAxis = 0;
  }
}
