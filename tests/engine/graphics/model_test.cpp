#include "engine/graphics/model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "engine/graphics/material.h"

namespace engine::graphics {
namespace {

Shape Make(ShapeKind kind) {
  Shape s;
  s.kind = kind;
  return s;
}

// The signed volume of a closed mesh; positive when every triangle faces outward.
float Volume(const Mesh& m) {
  double v = 0;
  for (std::size_t i = 0; i + 2 < m.vertices.size(); i += 3)
    v += glm::dot(m.vertices[i].position, glm::cross(m.vertices[i + 1].position, m.vertices[i + 2].position));
  return static_cast<float>(v / 6);
}

TEST(ModelMerge, BoxHasTwelveFlatTrianglesWithOutwardAxisNormals) {
  Shape box = Make(ShapeKind::Box);
  box.size = {2, 4, 6};
  box.position = {10, 0, 0};
  const Mesh m = MergeShapes({box});
  ASSERT_EQ(m.vertices.size(), 36u);
  std::set<std::tuple<int, int, int>> normals;
  for (std::size_t i = 0; i < m.vertices.size(); ++i) {
    const MeshVertex& v = m.vertices[i];
    EXPECT_NEAR(glm::length(v.normal), 1, 1e-5);
    // Flat: one normal per triangle, along an axis, pointing away from the box's middle.
    EXPECT_EQ(v.normal, m.vertices[i - i % 3].normal);
    normals.insert({int(std::lround(v.normal.x)), int(std::lround(v.normal.y)), int(std::lround(v.normal.z))});
    EXPECT_GT(glm::dot(v.normal, v.position - box.position), 0);
  }
  EXPECT_EQ(normals.size(), 6u);
  EXPECT_EQ(m.bounds.min, Vec3(9, -2, -3));
  EXPECT_EQ(m.bounds.max, Vec3(11, 2, 3));
  EXPECT_NEAR(Volume(m), 48, 1e-3);
}

// Every kind of shape makes a closed, outward-facing solid of the expected size.
TEST(ModelMerge, EveryKindIsClosedAndFacesOutward) {
  struct Case {
    Shape shape;
    std::size_t triangles;
    float volume, tolerance;
  };
  Shape cylinder = Make(ShapeKind::Cylinder);
  cylinder.radius = 1, cylinder.height = 2, cylinder.sides = 32;
  Shape cone = cylinder;
  cone.radiusTop = 0;
  Shape sphere = Make(ShapeKind::Sphere);
  sphere.radius = 1, sphere.sides = 32;
  Shape wedge = Make(ShapeKind::Wedge);
  wedge.size = {2, 1, 3};
  Shape ell = Make(ShapeKind::Extrusion);  // an L of three unit squares, given clockwise
  ell.outline = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  ell.depth = 2;
  Shape cup = Make(ShapeKind::Lathe);  // a cylinder of radius 1, height 1, turned
  cup.outline = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  cup.sides = 32;
  const float pi = 3.14159265f;
  const Case cases[] = {
      {cylinder, std::size_t{32} * 4, pi * 2, 0.08f},
      {cone, std::size_t{32} * 2, pi * 2 / 3, 0.03f},
      {sphere, std::size_t{32} * 16 * 2 - 64, 4 * pi / 3, 0.15f},
      {wedge, 8, 3, 1e-4f},
      {ell, 6 * 2 + 4 * 2, 6, 1e-4f},
      {cup, std::size_t{32} * 4, pi, 0.03f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.shape.kind)));
    const Mesh m = MergeShapes({c.shape});
    EXPECT_EQ(m.TriangleCount(), c.triangles);
    EXPECT_NEAR(Volume(m), c.volume, c.tolerance);
    EXPECT_TRUE(m.closed);
  }
}

// The shadow map leaves out the back faces of closed meshes only, so a shape that can be seen
// from within must say so, and makes its whole model open.
TEST(ModelMerge, ShapesSeenFromWithinLeaveTheirModelOpen) {
  Shape tube = Make(ShapeKind::Lathe);  // no floor, no lid
  tube.outline = {{1, 0}, {1, 1}};
  Shape cup = Make(ShapeKind::Lathe);  // a floor, but open at the top
  cup.outline = {{0, 0}, {1, 0}, {1, 1}};
  Shape bowTie = Make(ShapeKind::Extrusion);  // crosses itself: its caps cannot be cut whole
  bowTie.outline = {{0, 0}, {2, 2}, {2, 0}, {1, 1.5f}, {0, 2}};
  for (const Shape& open : {tube, cup, bowTie}) {
    const Mesh m = MergeShapes({Make(ShapeKind::Box), open});
    EXPECT_GT(m.TriangleCount(), 12u);
    EXPECT_FALSE(m.closed) << EnumName(open.kind);
  }
}

TEST(ModelMerge, ShapesMergeWithPoseColourAndEmission) {
  Shape a = Make(ShapeKind::Box);
  a.color = {1, 0, 0, 1};
  Shape b = Make(ShapeKind::Box);
  b.position = {0, 3, 0};
  b.rotation = QuatFromEuler({0, 45, 0});
  b.emissive = true;
  const Mesh m = MergeShapes({a, b});
  ASSERT_EQ(m.vertices.size(), 72u);
  EXPECT_EQ(m.vertices[0].color, Vec3(1, 0, 0));
  EXPECT_EQ(m.vertices[0].emission, 0);
  EXPECT_EQ(m.vertices[40].emission, 1);
  // The turned box reaches half a diagonal out; the bounds follow it.
  EXPECT_NEAR(m.bounds.max.x, std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(m.bounds.max.y, 3.5f, 1e-5);
  EXPECT_NEAR(m.bounds.min.y, -0.5f, 1e-5);
}

TEST(ModelMerge, MalformedOutlinesAddNothing) {
  Shape flat = Make(ShapeKind::Extrusion);
  flat.outline = {{0, 0}, {1, 0}};
  Mesh m;
  EXPECT_FALSE(AppendShape(flat, m));
  EXPECT_TRUE(m.vertices.empty());
  EXPECT_TRUE(MergeShapes({}).vertices.empty());
}

TEST(Bounds, TransformedCoversTheTurnedBox) {
  const Bounds unit{Vec3(-1), Vec3(1)};
  const Mat4 m = glm::mat4_cast(QuatFromEuler({0, 45, 0}));
  const Bounds turned = unit.Transformed(m);
  EXPECT_NEAR(turned.max.x, std::sqrt(2.0f), 1e-5);
  EXPECT_NEAR(turned.max.y, 1, 1e-5);
}

// Keywords switch at run time, by call or by operation name as content and delayed calls do.
TEST(Material, KeywordsSwitchOnceAndByName) {
  Material m;
  m.EnableKeyword("EMISSION");
  m.EnableKeyword("EMISSION");
  EXPECT_EQ(m.keywords.size(), 1u);
  Material::StaticType().Call(m, "DisableEmission");
  EXPECT_FALSE(m.IsKeywordEnabled(kEmissionKeyword));
  Material::StaticType().Call(m, "EnableEmission");
  EXPECT_TRUE(m.IsKeywordEnabled(kEmissionKeyword));
  m.SetKeyword("OTHER", true);
  m.SetKeyword("EMISSION", false);
  EXPECT_EQ(m.keywords, std::vector<std::string>{"OTHER"});
}

}  // namespace
}  // namespace engine::graphics
