#pragma once
// Colliders: the shapes that bodies, rays and triggers meet. A collider without a rigid body
// in its object or above it is static: it follows its transform, and moving it teleports it.
// Sizes are metres in the object's frame, multiplied by its scale when the collider is enabled.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class Physics;
struct PhysicsRecord;

enum class ShapeKind { Box, Sphere, Capsule, Mesh };

// What a collider asks the physics to build.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  Vec3 size{1};  // box: full size
  float radius = 0.5f;
  float height = 2;                             // capsule: end to end, including both caps
  int axis = 1;                                 // capsule: 0 x, 1 y, 2 z
  const std::vector<Vec3>* vertices = nullptr;  // mesh
  const std::vector<int>* triangles = nullptr;  // mesh: three vertex indices a triangle
  bool convex = false;                          // mesh: as its convex hull (needed on a moving body)
};

class Collider : public Component {
  KORVANI_TYPE(Collider, Component, isTrigger, center, friction, bounciness)

 public:
  bool isTrigger = false;
  Vec3 center{0};         // in the object's frame, unscaled
  float friction = 0.6f;  // 0 to 1
  float bounciness = 0;   // 0 to 1

  // The rigid body this collider moves with, or nullptr when static.
  Rigidbody* attachedRigidbody() const;
  // A collider that moves itself by sweeps (a character) counts as moving for triggers.
  virtual bool MovesItself() const { return false; }
  virtual ShapeDesc Shape() const = 0;
  // Its place in the order colliders were first enabled; 0 before that.
  std::uint64_t serial() const { return serial_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  // What the shape was built from; a change rebuilds it before the next step or query.
  using Signature = std::array<float, 19>;
  Signature ShapeSignature() const;
  PhysicsRecord* record_ = nullptr;
  int childIndex_ = 0;  // within the record's compound shape
  Signature built_{};
  // lossyScale, kept while no transform anywhere is scaled or moved to another parent, and
  // after that while the transform's change stamp holds: shapes are checked before every step
  // and query, and both the scale and the stamp walk every ancestor.
  mutable Vec3 scale_{1};
  mutable std::uint64_t scaleStamp_ = 0, scaleEpoch_ = ~std::uint64_t{0};
  std::uint64_t serial_ = 0;  // order of first enabling: reports go in this order, run after run
};

class BoxCollider : public Collider {
  KORVANI_TYPE(BoxCollider, Collider, size)

 public:
  // A size of zero still makes a (tiny) box, so a point-sized trigger still fires.
  Vec3 size{1};
  ShapeDesc Shape() const override { return {.kind = ShapeKind::Box, .size = size}; }
};

class SphereCollider : public Collider {
  KORVANI_TYPE(SphereCollider, Collider, radius)

 public:
  float radius = 0.5f;
  ShapeDesc Shape() const override { return {.kind = ShapeKind::Sphere, .radius = radius}; }
};

KORVANI_ENUM(Axis, X, Y, Z)

class CapsuleCollider : public Collider {
  KORVANI_TYPE(CapsuleCollider, Collider, radius, height, direction)

 public:
  float radius = 0.5f;
  float height = 2;  // end to end; below twice the radius it is a sphere
  Axis direction = Axis::Y;
  ShapeDesc Shape() const override {
    return {.kind = ShapeKind::Capsule, .radius = radius, .height = height, .axis = static_cast<int>(direction)};
  }
};

class MeshCollider : public Collider {
  KORVANI_TYPE(MeshCollider, Collider, vertices, triangles, convex)

 public:
  std::vector<Vec3> vertices;
  std::vector<int> triangles;  // three indices into vertices a triangle
  bool convex = false;
  ShapeDesc Shape() const override {
    return {.kind = ShapeKind::Mesh, .vertices = &vertices, .triangles = &triangles, .convex = convex};
  }
};

}  // namespace engine
