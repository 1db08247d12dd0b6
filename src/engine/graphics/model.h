#pragma once
// Models are data: a Model asset lists shapes, each with a colour and a local pose, and is
// merged into one flat-shaded mesh the first time it is asked for. Every triangle carries its
// own three vertices, so that a face's normal is the face's, not an average of its neighbours.
//
//   asset: Model
//   shapes:
//     - {kind: Box, size: [2, 0.1, 1], position: [0, 1, 0], color: "#c0603a"}
//     - {kind: Cylinder, radius: 0.1, height: 3, sides: 6, color: "#5b3b22"}
//     - {kind: Extrusion, outline: [[0, 0], [1, 0], [0.5, 0.6]], depth: 4}
//     - {kind: Lathe, outline: [[0.2, 0], [0.3, 0.5], [0, 0.8]], sides: 8}
//
// Shapes are centred on their position: a box or wedge on its middle, a cylinder, sphere or
// turned outline on its axis (y), with a cylinder's base at y = 0, and an extrusion's outline
// drawn in x, y and pushed along z from -depth/2 to depth/2.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/asset.h"
#include "engine/scene/field_codec.h"

namespace engine::graphics {

KORVANI_ENUM(ShapeKind, Box, Cylinder, Sphere, Wedge, Extrusion, Lathe)

struct Shape {
  ShapeKind kind = ShapeKind::Box;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};  // written as Euler degrees
  Vec3 size{1};               // Box, Wedge: full extents in metres; others scale by it
  float radius = 0.5f;        // Cylinder, Sphere: metres
  float radiusTop = -1;       // Cylinder: below 0 means the same as radius (a cone at 0)
  float height = 1;           // Cylinder: metres, from its base up
  int sides = 8;              // Cylinder, Sphere, Lathe: 3 to 64 around the axis
  std::vector<Vec2> outline;  // Extrusion: x, y, either winding; Lathe: radius, height
  float depth = 1;            // Extrusion: metres along z
  Color color;
  bool emissive = false;  // glows when the material's emission keyword is on
  KORVANI_RECORD(Shape, kind, position, rotation, size, radius, radiusTop, height, sides, outline, depth, color,
                 emissive)
};

}  // namespace engine::graphics

namespace engine {
// A shape loads as a record of its fields, then is checked as a whole, so that a shape that
// would draw nothing is a fault at its line in content rather than a gap in the picture.
template <>
struct FieldCodec<graphics::Shape, void> {
  static void Load(graphics::Shape& value, const DataNode& node, LoadContext& ctx);
  static void Copy(const graphics::Shape& from, graphics::Shape& to, CopyContext&) { to = from; }
  static std::string Text(const graphics::Shape& value) { return std::string(EnumName(value.kind)); }
  static std::string KindText() { return "a map of Shape fields"; }
};
}  // namespace engine

namespace engine::graphics {

struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Extents() const { return (max - min) * 0.5f; }
  // Metres from the point to the nearest point of the box; 0 inside it.
  float DistanceTo(Vec3 p) const { return glm::distance(glm::clamp(p, min, max), p); }
  // The box around this one after the transform (eight corners, so rotation grows it).
  Bounds Transformed(const Mat4& m) const;
};

// One vertex of a merged mesh. emission is 0 or 1: whether this shape may glow.
struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec3 color;
  float emission = 0;
};

struct Mesh {
  std::vector<MeshVertex> vertices;  // three per triangle, anticlockwise seen from outside
  Bounds bounds;
  // Every shape is a closed solid, seen only from outside: a turned outline open at an end, or
  // an outline too tangled to cap, can be seen from within.
  bool closed = true;
  std::size_t TriangleCount() const { return vertices.size() / 3; }
};

// Appends one shape, posed, to the mesh (bounds are left for the caller), and clears `closed`
// if it is open. A malformed shape (too few outline points) adds nothing and returns false.
bool AppendShape(const Shape& shape, Mesh& mesh);
// The merged mesh of a list of shapes, with its bounds.
Mesh MergeShapes(const std::vector<Shape>& shapes);

class Model : public Asset {
  KORVANI_TYPE(Model, Asset, shapes)

 public:
  std::vector<Shape> shapes;
  // Merged on first use, and kept: the model's fields do not change after loading.
  const Mesh& mesh() const;

 private:
  mutable std::optional<Mesh> mesh_;
};

}  // namespace engine::graphics
