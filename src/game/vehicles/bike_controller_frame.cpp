// The motorbike's frame: wheel meshes, stoppie, steering, brakes, the ground rays, the levelling
// measures, crash tests, engine braking, pedals, fuel, gears and the engine's pitch.

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicles/bike_controller.h"
#include "kits/touch/controls.h"

namespace Tarsel {

namespace {
// One revolution is 360 degrees and a minute is 60 seconds, hence 360 / 60 = 6.
constexpr float kDegreesPerRpm = 6;      // degrees a second per revolution a minute
constexpr float kForwardRpm = 0.1f;      // rpm above which the rear wheel rolls forward
constexpr float kCrashWindow = 0.05f;    // seconds of a speed-loss window
constexpr float kTiny = 1e-5f;           // shorter vectors have no direction
constexpr float kSlopeForFullTilt = 45;  // degrees of slope for the full forwardY

using engine::Vec3;

Vec3 Axis(WheelRotationAxis a) {
  switch (a) {
    case WheelRotationAxis::y: return engine::kUp;
    case WheelRotationAxis::z: return engine::kForward;
    default: return engine::kRight;
  }
}

// A plain normalise would divide by zero and give NaN. A zero vector instead makes the dot
// products in MeasureLevel 0, which reads as level.
Vec3 NormalisedOrZero(Vec3 v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : Vec3(0);
}

// Returning 0 for a zero divisor lets tuning values be left at 0: with speedForMinSteer at 0,
// Steer keeps the full maxSteerAngle.
float Ratio(float a, float b) { return b != 0 ? a / b : 0; }
float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Degrees between two directions.
float Angle(Vec3 a, Vec3 b) {
  // The inputs need not be unit length, since the dot product is divided by both lengths. Rounding
  // can push the quotient just past 1, where acos gives NaN, so it is clamped first.
  const float d = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (d < 1e-15f) return 0;
  return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / d, -1.0f, 1.0f)));
}
}  // namespace

// The order matters. Steer, the lean torque and Brake use the currentSpeed measured in the
// previous frame, because it is refreshed only after them. isGrounded is refreshed only while the
// engine runs, and the physics step reads it.
void BikeController::OnUpdate() {
  SpinWheelMeshes();
  if (isCrashed) {
    rb->constraints.clear();  // the bike falls as it will
  } else {
    if (enableStoppies) Stoppie();
    else rb->constraints = {engine::RigidbodyConstraint::FreezeRotationZ};
    if (isDriving) {
      Steer();
      // Rises linearly with speed: with torques 10 and 30 and speedForMaxLean 20, a speed of 5
      // gives 10 + 20 * 0.25 = 15. Above speedForMaxLean it stays at the maximum.
      currentLeanTorque =
          minLeanTorque + (maxLeanTorque - minLeanTorque) * Clamp01(Ratio(currentSpeed, speedForMaxLean));
      Brake();
    }
  }
  if (isDriving) {
    // Must run before MeasureLevel, which takes forwardY from it. With safeWheelies off, forwardY
    // simply keeps its value.
    if (safeWheelies) MeasureGround();
    MeasureLevel();
    // Measured every frame while ridden, engine or not, so a standing bike reads 0.
    currentSpeed = glm::length(rb->velocity());
  }
  if (isDriving && engineOn) {
    CrashTests();
    isGrounded = wheelColliders.at(0)->isGrounded() || wheelColliders.at(1)->isGrounded();
    // Drag is rewritten every frame, so touching the throttle or leaving the ground restores
    // ogDrag at once.
    const bool coasting = isGrounded && inputs->vInput == 0 && useEngineBraking;
    rb->drag = coasting ? engineBrakingDrag : ogDrag;
    if (pedalSystem) TurnPedals();
    BurnFuel();
    EngineAndGears();
  }
}

void BikeController::SpinWheelMeshes() {
  const float dt = world().deltaTime();
  // A body at rest keeps its wheel meshes still, even if a collider still reports some rpm.
  const bool moving = glm::length(rb->velocity()) > 0;
  for (std::size_t i = 0; i < 2 && i < wheelColliders.size() && i < wheels.size(); ++i) {
    wheelRPM = wheelColliders[i]->rpm();
    Vec3 position;
    engine::Quat rotation;
    wheelColliders[i]->GetWorldPose(position, rotation);
    // Only the position of the collider's pose is used. The spin is built up on the mesh's own
    // rotation instead: 100 rpm over a 0.02 s frame adds 100 * 6 * 0.02 = 12 degrees about the
    // chosen local axis.
    engine::Transform& mesh = wheels[i]->transform();
    mesh.SetPosition(position);
    if (moving)
      mesh.SetLocalRotation(mesh.localRotation() *
                            glm::angleAxis(glm::radians(wheelRPM * kDegreesPerRpm * dt), Axis(wheelRotationAxis)));
  }
}

// Runs every frame the bike is not crashed, so it also restores the roll freeze that a crash
// cleared. Both inputs must be exactly 1; a partial press gives the ordinary wheelie torque.
// ApplyForces uses wheelieTorque in the physics step.
void BikeController::Stoppie() {
  using C = engine::RigidbodyConstraint;
  if (inputs->wheelieInput == 1 && inputs->frontBreakInput == 1) {
    rb->constraints = {C::FreezeRotationY, C::FreezeRotationZ};
    wheelieTorque = stoppieTorque;
  } else {
    rb->constraints = {C::FreezeRotationZ};
    wheelieTorque = ogWheelieTorque;
  }
}

void BikeController::Steer() {
  const float hz = inputs->hzInput, lean = inputs->leanInput;
  // The steering limit narrows with speed. With maxSteerAngle 40, minSteerAngle 10 and
  // speedForMinSteer 20, a speed of 10 allows 40 + 0.5 * (10 - 40) = 25 degrees at full input.
  float b = hz * (maxSteerAngle + Clamp01(Ratio(currentSpeed, speedForMinSteer)) * (minSteerAngle - maxSteerAngle));
  // Leaning exactly against the steering adds nothing to the angle. Otherwise the lean's share is
  // added, and the clamp keeps the sum within maxSteerAngle.
  if (lean != -hz) {
    if (lean != 0) b += lean * LeanSteerAmount;
    b = std::clamp(b, -maxSteerAngle, maxSteerAngle);
  }
  wheelColliders.at(1)->SetSteerAngle(b);
  // The quaternion's parts, read as degrees: near the rest pose this turns the fork by about b.
  const engine::Quat q = forkPivot->transform().localRotation();
  forkPivot->transform().SetLocalEulerAngles({q.x, b + q.y, q.z});
}

// Negative vInput means two things: it brakes while the rear wheel (index 0) rolls forward, and
// drives backwards once it does not. For forward throttle on the ground, ApplyForces sets the
// motor torque again in the physics step, over what is set here.
void BikeController::Brake() {
  engine::WheelCollider& rear = *wheelColliders.at(0);
  engine::WheelCollider& front = *wheelColliders.at(1);
  const float v = inputs->vInput;
  front.SetBrakeTorque(inputs->frontBreakInput > 0 && !inputs->combineBrakeInputs ? frontBrakeTorque : 0);
  // With combined inputs the front brake follows vInput, replacing the 0 just set above.
  if (inputs->combineBrakeInputs) front.SetBrakeTorque(v < 0 ? frontBrakeTorque : 0);
  if (v < 0 && rear.rpm() > kForwardRpm) {
    rear.SetMotorTorque(0);
    rear.SetBrakeTorque(backBrakeTorque);
    return;
  }
  rear.SetBrakeTorque(0);
  if (glm::length(rb->velocity()) < maxReverseSpeed) {
    // The creep needs a running engine: a bike out of fuel does not push itself along.
    rear.SetMotorTorque(engineOn ? firstGearTorque * v : 0);
    reversing = true;
  } else {
    rear.SetMotorTorque(0);
  }
}

void BikeController::MeasureGround() {
  engine::Transform& rear = rearRayPos->transform();
  engine::Transform& front = frontRayPos->transform();
  const Vec3 frontWheel = wheelColliders.at(1)->transform().position();
  // The front ray starts over the front wheel but at the rear ray's height. Only from equal
  // heights do the two distances show which end has the higher ground: rear 1.0 and front 0.8
  // means uphill.
  front.SetPosition({frontWheel.x, rear.position().y, frontWheel.z});
  // The rotation's x part is read as degrees: near level, a tilt of a hair.
  const engine::Quat q = transform().rotation();
  rear.SetEulerAngles({-q.x, 0, 0});
  front.SetEulerAngles({-q.x, 0, 0});

  const engine::Physics& physics = engine::Physics::Of(world());
  // A ray that hits nothing leaves its distance at 0, and a rear miss also keeps the last
  // surfaceAngle.
  float rearDistance = 0, frontDistance = 0;
  if (auto hit = physics.Raycast(rear.position(), -rear.up(), 1e6f, layerMask)) {
    // Measured against straight down, so flat ground gives 180 and a 20 degree slope 160. The
    // subtraction from 180 below turns these into 0 and 20.
    surfaceAngle = Angle(hit->normal, -engine::kUp);
    rearDistance = hit->distance;
  }
  if (auto hit = physics.Raycast(front.position(), -front.up(), 1e6f, layerMask)) frontDistance = hit->distance;
  upHill = frontDistance < rearDistance;

  actualAngle = 180 - surfaceAngle;
  const float t = Clamp01(actualAngle / kSlopeForFullTilt);
  // With the nose up 30 degrees, e reads 330. On a 10 degree climb the wheelie angle is 360 - 330
  // - 10 = 20; on a 10 degree descent it is 10 + 360 - 330 = 40. LevellingTorques compares it with
  // maxWheelieAngle.
  const float e = transform().localEulerAngles().x;
  if (upHill) {
    forwardY = t;
    wheelieAngleMinusSurfaceAngle = 360 - e - actualAngle;
  } else {
    forwardY = -t;
    wheelieAngleMinusSurfaceAngle = actualAngle + 360 - e;
  }
  // The climb side is capped at 0.5, reached at 22.5 degrees of slope, while the descent side runs
  // on to -1 at 45 degrees.
  forwardY = std::clamp(forwardY, -1.0f, 0.5f);
}

void BikeController::MeasureLevel() {
  const engine::Transform& t = transform();
  Vec3 fwd = t.forward();
  // Replacing the height part with forwardY tilts the level reference along the slope, so the
  // anti-loop torque levels towards the ground and not the horizon.
  fwd.y = forwardY;
  flatFwd = NormalisedOrZero(fwd);
  Vec3 right = t.right();
  right.y = 0;
  flatRight = NormalisedOrZero(right);
  forwardDot = glm::dot(t.up(), flatFwd);
  // Zero when upright, and its sign tells the side: a 30 degree lean gives a size of sin 30 = 0.5.
  // LevellingTorques scales it into the righting torque.
  rightDot = glm::dot(t.up(), flatRight);
  const Vec3 v = rb->velocity();
  // A standing bike has no direction of travel, so it reads 0 and the anti-spin torque stays off.
  forwardAngle = glm::length(v) > kTiny ? Angle(t.forward(), glm::normalize(v)) : 0;
  upAngluarVelocity = rb->angularVelocity().y;
}

void BikeController::CrashTests() {
  const touch::Controls& controls = touch::Controls::Of(world());
  if (controls.Released(engine::KeyCode::R)) ResetBike();
  // The exact test against 0 works because the counter is assigned 0 at the end of each window.
  // The speed is therefore sampled once, on the window's first frame.
  if (counter == 0) rbSpeed = glm::length(rb->velocity());
  counter += world().deltaTime();
  if (counter >= kCrashWindow) {
    lateRbSpeed = glm::length(rb->velocity());
    // Only a loss of speed counts, and it must exceed the limit: with decelerationSpeed 8, falling
    // from 20 to 10 within the window is a crash, while falling to 12 is not.
    if (rbSpeed - lateRbSpeed > decelerationSpeed) CallCrash();
    counter = 0;
  }
}

void BikeController::TurnPedals() {
  const int last = numGears - 1;
  // Set before the early return, so the ratio follows the gear even when the pedals are still.
  // With ogRatioInFirst 3 and a difference of 0.5, gear index 2 gives 2.
  if (currentGear == 0) gearRatioInFirstGear = ogRatioInFirst;
  else if (currentGear == last) gearRatioInFirstGear = gearRatioInLastGear;
  else gearRatioInFirstGear = ogRatioInFirst - gearRatioDifference * static_cast<float>(currentGear);
  if (!(inputs->vInput > 0 && isGrounded)) return;
  // The wheel's turn this frame divided by the ratio: 12 degrees at ratio 3 turns the crank 4. A
  // ratio of 0 leaves it still.
  const float turn = Ratio(wheelColliders.at(0)->rpm() * kDegreesPerRpm * world().deltaTime(), gearRatioInFirstGear);
  rotationSpeed = Axis(pedalRotationAxis) * turn;
  engine::Transform& crank = pedalRotationOBJ->transform();
  crank.SetLocalRotation(crank.localRotation() * glm::angleAxis(glm::radians(turn), engine::kRight));
  // Each pedal turns back by as much, so it stays level.
  const engine::Quat back = engine::QuatFromEuler(-rotationSpeed);
  for (auto& pedal : pedals) pedal->transform().SetLocalRotation(pedal->transform().localRotation() * back);
}

void BikeController::BurnFuel() {
  if (!fuel) return;
  // The tank is tested before burning, so StopEngine is called on the frame after the one that
  // empties it. A standing bike burns nothing, as the burn scales with speed.
  if (fuelCurrent > 0) {
    // A divisor of 0 was reported at start; it burns nothing rather than an infinite amount.
    if (fuelDecreaseSpeed > 0) fuelCurrent -= std::fabs(currentSpeed) * world().deltaTime() / fuelDecreaseSpeed;
  } else {
    StopEngine();
  }
}

void BikeController::EngineAndGears() {
  // The gear shifts sit below this return too, so without a sound currentGear and rpm keep their
  // values.
  if (!sound) return;
  const int g = currentGear, n = numGears;
  // The gears share the range up to maxSpeed equally: with five gears, index 2 covers 0.4 to 0.6
  // of it.
  const float lo = static_cast<float>(g) / n, hi = static_cast<float>(g + 1) / n;
  const float s = std::fabs(Ratio(currentSpeed, maxSpeed));
  const float d = lo == hi ? 0 : Clamp01((s - lo) / (hi - lo));
  // Eases towards the position in the band, by a tenth of the gap in a 0.02 s frame. The clamp
  // keeps a frame longer than 0.2 s from overshooting.
  currentGearPercent += (d - currentGearPercent) * Clamp01(5 * world().deltaTime());
  rpm = lo + (1 - lo) * Clamp01(currentGearPercent);
  // At most one shift a frame, so a sudden change of speed passes through the gears over several
  // frames. The first and last gears stop the index leaving its range.
  if (s < lo && g > 0) --currentGear;
  else if (g < n - 1 && s > hi) ++currentGear;
  const float p = std::clamp(lowPitch + Clamp01(rpm) * (highPitch - lowPitch), 1.0f, 3.0f);
  // Brake sets reversing at low speed; it is cleared here once the rear wheel rolls forward, so
  // the flat pitch of 1 lasts only until then.
  if (wheelColliders.at(0)->rpm() > kForwardRpm) {
    reversing = false;
    sound->pitch = std::min(highPitch, p);
  } else {
    sound->pitch = reversing ? 1 : std::min(highPitch, p);
  }
}

}  // namespace Tarsel
