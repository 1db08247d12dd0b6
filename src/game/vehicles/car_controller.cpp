// The car's start-up, getting in and out, the engine and its sound, the tyre effects, and the
// on-screen button that shrinks while held. The per-frame driving is car_controller_drive.cpp.

#include "game/vehicles/car_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/base/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "game/core/game_manager.h"

void VantorCarController::Describe(engine::TypeBuilder<VantorCarController>& type) {
  type.Operation("CarSpeedUI", &VantorCarController::CarSpeedUI)
      .Operation("CarSounds", &VantorCarController::CarSounds)
      .Operation("DecelerateCar", &VantorCarController::DecelerateCar)
      .Operation("RecoverTraction", &VantorCarController::RecoverTraction)
      .Operation("StartEngine", &VantorCarController::StartEngine)
      .Operation("StopEngine", &VantorCarController::StopEngine);
}

namespace {
constexpr double kRepeat = 0.1;      // seconds between the sound and speed-text steps
constexpr float kEngineFade = 1;     // seconds the engine takes to sound up or die away
constexpr float kScreechSpeed = 12;  // km/h below which a locked tyre is quiet
}  // namespace

void VantorCarController::OnCreate() {
  if (Korvani::GameManager::HasReference()) manager = &Korvani::GameManager::Instance();
  save::AutoSave::Enlist(*this);
}

void VantorCarController::CaptureState(save::Record& state) const { state.Set("fuelCurrent", fuelCurrent); }
void VantorCarController::RestoreState(const save::Record& state) { state.TryGet("fuelCurrent", fuelCurrent); }

void VantorCarController::OnStart() {
  // A car made before the managers' object found no game manager at creation; by start every
  // object of the scene is made, so look once more: otherwise its engine clips never play.
  if (!manager && Korvani::GameManager::HasReference()) manager = &Korvani::GameManager::Instance();
  // The engine source is required: its pitch is read first, and a missing one stops start-up here.
  defaultCarEngineSoundPitch = carEngineSound->pitch;
  carRigidbody = GetComponent<engine::Rigidbody>();
  carRigidbody->centerOfMass = bodyMassCenter;
  carRigidbody->ApplySettings();
  struct Slot {
    engine::Ref<engine::WheelCollider>& wheel;
    engine::WheelFrictionCurve& curve;
    float& startSlip;
  };
  for (Slot s : {Slot{frontLeftCollider, FLwheelFriction, FLWextremumSlip},
                 Slot{frontRightCollider, FRwheelFriction, FRWextremumSlip},
                 Slot{rearLeftCollider, RLwheelFriction, RLWextremumSlip},
                 Slot{rearRightCollider, RRwheelFriction, RRWextremumSlip}}) {
    s.curve = s.wheel->sidewaysFriction;
    s.startSlip = s.curve.extremumSlip;
  }
  if (fuel && !(fuelDecreaseSpeed > 0))
    engine::log::Error("{}: fuel is on but fuelDecreaseSpeed is {}; the tank will not burn",
                       engine::DescribeComponent(this), fuelDecreaseSpeed);
}

void VantorCarController::Drive() {
  isDriving = true;
  if (manager) manager->PlaySFX(audioStartEngine.get());
  StartEngine();
}

void VantorCarController::UnDrive() {
  isDriving = false;
  if (manager) manager->PlaySFX(audioStopEngine.get());
  tireScreechSound->Stop();
  CancelCalls("CarSounds");
  CancelCalls("CarSpeedUI");
  // Nobody holds the pedal once the driver is out, engine or not.
  CutMotorTorque();
  if (engineOn) {
    LerpEngineVolume(0, kEngineFade);
    engineOn = false;
  }
}

void VantorCarController::StartEngine() {
  if (fuel && fuelCurrent <= 0) return;  // an empty tank: refused without a word
  if (carEngineSound) {
    LerpEngineVolume(1, kEngineFade);
    initialCarEngineSoundPitch = defaultCarEngineSoundPitch;
  }
  if (useUI) {
    CallRepeating("CarSpeedUI", 0, kRepeat);
  } else if (carSpeedText) {
    carSpeedText->text = "0";
  }
  if (useSounds) {
    CallRepeating("CarSounds", 0, kRepeat);
  } else {
    if (carEngineSound) carEngineSound->Stop();
    if (tireScreechSound) tireScreechSound->Stop();
  }
  if (!useEffects) StopEffects();
  engineOn = true;
}

void VantorCarController::StopEngine() {
  if (!engineOn) return;
  LerpEngineVolume(0, kEngineFade);
  engineOn = false;
  CutMotorTorque();
}

void VantorCarController::CutMotorTorque() {
  for (auto* wheel : {&frontLeftCollider, &frontRightCollider, &rearLeftCollider, &rearRightCollider})
    if (*wheel) (*wheel)->SetMotorTorque(0);
}

void VantorCarController::LerpEngineVolume(float targetVolume, float duration) {
  StopRoutine(fade_);  // one fade at a time: the new one takes over from where the volume is
  fade_ = StartRoutine(EngineFade(targetVolume, duration));
}

engine::Task<> VantorCarController::EngineFade(float targetVolume, float duration) {
  if (targetVolume >= 1) {
    carEngineSound->volume = 0;
    carEngineSound->Play();
  }
  const float start = carEngineSound->volume;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += world().deltaTime();
    carEngineSound->volume = start + (targetVolume - start) * std::clamp(elapsed / duration, 0.0f, 1.0f);
    co_await engine::wait::NextFrame{};
  }
  carEngineSound->volume = targetVolume;
  if (targetVolume <= 0) carEngineSound->Stop();
}

void VantorCarController::CarSpeedUI() {}  // the HUD's speed text is the game manager's

void VantorCarController::CarSounds() {
  if (!useSounds) {
    if (carEngineSound && carEngineSound->isPlaying()) carEngineSound->Stop();
    if (tireScreechSound && tireScreechSound->isPlaying()) tireScreechSound->Stop();
    return;
  }
  try {
    if (carEngineSound) carEngineSound->pitch = initialCarEngineSoundPitch + glm::length(carRigidbody->velocity()) / 25;
    const float speed = std::fabs(carSpeed);
    if (isDrifting || (isTractionLocked && speed > kScreechSpeed)) {
      if (!tireScreechSound->isPlaying()) tireScreechSound->Play();
    } else if (!isTractionLocked || speed < kScreechSpeed) {
      tireScreechSound->Stop();
    }
  } catch (const std::exception& e) {
    engine::log::Warn("{}: the car's sounds: {}", engine::DescribeComponent(this), e.what());
  }
}

void VantorCarController::StopEffects() {
  for (auto* smoke : {&RLWParticleSystem, &RRWParticleSystem})
    if (*smoke) (*smoke)->Stop();
  for (auto* trail : {&RLWTireSkid, &RRWTireSkid})
    if (*trail) (*trail)->emitting = false;
}

void VantorCarController::DriftCarPS() {
  if (!useEffects) return StopEffects();
  try {
    for (auto* smoke : {&RLWParticleSystem, &RRWParticleSystem}) {
      if (isDrifting) (*smoke)->Play();
      else (*smoke)->Stop();
    }
  } catch (const std::exception& e) {
    engine::log::Warn("{}: the tyre smoke: {}", engine::DescribeComponent(this), e.what());
  }
  try {
    const bool marks = (isTractionLocked || std::fabs(localVelocityX) > 5) && std::fabs(carSpeed) > kScreechSpeed;
    for (auto* trail : {&RLWTireSkid, &RRWTireSkid}) (*trail)->emitting = marks;
  } catch (const std::exception& e) {
    engine::log::Warn("{}: the skid marks: {}", engine::DescribeComponent(this), e.what());
  }
}

void VantorTouchInput::Describe(engine::TypeBuilder<VantorTouchInput>& type) {
  type.Operation("ButtonDown", &VantorTouchInput::ButtonDown).Operation("ButtonUp", &VantorTouchInput::ButtonUp);
}

void VantorTouchInput::OnStart() {
  rectTransform = &transform();
  initialScale = rectTransform->localScale();
}

void VantorTouchInput::ButtonDown() {
  buttonPressed = true;
  if (changeScaleOnPressed) rectTransform->SetLocalScale(initialScale * scaleDownMultiplier);
}

void VantorTouchInput::ButtonUp() {
  buttonPressed = false;
  if (changeScaleOnPressed) rectTransform->SetLocalScale(initialScale);
}
