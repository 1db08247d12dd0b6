#pragma once
// Cameras that follow a vehicle. VehicleCamera is a drivable vehicle's chase camera: switched
// on by the vehicle's actions when the player gets in, it follows whatever vehicle is being
// driven, smoothing across the ground and holding its height at once, always looking at the
// vehicle. CameraFollow keeps a camera at its starting world offset from one car, smoothed
// each physics step, without turning it.

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace Korvani {

class GameManager;

class VehicleCamera : public engine::Component {
  KORVANI_TYPE(VehicleCamera, engine::Component, target, offset, smoothSpeed)

 public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 offset{0, 2.5f, -6};  // x and z in the target's axes, y straight up; metres
  float smoothSpeed = 0.125f;        // fraction of the horizontal gap closed each frame
  engine::Ref<GameManager> manager;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnLateUpdate() override;
};

}  // namespace Korvani

class CameraFollow : public engine::Component {
  KORVANI_TYPE(CameraFollow, engine::Component, carTransform, mainCam, followSpeed, lookSpeed)

 public:
  engine::Ref<engine::Transform> carTransform;
  engine::Ref<engine::Transform> mainCam;  // the main camera's when unset
  float followSpeed = 2;                   // 1/s
  float lookSpeed = 5;                     // kept for old scenes; unused
  engine::Vec3 initialCameraPosition{0}, initialCarPosition{0}, absoluteInitCameraPosition{0};

 protected:
  void OnStart() override;
  void OnPhysicsStep() override;
};
