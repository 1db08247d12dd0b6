// Bullet shapes from collider descriptions.

#include <algorithm>

#include "engine/physics/physics_state.h"

namespace engine {

namespace {
// Bullet cannot test a flat or empty box, so a zero size becomes a millimetre.
constexpr float kSmallest = 0.001f;

std::unique_ptr<btCollisionShape> MakeMesh(const ShapeDesc& d, Vec3 scale, PhysicsRecord& r) {
  const auto& verts = *d.vertices;
  const auto& tris = *d.triangles;
  // Bullet's triangle mesh shape is meant for things that do not move, so a mesh on a body becomes
  // a convex hull even when not marked convex, and its hollows are filled.
  if (d.convex || r.body) {
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which is done once after the last point.
    for (const Vec3& v : verts) hull->addPoint(ToBt(v * scale), false);
    hull->recalcLocalAabb();
    return hull;
  }
  std::vector<btScalar> flat;
  for (const Vec3& v : verts) flat.insert(flat.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
  std::vector<int> idx;
  // Left-over indices that make no full triangle are ignored, and a triangle naming a vertex
  // outside the list is dropped.
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const int a = tris[i], b = tris[i + 1], c = tris[i + 2];
    const int n = static_cast<int>(verts.size());
    if (a >= 0 && b >= 0 && c >= 0 && a < n && b < n && c < n) idx.insert(idx.end(), {a, b, c});
  }
  if (idx.empty()) return std::make_unique<btSphereShape>(kSmallest);
  // Bullet keeps pointers to these arrays and does not copy them, so the record owns them and must
  // keep them as long as the shape. The pointers below are taken only after the move.
  r.meshVertices.push_back(std::move(flat));
  r.meshIndices.push_back(std::move(idx));
  auto& v = r.meshVertices.back();
  auto& i = r.meshIndices.back();
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(i.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(i.data());
  part.m_triangleIndexStride = 3 * sizeof(int);
  part.m_numVertices = static_cast<int>(v.size() / 3);
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(v.data());
  part.m_vertexStride = 3 * sizeof(btScalar);
  auto array = std::make_unique<btTriangleIndexVertexArray>();
  array->addIndexedMesh(part, PHY_INTEGER);
  auto shape = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
  r.meshes.push_back(std::move(array));
  return shape;
}
}  // namespace

std::unique_ptr<btCollisionShape> MakeShape(const Collider& c, Vec3 scale, PhysicsRecord& r) {
  const ShapeDesc d = c.Shape();
  // Only the size of the scale counts, so a negative one cannot give a negative extent.
  scale = glm::abs(scale);
  switch (d.kind) {
    case ShapeKind::Box: {
      const Vec3 half = glm::max(glm::abs(d.size) * scale * 0.5f, Vec3(kSmallest));
      return std::make_unique<btBoxShape>(ToBt(half));
    }
    case ShapeKind::Sphere:
      // A sphere cannot be stretched, so the largest axis wins: radius 0.5 at scale (1, 2, 3)
      // becomes 1.5.
      return std::make_unique<btSphereShape>(std::max(d.radius * std::max({scale.x, scale.y, scale.z}), kSmallest));
    case ShapeKind::Capsule: {
      const int axis = std::clamp(d.axis, 0, 2);
      float across = 0;
      for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
      const float radius = std::max(d.radius * across, kSmallest);
      // The described height includes both round ends, while Bullet wants only the part between
      // them. Height 2 with radius 0.5 leaves 1; height 0.8 leaves 0, a plain sphere.
      const float cylinder = std::max(d.height * scale[axis] - 2 * radius, 0.0f);
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, cylinder);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
    case ShapeKind::Mesh: return MakeMesh(d, scale, r);
  }
  return std::make_unique<btSphereShape>(kSmallest);
}

}  // namespace engine
