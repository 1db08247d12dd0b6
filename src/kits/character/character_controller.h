#pragma once
// A capsule that moves by sweeps, not by forces: it walks, steps up kerbs up to stepOffset,
// slides along walls, stands on slopes up to slopeLimit and falls off steeper ones. Gravity and
// speeds are the caller's (CharacterMotor). The capsule counts as a collider: rays hit it and
// it sets off triggers.

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace character {

using engine::Vec3;

// What the last Move touched, as bits.
enum CollisionFlags : unsigned { kNone = 0, kSides = 1, kAbove = 2, kBelow = 4 };

class CharacterController : public engine::CapsuleCollider {
  KORVANI_TYPE(CharacterController, engine::CapsuleCollider, slopeLimit, stepOffset, skinWidth)

 public:
  CharacterController() {
    center = {0, 0.9f, 0};
    radius = 0.4f;
    height = 1.8f;
  }
  float slopeLimit = 45;    // degrees: steeper ground is a wall
  float stepOffset = 0.3f;  // metres: the highest kerb stepped up without a jump
  float skinWidth = 0.02f;  // metres kept between the capsule and what it touches
  // Off: moves go straight through everything and touch nothing (a rider carried by a vehicle).
  bool detectCollisions = true;

  // Moves by motion (metres) within dt seconds, sliding along what is in the way.
  unsigned Move(Vec3 motion, float dt);
  // Walks at velocity (m/s; its y is ignored) over this frame's time, falling under the world's
  // gravity while off the ground: the fall speed builds up frame by frame and is dropped on
  // landing. True when it stands on the ground after.
  bool SimpleMove(Vec3 velocity);
  bool isGrounded() const { return grounded_; }
  unsigned collisionFlags() const { return flags_; }
  Vec3 velocity() const { return velocity_; }  // m/s over the last Move
  Vec3 groundNormal() const { return groundNormal_; }
  // The position to draw, between the last two moves made in physics steps.
  Vec3 interpolatedPosition() const;

  bool MovesItself() const override { return true; }

 private:
  struct Sweep {
    Vec3 position;
    bool hit = false;
    Vec3 normal{0, 1, 0};
    Vec3 point{0};
  };
  bool OnLedge(const Sweep& s) const;
  Vec3 Attempt(Vec3 start, Vec3 motion, float step);
  Sweep Cast(Vec3 from, Vec3 motion) const;
  Vec3 Slide(Vec3 from, Vec3 motion, bool down);
  bool Walkable(Vec3 normal) const;

  bool grounded_ = false;
  unsigned flags_ = kNone;
  Vec3 velocity_{0}, groundNormal_{0, 1, 0};
  Vec3 before_{0}, after_{0};
  bool moved_ = false;
  float moveStartY_ = 0;  // feet at the start of the current move
  float fallSpeed_ = 0;   // m/s, below 0 falling; SimpleMove's alone
};

}  // namespace character
