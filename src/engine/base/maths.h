#pragma once
// Vectors, rotations and colours. Metres, seconds, degrees. Left-handed: x right, y up,
// z forward; positive yaw turns right, positive pitch looks down. Euler angles apply z, then x,
// then y, and read back in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear RGBA, 0 to 1 each.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  friend bool operator==(const Color&, const Color&) = default;
};

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};

Quat QuatFromEuler(Vec3 degrees);
Vec3 EulerFromQuat(const Quat& q);
// The rotation that looks along forward with the given up.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

}  // namespace engine
