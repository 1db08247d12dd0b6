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

bool CharacterController::Walkable(Vec3 normal) const { return normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f; }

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
  return {from + dir * std::clamp(hit->distance - skinWidth, 0.0f, length), true, hit->normal, hit->point};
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
    if (down && (Walkable(n) || OnLedge(s))) {
      flags_ |= kBelow, grounded_ = true, groundNormal_ = Walkable(n) ? n : Vec3(0, 1, 0);
      break;  // standing: gravity does not slide it down a walkable slope
    }
    if (Walkable(n) || down) {
      // Across a walkable slope it climbs; falling on a steep one it slides down it.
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

// The round bottom resting on the edge of a kerb meets it at a slant; it stands there when
// the top just past the edge, straight below the point of contact, is walkable.
bool CharacterController::OnLedge(const Sweep& s) const {
  if (!s.hit || s.point.y > moveStartY_ + stepOffset + skinWidth) return false;
  Vec3 inward = s.point - (s.position + center * transform().lossyScale());
  inward.y = 0;
  if (glm::length(inward) < kTiny) return false;
  const Vec3 probe = s.point + glm::normalize(inward) * 0.01f + Vec3(0, 0.05f, 0);
  auto ground = engine::Physics::Of(world()).Raycast(probe, {0, -1, 0}, 0.1f,
                                                     engine::Physics::Of(world()).CollisionMaskOf(object().layer()));
  return ground && ground->collider != this && Walkable(ground->normal);
}

// Up by the rise and by a step; across; then down again.
Vec3 CharacterController::Attempt(Vec3 start, Vec3 motion, float step) {
  flags_ = kNone;
  grounded_ = false;
  Vec3 at = start;
  const float rise = step + std::max(motion.y, 0.0f);
  if (rise > 0) {
    const Sweep up = Cast(at, {0, rise, 0});
    if (up.hit) flags_ |= kAbove;
    at = up.position;
  }
  const float lifted = at.y - start.y;
  at = Slide(at, {motion.x, 0, motion.z}, false);
  const float drop = std::min(lifted, step) + std::max(-motion.y, 0.0f);
  if (drop > 0) at = Slide(at, {0, -drop, 0}, true);
  return at;
}

unsigned CharacterController::Move(Vec3 motion, float dt) {
  engine::Transform& t = transform();
  const Vec3 start = t.position();
  moveStartY_ = start.y;
  if (!detectCollisions) {
    grounded_ = false;
    flags_ = kNone;
    const Vec3 at = start + motion;
    t.SetPosition(at);
    velocity_ = dt > 0 ? motion / dt : Vec3(0);
    before_ = moved_ ? after_ : start;
    after_ = at;
    moved_ = true;
    return flags_;
  }
  // A step is tried when walking on the ground; where it finds no footing (a wall too high
  // to step), the move is made again at ground level.
  const bool walking = grounded_ && glm::length(Vec3(motion.x, 0, motion.z)) > kTiny;
  Vec3 at = Attempt(start, motion, walking ? stepOffset : 0);
  if (walking && !grounded_) at = Attempt(start, motion, 0);
  t.SetPosition(at);
  velocity_ = dt > 0 ? (at - start) / dt : Vec3(0);
  before_ = moved_ ? after_ : start;
  after_ = at;
  moved_ = true;
  return flags_;
}

Vec3 CharacterController::interpolatedPosition() const {
  if (!moved_) return transform().position();
  return glm::mix(before_, after_, world().physicsInterpolation());
}

bool CharacterController::SimpleMove(Vec3 velocity) {
  const float dt = world().deltaTime();
  if (dt <= 0) return grounded_;
  fallSpeed_ += engine::Physics::Of(world()).gravity().y * dt;
  Move(Vec3(velocity.x, fallSpeed_, velocity.z) * dt, dt);
  if (grounded_) fallSpeed_ = 0;
  return grounded_;
}

}  // namespace character
