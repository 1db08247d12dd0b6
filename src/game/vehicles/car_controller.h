#pragma once
// A drivable car: four wheel colliders driven from the forward, reverse, steering and
// handbrake controls, a coast-down when no throttle is given, handbrake drifts that loosen the
// tyres' sideways grip, wheel meshes that follow the wheels, engine and tyre sounds, smoke and
// skid marks, and fuel burnt with speed until an empty tank stops the engine.
//
// Passive until the game manager calls Drive; speed, wheel meshes and the wheels' physics run
// every frame, the controls and the fuel only while driven. Stopping the engine or leaving
// the car takes the motor torque off every wheel, so a car never drives on by itself.
//
// carSpeed is km/h from the front-left wheel's spin. Save record: "fuelCurrent" (float).

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/maths.h"
#include "engine/graphics/effects.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "engine/text/label.h"
#include "kits/save/auto_save.h"

namespace engine {
class Rigidbody;
}
namespace Korvani {
class GameManager;
}

class VantorCarController : public engine::Component, public save::Persistent {
  KORVANI_TYPE(VantorCarController, engine::Component, isDriving, engineOn, fuelCurrent, fuel, fuelMax,
               fuelDecreaseSpeed, maxSpeed, maxReverseSpeed, accelerationMultiplier, maxSteeringAngle, steeringSpeed,
               brakeForce, decelerationMultiplier, handbrakeDriftMultiplier, bodyMassCenter, frontLeftMesh,
               frontLeftCollider, frontRightMesh, frontRightCollider, rearLeftMesh, rearLeftCollider, rearRightMesh,
               rearRightCollider, useEffects, RLWParticleSystem, RRWParticleSystem, RLWTireSkid, RRWTireSkid, useUI,
               carSpeedText, useSounds, carEngineSound, tireScreechSound, audioStartEngine, audioStopEngine,
               initialCarEngineSoundPitch, defaultCarEngineSoundPitch)
  static void Describe(engine::TypeBuilder<VantorCarController>& type);

 public:
  bool isDriving = false;
  bool engineOn = false;
  float fuelCurrent = 0;
  bool fuel = false;
  float fuelMax = 0;
  float fuelDecreaseSpeed = 0;  // km/h·s per fuel unit; above 0 when fuel is true
  int maxSpeed = 90;            // km/h
  int maxReverseSpeed = 45;     // km/h
  int accelerationMultiplier = 2;
  int maxSteeringAngle = 27;  // degrees
  float steeringSpeed = 0.5f;
  int brakeForce = 350;  // N m a wheel
  int decelerationMultiplier = 2;
  int handbrakeDriftMultiplier = 5;
  engine::Vec3 bodyMassCenter{0};
  engine::Ref<engine::SceneObject> frontLeftMesh;
  engine::Ref<engine::WheelCollider> frontLeftCollider;
  engine::Ref<engine::SceneObject> frontRightMesh;
  engine::Ref<engine::WheelCollider> frontRightCollider;
  engine::Ref<engine::SceneObject> rearLeftMesh;
  engine::Ref<engine::WheelCollider> rearLeftCollider;
  engine::Ref<engine::SceneObject> rearRightMesh;
  engine::Ref<engine::WheelCollider> rearRightCollider;
  bool useEffects = false;
  engine::Ref<engine::graphics::ParticleSystem> RLWParticleSystem, RRWParticleSystem;
  engine::Ref<engine::graphics::TrailRenderer> RLWTireSkid, RRWTireSkid;
  bool useUI = false;
  engine::Ref<engine::text::Label> carSpeedText;
  bool useSounds = false;
  engine::Ref<audio::AudioSource> carEngineSound;
  engine::Ref<audio::AudioSource> tireScreechSound;
  engine::AssetRef<audio::AudioClip> audioStartEngine, audioStopEngine;
  float initialCarEngineSoundPitch = 0;
  float defaultCarEngineSoundPitch = 0;

  // State, read by the HUD and tests.
  float carSpeed = 0;  // km/h, signed
  bool isDrifting = false;
  bool isTractionLocked = false;
  engine::Ref<engine::Rigidbody> carRigidbody;
  float steeringAxis = 0;  // -1 to 1
  float throttleAxis = 0;  // -1 to 1
  float driftingAxis = 0;  // 0 to 1
  float localVelocityZ = 0, localVelocityX = 0;
  bool deceleratingCar = false;
  engine::WheelFrictionCurve FLwheelFriction, FRwheelFriction, RLwheelFriction, RRwheelFriction;
  float FLWextremumSlip = 0, FRWextremumSlip = 0, RLWextremumSlip = 0, RRWextremumSlip = 0;
  engine::Ref<Korvani::GameManager> manager;

  void Drive();
  // The saved record: "fuelCurrent" (float); without it the tank is as the scene has it.
  void CaptureState(save::Record& state) const override;
  void RestoreState(const save::Record& state) override;
  void UnDrive();
  void StartEngine();
  void StopEngine();
  void LerpEngineVolume(float targetVolume, float duration);
  void CarSpeedUI();
  void CarSounds();
  void DecelerateCar();
  void RecoverTraction();
  void GoForward();
  void GoReverse();
  void TurnLeft();
  void TurnRight();
  void ResetSteeringAngle();
  void ThrottleOff();
  void Brakes();
  void Handbrake();
  void DriftCarPS();

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  engine::Task<> EngineFade(float targetVolume, float duration);
  void CutMotorTorque();
  void StopEffects();
  void UpdateWheelMeshes();
  void ReadControls();
  void BurnFuel();
  // Sets each wheel's sideways extremum slip to its start slip times factor.
  void ApplyDriftSlip(float factor);
  engine::RoutineId fade_;
};

// An on-screen driving button that shrinks while held.
class VantorTouchInput : public engine::Component {
  KORVANI_TYPE(VantorTouchInput, engine::Component, changeScaleOnPressed, scaleDownMultiplier)
  static void Describe(engine::TypeBuilder<VantorTouchInput>& type);

 public:
  bool changeScaleOnPressed = false;
  bool buttonPressed = false;
  engine::Ref<engine::Transform> rectTransform;
  engine::Vec3 initialScale{1};
  float scaleDownMultiplier = 0.85f;

  void ButtonDown();
  void ButtonUp();

 protected:
  void OnStart() override;
};
