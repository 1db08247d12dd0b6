#include "kits/character/character_motor.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "kits/touch/controls.h"

namespace character {

void CharacterMotor::OnCreate() { controller_ = GetComponent<CharacterController>(); }

void CharacterMotor::OnEnable() {
  if (input) input->Enable();
}

void CharacterMotor::OnDisable() {
  if (input) input->Disable();
}

// Presses are read each frame, so one that lasts a frame between two steps is not lost.
void CharacterMotor::OnUpdate() {
  if (readInput) ReadControls();
}

void CharacterMotor::ReadControls() {
  touch::Controls& c = touch::Controls::Of(world());
  moveInput = input ? input->Read() : engine::Vec2(c.Axis("Horizontal"), c.Axis("Vertical"));
  running = c.Held("run");
  if (c.Pressed("jump")) jumpRequested_ = true;
}

void CharacterMotor::OnPhysicsStep() {
  if (!controller_) return;
  const float dt = engine::World::kPhysicsStep;
  if (readInput && world().frameCount() <= 1) ReadControls();
  CharacterController& cc = *controller_;

  // Across: relative to the view's yaw, or to the world's axes (not the character's own
  // facing, which turns towards where it goes and would send it in circles).
  Vec3 forward = view ? view->forward() : engine::kForward;
  forward.y = 0;
  forward = glm::length(forward) > 1e-5f ? glm::normalize(forward) : engine::kForward;
  const Vec3 right{forward.z, 0, -forward.x};  // left-handed: right of forward
  engine::Vec2 input = moveInput;
  if (glm::length(input) > 1) input = glm::normalize(input);
  const Vec3 across = (right * input.x + forward * input.y) * (running ? runSpeed : walkSpeed);

  const float g = engine::Physics::Of(world()).gravity().y * gravityScale;
  if (cc.isGrounded() && jumpRequested_) velocity_.y = std::sqrt(2 * std::abs(g) * jumpHeight);
  jumpRequested_ = false;
  velocity_.x = across.x, velocity_.z = across.z;
  velocity_.y += g * dt;

  const bool wasGrounded = cc.isGrounded();
  const float fallSpeed = -velocity_.y;
  const unsigned flags = cc.Move(velocity_ * dt, dt);
  if (flags & kAbove && velocity_.y > 0) velocity_.y = 0;
  if (cc.isGrounded()) {
    if (!wasGrounded && fallSpeed > 0) {
      lastLanding_ = fallSpeed;
      landed.Emit(fallSpeed);
    }
    velocity_.y = std::max(velocity_.y, -1.0f);  // keeps it pressed to the ground
  }

  // Faces where it goes.
  if (glm::length(across) > 1e-3f) {
    const float want = glm::degrees(std::atan2(across.x, across.z));
    const float have = transform().eulerAngles().y;
    float turn = std::fmod(want - have + 540.0f, 360.0f) - 180.0f;
    const float most = turnSpeed * dt;
    turn = std::clamp(turn, -most, most);
    transform().SetEulerAngles({0, have + turn, 0});
  }
}

}  // namespace character
