/*
 * Swings limbs by a sine whose phase advances with the ground covered, so the pace of the swing
 * follows the eased speed of the controller. OnStart records each limb's rest rotation, and every
 * update turns from that rest.
 */
#include "kits/character/limb_swing.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "kits/character/character_controller.h"

namespace character {

void LimbSwing::OnStart() {
  found_.clear();
  for (const SwingingLimb& l : limbs) {
    Found f;
    if (engine::Transform* t = transform().Find(l.name)) {
      f.limb = t;
      f.rest = t->localRotation();
    }
    // Added even when the child is not found, because found_ and limbs are matched by index.
    found_.push_back(f);
  }
}

float LimbSwing::Angle(const std::string& name) const {
  for (std::size_t i = 0; i < limbs.size() && i < found_.size(); ++i)
    if (limbs[i].name == name) return found_[i].angle;
  return 0;
}

void LimbSwing::OnUpdate() {
  const auto* cc = object().GetComponentInParent<CharacterController>();
  const float dt = world().deltaTime();
  float target = 0;
  if (cc) {
    const engine::Vec3 v = cc->velocity();
    target = std::hypot(v.x, v.z);
  }
  const float k = dampTime > 0 ? 1 - std::exp(-dt / dampTime) : 1;
  speed_ += (target - speed_) * k;
  // The floor of 0.1 keeps the division below away from zero.
  const float length = std::max(stride + strideGrowth * speed_, 0.1f);
  // One length travelled is one full cycle: at 2 m/s with a length of 1 m, the limbs swing through
  // two cycles a second.
  cycle_ = std::fmod(cycle_ + speed_ * dt / length * 2 * glm::pi<float>(), 2 * glm::pi<float>());
  // Reach shrinks with speed, so the limbs settle back to rest as the figure stops.
  const float reach = std::min(speed_ * degreesPerSpeed, maxSwing);
  for (std::size_t i = 0; i < limbs.size() && i < found_.size(); ++i) {
    Found& f = found_[i];
    f.angle = std::sin(cycle_ + glm::radians(limbs[i].phase)) * reach * limbs[i].scale;
    if (f.limb) f.limb->SetLocalRotation(f.rest * engine::QuatFromEuler({f.angle, 0, 0}));
  }
}

}  // namespace character
