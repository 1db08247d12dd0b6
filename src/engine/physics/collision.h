#pragma once
// What contact reports and queries hand over. Valid only during the call that receives it.

#include <cstdint>
#include <vector>

#include "engine/base/maths.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;

struct ContactPoint {
  Vec3 point{0};         // world
  Vec3 normal{0, 1, 0};  // from the other collider towards this one
  float separation = 0;  // metres, negative when overlapping
};

struct Collision {
  Collider* collider = nullptr;    // the other one
  Rigidbody* rigidbody = nullptr;  // the other's body, or nullptr when static
  SceneObject* object = nullptr;   // the other's object
  // The other's velocity minus this one's, m/s, as they were before the step that touched.
  Vec3 relativeVelocity{0};
  Vec3 velocityBefore{0};  // this one's own velocity, m/s, before the step that touched
  Vec3 impulse{0};         // N s applied on this one in the step, summed over the points
  std::vector<ContactPoint> contacts;
};

// A contact in a plane, for 2D play. The engine simulates no 2D bodies; whatever reports 2D
// contacts builds these and hands them to the receivers itself.
struct ContactPoint2D {
  Vec2 point{0};         // world, in the plane
  Vec2 normal{0, 1};     // from the other collider towards this one
  float separation = 0;  // metres, negative when overlapping
};

struct Collision2D {
  SceneObject* object = nullptr;  // the other's object
  // The other's velocity minus this one's, m/s, in the plane, as they met.
  Vec2 relativeVelocity{0};
  std::vector<ContactPoint2D> contacts;
};

struct RaycastHit {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vec3 point{0};
  Vec3 normal{0, 1, 0};
  float distance = 0;  // metres along the ray or sweep
};

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask(0);
inline constexpr int kIgnoreRaycastLayer = 2;
// Queries skip the "ignore ray casts" layer unless asked for it.
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(LayerMask(1) << kIgnoreRaycastLayer);
inline constexpr LayerMask LayerBit(int layer) { return LayerMask(1) << layer; }

enum class QueryTriggers { Ignore, Collide };

}  // namespace engine
