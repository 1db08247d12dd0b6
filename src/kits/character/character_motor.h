#pragma once
// Drives a CharacterController from a move input: walks or runs across the facing of a view
// (the camera) or along the world's axes, jumps, falls under the world's gravity, turns to face where
// it goes, and tells of each landing with its downward speed. Moves in the physics steps, so a
// run repeats exactly.

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "kits/character/character_controller.h"
#include "kits/scripting/input_value.h"

namespace character {

class CharacterMotor : public engine::Component {
  KORVANI_TYPE(CharacterMotor, engine::Component, walkSpeed, runSpeed, jumpHeight, gravityScale, turnSpeed, readInput,
               input, view)

 public:
  float walkSpeed = 2;     // m/s
  float runSpeed = 5;      // m/s
  float jumpHeight = 1;    // metres
  float gravityScale = 1;  // times the world's gravity
  float turnSpeed = 720;   // degrees a second
  // Reads the move, and the run and jump controls, each step.
  bool readInput = true;
  // Where the move is read: an input value from the catalogue (`input: {InputValueVector2JoylinePrimary: }`);
  // none reads the axes "Horizontal" and "Vertical".
  std::unique_ptr<scripting::InputValueVector2> input;
  engine::Ref<engine::Transform> view;  // moves relative to its yaw; none: x right, z forward

  // Set each frame when readInput is off: x to the right, y forward, each -1 to 1.
  engine::Vec2 moveInput{0};
  bool running = false;
  void Jump() { jumpRequested_ = true; }

  // Each landing, with the speed it came down at (m/s, above 0).
  engine::Signal<float> landed;
  float lastLandingSpeed() const { return lastLanding_; }
  Vec3 velocity() const { return velocity_; }
  CharacterController* controller() const { return controller_.get(); }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;

 private:
  void ReadControls();
  engine::Ref<CharacterController> controller_;
  Vec3 velocity_{0};
  bool jumpRequested_ = false;
  float lastLanding_ = 0;
};

}  // namespace character
