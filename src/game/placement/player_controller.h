#pragma once
// The placement kit's demo walker: first-person, walking by the "Vertical" and "Horizontal"
// axes, turning by the mouse. The camera below it pitches with the mouse, never more than
// camAngle above or below the horizon, and holds still while the item menu on the same object
// is open and expanded, so that the mouse can pick from the menu.

#include "engine/scene/component.h"
#include "game/placement/object_selector.h"
#include "kits/character/character_controller.h"

namespace BuildSystem {

class PlayerController : public engine::Component {
 public:
  float camAngle = 20;                                     // degrees of pitch up or down at most
  float MoveSpeed = 7;                                     // m/s
  float RotSpeed = 5;                                      // degrees a unit of the mouse axes, both ways
  engine::Ref<engine::Transform> myTransform;              // taken at start
  engine::Ref<character::CharacterController> controller;  // taken at start
  engine::Ref<engine::Transform> cam;                      // the first camera on it or below it
  engine::Ref<ObjectSelector> selector;
  bool stopCamRotation = false;  // the look is paused
  float vertRot = 0;             // this frame's pitch change, degrees
  KORVANI_TYPE(PlayerController, engine::Component, camAngle, MoveSpeed, RotSpeed, myTransform, controller, cam,
               selector, stopCamRotation, vertRot)

  // The menu's collapse report: true (collapsed or closed) lets the look go on.
  void BlockCamera(bool val) { stopCamRotation = !val; }

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Look();
  engine::Connection blocking_;
};

}  // namespace BuildSystem
