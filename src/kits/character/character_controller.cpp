#include "kits/character/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/scene/world.h"

namespace character {

namespace {
constexpr int kSlides = 4;
constexpr float kTiny = 1e-5f;
}  // namespace

bool CharacterController::Walkable(Vec3 normal) const {
  return normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f;
}

// The capsule swept from from along motion, stopped skinWidth short of what it meets.
CharacterController::Sweep CharacterController::Cast(Vec3 from, Vec3 motion) const {
  const float length = glm::length(motion);
  if (length < kTiny) return {from};
  const Vec3 scale = transform().lossyScale();
  const float r = radius * std::max(scale.x, scale.z);
  const float half = std::max(height * scale.y * 0.5f - r, 0.0f);
  const Vec3 c = from + center * scale;
  engine::Physics& physics = engine::Physics::Of(world());
  const Vec3 dir = motion / length;
  auto hit = physics.CapsuleCast(c - Vec3(0, half, 0), c + Vec3(0, half, 0), r, dir, length + skinWidth,
                                 physics.CollisionMaskOf(object().layer()), engine::QueryTriggers::Ignore, this);
  if (!hit) return {from + motion};
  return {from + dir * std::clamp(hit->distance - skinWidth, 0.0f, length), true, hit->normal};
}

// Moves along motion; at each hit the rest of the motion is laid along the surface. A wall
// (ground too steep) is taken as upright, so pushing into it never lifts the capsule.
Vec3 CharacterController::Slide(Vec3 from, Vec3 motion, bool down) {
  Vec3 at = from;
  for (int i = 0; i < kSlides && glm::length(motion) > kTiny; ++i) {
    const Sweep s = Cast(at, motion);
    const Vec3 done = s.position - at;
    at = s.position;
    if (!s.hit) break;
    Vec3 n = s.normal;
    if (Walkable(n)) {
      if (down) {
        flags_ |= kBelow, grounded_ = true, groundNormal_ = n;
        break;  // standing: gravity does not slide it down a walkable slope
      }
    } else if (n.y < -0.3f) {
      flags_ |= kAbove;
    } else {
      flags_ |= kSides;
      n.y = 0;
      n = glm::length(n) > kTiny ? glm::normalize(n) : s.normal;
    }
    motion -= done;
    motion -= n * glm::dot(motion, n);
  }
  return at;
}

unsigned CharacterController::Move(Vec3 motion, float dt) {
  engine::Transform& t = transform();
  const Vec3 start = t.position();
  const bool wasGrounded = grounded_;
  flags_ = kNone;
  grounded_ = false;
  const Vec3 across{motion.x, 0, motion.z};
  // Up by the rise and, when walking on the ground, by a step; across; then down again.
  const float step = wasGrounded && glm::length(across) > kTiny ? stepOffset : 0;
  Vec3 at = start;
  const float rise = step + std::max(motion.y, 0.0f);
  if (rise > 0) {
    const Sweep up = Cast(at, {0, rise, 0});
    if (up.hit) flags_ |= kAbove;
    at = up.position;
  }
  const float lifted = at.y - start.y;
  at = Slide(at, across, false);
  const float drop = std::min(lifted, step) + std::max(-motion.y, 0.0f);
  if (drop > 0) at = Slide(at, {0, -drop, 0}, true);
  t.SetPosition(at);
  velocity_ = dt > 0 ? (at - start) / dt : Vec3(0);
  if (!moved_) before_ = start;
  else before_ = after_;
  after_ = at;
  moved_ = true;
  return flags_;
}

Vec3 CharacterController::interpolatedPosition() const {
  if (!moved_) return transform().position();
  return glm::mix(before_, after_, world().physicsInterpolation());
}

}  // namespace character
