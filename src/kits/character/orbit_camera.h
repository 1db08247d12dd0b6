#pragma once
// A camera that orbits a target: turned by an input value, or else by the named axes (by
// default the mouse's, or a touch pad's "Touch X" and "Touch Y"), up positive; it looks at the target from distance
// metres, and comes in when a wall is between them, never nearer than minDistance; it rests while the target is
// switched off. Runs late in the frame, after the target has moved, and follows the target's
// drawn (interpolated) position.

#include <memory>
#include <string>

#include "engine/physics/collision.h"
#include "engine/scene/component.h"
#include "kits/scripting/input_value.h"

namespace character {

class OrbitCamera : public engine::Component {
  KORVANI_TYPE(OrbitCamera, engine::Component, target, targetOffset, distance, minDistance, yaw, pitch, minPitch,
               maxPitch, input, xAxis, yAxis, dragButton, sensitivity, collisionRadius)

 public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 targetOffset{0, 1.5f, 0};  // metres above the target's feet, in world axes
  float distance = 4;                     // metres
  float minDistance = 0.5f;               // metres: the nearest it comes, wall or not
  float yaw = 0, pitch = 15;              // degrees; positive pitch looks down
  float minPitch = -30, maxPitch = 70;    // degrees
  // Read each frame for the turn, in axis units, up positive; none reads xAxis and yAxis.
  std::unique_ptr<scripting::InputValueVector2> input;
  std::string xAxis = "Mouse X", yAxis = "Mouse Y";
  std::string dragButton;        // a control ("Mouse0"): turns only while it is held; empty: always
  float sensitivity = 10;        // degrees per axis unit
  float collisionRadius = 0.2f;  // metres
  engine::LayerMask collisionMask = engine::kDefaultRaycastLayers;

  // Turns by an amount of axis units, as a drag would.
  void Turn(float x, float y);
  // Places the camera now.
  void Follow();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
};

}  // namespace character
