// The motorbike's start-up, getting on and off, the engine and its fade, the reset, the input
// ramps and the trigger crash test. The per-frame steps are bike_controller_frame.cpp and the
// physics steps bike_controller_physics.cpp.

#include "game/vehicles/bike_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/core/game_manager.h"
#include "game/vehicles/vehicle_actions.h"
#include "kits/touch/controls.h"

namespace Tarsel {

namespace {
constexpr float kEngineFade = 1;  // seconds the engine takes to sound up or die away
constexpr float kResetLift = 1;   // metres a reset lifts the bike
}  // namespace

void BikeController::Describe(engine::TypeBuilder<BikeController>& type) {
  type.Operation("ResetBike", &BikeController::ResetBike)
      .Operation("StartEngine", &BikeController::StartEngine)
      .Operation("StopEngine", &BikeController::StopEngine);
}

void BikeController::OnCreate() {
  if (Korvani::GameManager::HasReference()) manager = &Korvani::GameManager::Instance();
  save::AutoSave::Enlist(*this);
}

void BikeController::CaptureState(save::Record& state) const { state.Set("fuelCurrent", fuelCurrent); }
void BikeController::RestoreState(const save::Record& state) { state.TryGet("fuelCurrent", fuelCurrent); }

void BikeController::OnStart() {
  rb = GetComponent<engine::Rigidbody>();
  rb->constraints = {engine::RigidbodyConstraint::FreezeRotationZ};
  rb->ApplySettings();
  sound = GetComponent<audio::AudioSource>();
  inputs = GetComponent<Input_Manager>();
  nitrousScript = GetComponent<NitrousManager>();
  vehicleActions = GetComponent<Korvani::VehicleActions>();
  if (safeWheelies) {
    rearRayPos->transform().SetPosition(wheels.at(0)->transform().position());
    frontRayPos->transform().SetPosition(wheels.at(1)->transform().position());
  }
  ogTorque = firstGearTorque;
  ogDrag = rb->drag;
  if (cog) {
    rb->centerOfMass = cog->localPosition();
    rb->ApplySettings();
  }
  maxLeanRight = 360 - maxLeanAngle;
  maxLeanLeft = maxLeanAngle;

  if (fuel && !(fuelDecreaseSpeed > 0))
    engine::log::Error("{}: fuel is on but fuelDecreaseSpeed is {}; the tank will not burn",
                       engine::DescribeComponent(this), fuelDecreaseSpeed);
  if (numGears < 1 && !isAutomatic) {
    engine::log::Error("{}: numGears is {}; a bike has at least one gear, it rides with one",
                       engine::DescribeComponent(this), numGears);
    numGears = 1;
  }
  if (isAutomatic) numGears = 1;
  const int d = isAutomatic ? 0 : numGears - 1;
  // One gear has no steps between gears: without a divisor the steps are 0, never infinite.
  torqueDifference = d > 0 ? (firstGearTorque - topGearTorque) / static_cast<float>(d) : 0;
  currentGear = std::clamp(currentGear, 0, numGears - 1);

  speedForMaxLean /= msToMph;
  maxSpeed /= msToMph;
  maxReverseSpeed /= msToMph;
  speedForMinSteer /= msToMph;
  if (useKmph) msToMph = msToKmph;  // the display unit only; the settings above were mph

  ogWheelieTorque = wheelieTorque;
  ogRatioInFirst = gearRatioInFirstGear;
  gearRatioDifference = d > 0 ? (gearRatioInFirstGear - gearRatioInLastGear) / static_cast<float>(d) : 0;
}

void BikeController::Drive() {
  ResetBike();
  isDriving = true;
  if (manager) manager->PlaySFX(audioStartEngine.get());
  StartEngine();
}

void BikeController::UnDrive() {
  isDriving = false;
  if (manager) manager->PlaySFX(audioStopEngine.get());
  isCrashed = true;
  StopEngine();
  CutMotorTorque();  // also when the engine was already off: nobody is on the throttle
}

void BikeController::StartEngine() {
  if (fuel && fuelCurrent <= 0) return;
  LerpEngineVolume(1, kEngineFade);
  engineOn = true;
}

void BikeController::StopEngine() {
  if (!engineOn) return;
  LerpEngineVolume(0, kEngineFade);
  rb->drag = engineBrakingDrag;
  engineOn = false;
  CutMotorTorque();
}

void BikeController::CutMotorTorque() {
  if (!wheelColliders.empty() && wheelColliders[0]) wheelColliders[0]->SetMotorTorque(0);
}

void BikeController::LerpEngineVolume(float targetVolume, float duration) {
  StopRoutine(fade_);
  fade_ = StartRoutine(EngineFade(targetVolume, duration));
}

engine::Task<> BikeController::EngineFade(float targetVolume, float duration) {
  if (targetVolume >= 1) {
    sound->volume = 0;
    sound->Play();
  }
  const float start = sound->volume;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += world().deltaTime();
    sound->volume = start + (targetVolume - start) * std::clamp(elapsed / duration, 0.0f, 1.0f);
    co_await engine::wait::NextFrame{};
  }
  sound->volume = targetVolume;
  if (targetVolume <= 0) sound->Stop();
}

void BikeController::ResetBike() {
  engine::Transform& t = transform();
  // An active rider only: one switched off with the bike parked is not where the bike goes.
  RagdollManager* ragdoll = object().GetComponentInChildren<RagdollManager>();
  if (ragdoll) {
    rb->SetVelocity(engine::Vec3(0));
    rbSpeed = lateRbSpeed = 0;
    t.SetPosition(ragdoll->transform().position() + engine::kUp * kResetLift);
  } else {
    t.SetPosition(t.position() + engine::kUp * kResetLift);
  }
  t.SetEulerAngles({0, t.eulerAngles().y, 0});
  rb->SetVelocity(engine::Vec3(0));
  rb->SetAngularVelocity(engine::Vec3(0));
  if (ragdoll) ragdoll->resetRider = true;
  isCrashed = false;
}

void BikeController::CallCrash() {
  if (!vehicleActions || !vehicleActions->crashFunction) return;
  ++crashCalls;
  vehicleActions->InvokeCrash();
}

void BikeController::OnTriggerEnter(engine::Collider& other) {
  // Ridden or not: the crash itself checks that a drive is armed and going.
  for (const std::string& tag : crashTag)
    if (other.object().CompareTag(tag)) CallCrash();
}

// The input ramps -------------------------------------------------------------------------

void Input_Manager::Describe(engine::TypeBuilder<Input_Manager>&) {}

void Input_Manager::OnStart() { controller = GetComponent<BikeController>(); }

namespace {
// One smoothed axis: t is the time the control has been held, value follows t / smoothing.
// plus and minus are the two controls (forward and back, right and left).
float Ramp(float& t, float value, bool plus, bool minus, float dt, float smoothing) {
  t = std::clamp(t, 0.0f, std::max(smoothing, 0.0f));
  auto f = [&] { return smoothing > 0 ? std::clamp(t / smoothing, 0.0f, 1.0f) : 0.0f; };
  if (!plus && !minus) {
    if (t <= 0.01f) {
      t = 0;
      value = 0;
    } else {
      t -= dt;
      if (value < 0) value = -f();
      else if (value > 0) value = f();
    }
  }
  if (plus) {
    if (value >= 0) {
      t += dt;
      value = f();
    } else {
      t -= 2 * dt;
      value = -f();
    }
  }
  if (minus) {
    if (value <= 0.01f) {
      t += dt;
      value = -f();
    } else {
      t -= 2 * dt;
      value = f();
    }
  }
  return value;
}
}  // namespace

void Input_Manager::OnUpdate() {
  if (!controller || !controller->isDriving) {
    vInputTime = hzInputTime = 0;
    hzInput = vInput = leanInput = wheelieInput = frontBreakInput = 0;
    return;
  }
  const touch::Controls& c = touch::Controls::Of(world());
  using engine::KeyCode;
  const float dt = world().deltaTime();
  vInput = Ramp(vInputTime, vInput, c.Held(KeyCode::W), c.Held(KeyCode::S), dt, inputSmoothingTime);
  hzInput = Ramp(hzInputTime, hzInput, c.Held(KeyCode::D), c.Held(KeyCode::A), dt, inputSmoothingTime);
  if (combineLeanAndSteering) {
    leanInput = hzInput;
  } else {
    // The mouse buttons only: an on-screen button of that name does not lean.
    const engine::Input& keys = engine::Input::Of(world());
    leanInput = keys.GetKey(KeyCode::Mouse1) ? 1.0f : keys.GetKey(KeyCode::Mouse0) ? -1.0f : 0.0f;
  }
  wheelieInput = c.Held(KeyCode::LeftShift) ? 1.0f : c.Held(KeyCode::LeftControl) ? -1.0f : 0.0f;
  frontBreakInput = c.Held(KeyCode::Space) ? 1.0f : 0.0f;
}

}  // namespace Tarsel
