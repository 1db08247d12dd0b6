/*
 * Copies the motion of the controller on this object or above it into named values, easing the
 * horizontal speed only; without a controller the values stay as they were.
 */
#include "kits/character/figure_driver.h"

#include <cmath>

#include "engine/scene/world.h"
#include "kits/character/character_controller.h"

namespace character {

float FigureDriver::Parameter(const std::string& name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0 : it->second;
}

void FigureDriver::OnUpdate() {
  const auto* cc = object().GetComponentInParent<CharacterController>();
  if (!cc) return;
  const Vec3 v = cc->velocity();
  const float speed = std::hypot(v.x, v.z);
  const float dt = world().deltaTime();
  // Exponential easing keeps the pace the same at any frame rate: with dampTime 0.1 and a 0.02 s
  // frame, k is about 0.18.
  const float k = dampTime > 0 ? 1 - std::exp(-dt / dampTime) : 1;
  // A new entry starts at 0, so the first speed eases in from rest.
  float& eased = parameters_[speedParameter];
  eased += (speed - eased) * k;
  parameters_[groundedParameter] = cc->isGrounded() ? 1 : 0;
  parameters_[verticalParameter] = v.y;
}

}  // namespace character
