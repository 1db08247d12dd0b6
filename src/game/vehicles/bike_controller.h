#pragma once
// A rideable motorbike: the rear wheel driven and braked, the front steered and braked, with a
// steer limit that narrows with speed, gears counted from speed for the engine's pitch, lean,
// wheelie and stoppie torques, self-levelling, spin damping, crash tests from a sudden loss of
// speed, engine braking and fuel. The bike stays up by its frozen roll axis (in the body's own
// frame) while upright, and leans by torques in acceleration mode, which that axis still obeys.
//
// Speed settings (maxSpeed, maxReverseSpeed, speedForMaxLean, speedForMinSteer) are entered in
// mph and turned into m/s at start. currentSpeed is m/s, measured every frame while ridden,
// engine running or not. Stopping the engine or leaving takes the motor torque off the rear
// wheel. Save record: "fuelCurrent" (float).

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/base/maths.h"
#include "engine/physics/collision.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/component.h"
#include "engine/scene/task.h"
#include "kits/save/auto_save.h"

namespace engine {
class Rigidbody;
class Collider;
}  // namespace engine
namespace Korvani {
class GameManager;
class VehicleActions;
}  // namespace Korvani

namespace Tarsel {

KORVANI_ENUM(WheelRotationAxis, x, y, z)

class BikeController;
class IK;
class NitrousManager;

// The bike's controls as smoothed values; zero while the bike is not ridden.
class Input_Manager : public engine::Component {
  KORVANI_TYPE(Input_Manager, engine::Component, combineLeanAndSteering, combineBrakeInputs, inputSmoothingTime)
  static void Describe(engine::TypeBuilder<Input_Manager>& type);

 public:
  bool combineLeanAndSteering = false;
  bool combineBrakeInputs = false;
  float inputSmoothingTime = 0.5f;  // seconds from rest to full input
  float vInputTime = 0, hzInputTime = 0;
  float hzInput = 0, vInput = 0, leanInput = 0, wheelieInput = 0, frontBreakInput = 0;
  engine::Ref<BikeController> controller;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};

class BikeController : public engine::Component, public save::Persistent {
  KORVANI_TYPE(BikeController, engine::Component, isDriving, engineOn, fuelCurrent, fuel, fuelMax, fuelDecreaseSpeed,
               wheelRotationAxis, enableStoppies, firstGearTorque, topGearTorque, isAutomatic, useKmph, maxSpeed,
               maxReverseSpeed, numGears, currentGear, msToMph, msToKmph, useEngineBraking, engineBrakingDrag,
               frontBrakeTorque, backBrakeTorque, LeanSteerAmount, maxLeanAngle, minLeanTorque, maxLeanTorque,
               speedForMaxLean, minSteerAngle, maxSteerAngle, speedForMinSteer, steerLeanTorque, wheelieTorque,
               stoppieTorque, backFlipTorque, inAirSpinTorque, wheelColliders, wheels, forkPivot, cog, lowPitch,
               highPitch, audioStartEngine, audioStopEngine, decelerationSpeed, crashTag, autoLevelForce, safeWheelies,
               antiLoopStrength, maxWheelieAngle, maxAngleMultiplier, dotForAutoLevel, antiSpinTorque, layerMask,
               frontRayPos, rearRayPos, pedalSystem, pedalRotationAxis, pedalRotationOBJ, gearRatioInFirstGear,
               gearRatioInLastGear, pedals)
  static void Describe(engine::TypeBuilder<BikeController>& type);

 public:
  bool isDriving = false;
  bool engineOn = false;
  float fuelCurrent = 0;
  bool fuel = false;
  float fuelMax = 0;
  float fuelDecreaseSpeed = 0;  // m per fuel unit; above 0 when fuel is true
  WheelRotationAxis wheelRotationAxis = WheelRotationAxis::x;
  bool enableStoppies = true;
  float maxLeanRight = 0, maxLeanLeft = 0;  // degrees of roll, from maxLeanAngle at start
  bool isGrounded = false;
  bool isCrashed = false;
  bool reversing = false;
  float firstGearTorque = 500;  // N m; while ridden, the current drive torque
  float topGearTorque = 350;
  bool isAutomatic = false;
  bool useKmph = false;
  float maxSpeed = 70;        // mph as set, m/s after start
  float maxReverseSpeed = 3;  // mph as set, m/s after start
  int numGears = 6;
  int currentGear = 1;
  float msToMph = 2.237f;
  float msToKmph = 3.6f;
  float currentSpeed = 0;  // m/s
  float rpm = 0;           // 0 to 1
  bool useEngineBraking = true;
  float engineBrakingDrag = 0.25f;
  float frontBrakeTorque = 350;
  float backBrakeTorque = 350;
  float LeanSteerAmount = 2.5f;  // degrees per unit of lean input
  float maxLeanAngle = 45;       // degrees
  float minLeanTorque = 0.1f;
  float maxLeanTorque = 2;
  float speedForMaxLean = 50;  // mph as set
  float currentLeanTorque = 0;
  float minSteerAngle = 5;      // degrees
  float maxSteerAngle = 25;     // degrees
  float speedForMinSteer = 50;  // mph as set
  float steerLeanTorque = 0.5f;
  float wheelieTorque = 750;
  float ogWheelieTorque = 0;
  float stoppieTorque = 1500;
  float backFlipTorque = 500;
  float inAirSpinTorque = 500;
  std::vector<engine::Ref<engine::WheelCollider>> wheelColliders;  // 0 rear, 1 front
  std::vector<engine::Ref<engine::SceneObject>> wheels;            // same order
  engine::Ref<engine::SceneObject> forkPivot;
  engine::Ref<engine::Transform> cog;  // optional centre-of-mass marker
  float lowPitch = 1;
  float highPitch = 3;
  engine::AssetRef<audio::AudioClip> audioStartEngine, audioStopEngine;
  engine::Ref<audio::AudioSource> sound;
  float rbSpeed = 0, lateRbSpeed = 0, counter = 0;
  float decelerationSpeed = 5;  // m/s lost within 0.05 s that counts as a crash
  std::vector<std::string> crashTag;
  float autoLevelForce = 2;
  bool safeWheelies = false;
  float antiLoopStrength = 10;
  float maxWheelieAngle = 45;
  float maxAngleMultiplier = 1.25f;
  float dotForAutoLevel = 0.2f;
  float forwardAngle = 0;
  float antiSpinTorque = 5;
  float upAngluarVelocity = 0;
  engine::Vec3 flatFwd{0}, flatRight{0};
  float forwardDot = 0, rightDot = 0;
  engine::LayerMask layerMask = engine::kDefaultRaycastLayers;
  engine::Ref<engine::SceneObject> frontRayPos, rearRayPos;
  bool upHill = false;
  float forwardY = 0;
  float surfaceAngle = 0, actualAngle = 0, wheelieAngleMinusSurfaceAngle = 0;
  bool pedalSystem = false;
  WheelRotationAxis pedalRotationAxis = WheelRotationAxis::x;
  engine::Ref<engine::SceneObject> pedalRotationOBJ;
  float gearRatioInFirstGear = 2;
  float gearRatioInLastGear = 10;
  std::vector<engine::Ref<engine::SceneObject>> pedals;
  float ogRatioInFirst = 0;
  engine::Vec3 rotationSpeed{0};
  float gearRatioDifference = 0;
  float ogDrag = 0;
  engine::Ref<Korvani::GameManager> manager;
  float ogTorque = 0;
  float wheelRPM = 0;
  float currentGearPercent = 0;
  float torqueDifference = 0;
  engine::Ref<engine::Rigidbody> rb;
  engine::Ref<Input_Manager> inputs;
  engine::Ref<NitrousManager> nitrousScript;
  engine::Ref<Korvani::VehicleActions> vehicleActions;

  void Drive();
  // The saved record: "fuelCurrent" (float); without it the tank is as the scene has it.
  void CaptureState(save::Record& state) const override;
  void RestoreState(const save::Record& state) override;
  void UnDrive();
  void StartEngine();
  void StopEngine();
  void ResetBike();
  void LerpEngineVolume(float targetVolume, float duration);

  // Crash calls that reached the vehicle actions (crashFunction on), for the HUD's log and tests.
  int crashCalls = 0;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Task<> EngineFade(float targetVolume, float duration);
  void CutMotorTorque();
  // InvokeCrash on the bike's vehicle actions, when it has them with crashFunction on.
  void CallCrash();
  // Frame steps.
  void SpinWheelMeshes();
  void Stoppie();
  void Steer();
  void Brake();
  void MeasureGround();
  void MeasureLevel();
  void CrashTests();
  void TurnPedals();
  void BurnFuel();
  void EngineAndGears();
  // Physics steps.
  float Roll() const;  // degrees, 0 to 360
  void LevellingTorques();
  void DriveTorque();
  void ApplyForces();
  engine::RoutineId fade_;
};

// The nitrous boost: tanks of boost time, burnt while LeftAlt is held, refilled while not.
class NitrousManager : public engine::Component {
  KORVANI_TYPE(NitrousManager, engine::Component, nitrousPower, forwardForce, timeToEmptyTank, timeToRefil,
               numberOfTanks, saveNitrous, vfx, nitrousSFX, hasNitrous)
  static void Describe(engine::TypeBuilder<NitrousManager>& type);

 public:
  bool isBoosting = false;
  float nitrousPower = 200;
  bool forwardForce = false;
  float timeToEmptyTank = 3;  // seconds
  float timeToRefil = 5;      // seconds
  int numberOfTanks = 3;
  bool saveNitrous = true;
  engine::Ref<engine::SceneObject> vfx;
  engine::Ref<audio::AudioSource> nitrousSFX;
  bool isHoldingNitrous = false;
  float ogTimeToRefilTanks = 0, ogTimeToEmptyTanks = 0;
  float ogNoTanks = 0;
  bool startBoost = false;
  bool hasNitrous = true;
  engine::Ref<BikeController> rbScript;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  void ShowBoost(bool on);
};

// The rider goes limp on a crash and is put back on reset. On the rider's root, below the bike.
// Put back means seated as it first stood: every object of the rider at its starting local
// pose, the bodies kinematic, the colliders triggers, the limbs' IK on again. That also happens
// when the rider is shown again after being hidden, so a figure that fell off and was put away
// comes back seated.
class RagdollManager : public engine::Component {
  KORVANI_TYPE(RagdollManager, engine::Component)
  static void Describe(engine::TypeBuilder<RagdollManager>& type);

 public:
  std::vector<engine::Ref<engine::Collider>> colliders;
  std::vector<engine::Ref<engine::Rigidbody>> rbs;
  std::vector<engine::Ref<IK>> ikScripts;
  engine::Ref<BikeController> rbScript;
  engine::Ref<engine::Rigidbody> bikeRB;
  bool velocitySet = false;
  bool resetRider = false;

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Seat {
    engine::Ref<engine::Transform> part;
    engine::Vec3 position;
    engine::Quat rotation;
  };
  std::vector<Seat> seat_;  // the rider's starting local poses
  void Limp();
  void Seated();
};

}  // namespace Tarsel
