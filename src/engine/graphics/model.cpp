#include "engine/graphics/model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <limits>

#include "engine/base/log.h"

namespace engine::graphics {
namespace {

constexpr float kTwoPi = glm::two_pi<float>();

// Collects one shape's triangles in its own space, then poses them into the mesh.
struct ShapeBuilder {
  std::vector<Vec3> points;  // three per triangle
  // Convex shapes are wound by facing each triangle away from their middle, so that the
  // generators need not get every winding right by hand.
  std::optional<Vec3> convexCentre;
  bool closed = true;  // no face is seen from behind

  void Tri(Vec3 a, Vec3 b, Vec3 c) {
    if (glm::length(glm::cross(b - a, c - a)) < 1e-9f) return;  // degenerate: adds nothing seen
    if (convexCentre && glm::dot(glm::cross(b - a, c - a), (a + b + c) / 3.0f - *convexCentre) < 0) std::swap(b, c);
    points.insert(points.end(), {a, b, c});
  }
  void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Tri(a, b, c);
    Tri(a, c, d);
  }
};

void BuildBox(const Shape& s, ShapeBuilder& out) {
  const Vec3 h = s.size * 0.5f;
  out.convexCentre = Vec3(0);
  // Each face: its outward axis n and two axes u, v across it.
  const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int i = 0; i < 3; ++i)
    for (float sign : {-1.0f, 1.0f}) {
      const Vec3 n = axes[i] * sign * h[i];
      const Vec3 u = axes[(i + 1) % 3] * h[(i + 1) % 3];
      const Vec3 v = axes[(i + 2) % 3] * h[(i + 2) % 3];
      out.Quad(n - u - v, n + u - v, n + u + v, n - u + v);
    }
}

// A ramp: full height at +z, down to nothing at -z. Two wedges back to back make a roof.
void BuildWedge(const Shape& s, ShapeBuilder& out) {
  const Vec3 h = s.size * 0.5f;
  out.convexCentre = Vec3(0, -h.y * 0.5f, h.z * 0.3f);
  const Vec3 b0{-h.x, -h.y, -h.z}, b1{h.x, -h.y, -h.z}, b2{h.x, -h.y, h.z}, b3{-h.x, -h.y, h.z};
  const Vec3 t2{h.x, h.y, h.z}, t3{-h.x, h.y, h.z};
  out.Quad(b0, b1, b2, b3);  // bottom
  out.Quad(b3, b2, t2, t3);  // back
  out.Quad(b0, b1, t2, t3);  // slope
  out.Tri(b1, b2, t2);       // sides
  out.Tri(b0, b3, t3);
}

Vec3 Around(float radius, float y, float angle) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

void BuildCylinder(const Shape& s, ShapeBuilder& out) {
  const float top = s.radiusTop < 0 ? s.radius : s.radiusTop;
  out.convexCentre = Vec3(0, s.height * 0.5f, 0);
  for (int i = 0; i < s.sides; ++i) {
    const float a0 = kTwoPi * i / s.sides, a1 = kTwoPi * (i + 1) / s.sides;
    const Vec3 p0 = Around(s.radius, 0, a0), p1 = Around(s.radius, 0, a1);
    const Vec3 q0 = Around(top, s.height, a0), q1 = Around(top, s.height, a1);
    out.Quad(p0, p1, q1, q0);
    out.Tri(Vec3(0), p0, p1);
    out.Tri(Vec3(0, s.height, 0), q0, q1);
  }
}

void BuildSphere(const Shape& s, ShapeBuilder& out) {
  out.convexCentre = Vec3(0);
  const int rings = std::max(2, s.sides / 2);
  auto point = [&](int ring, int i) {
    if (ring == 0 || ring == rings)
      return Vec3(0, ring == 0 ? s.radius : -s.radius, 0);  // exact, so the pole's slivers drop out
    const float polar = glm::pi<float>() * ring / rings;
    return Around(s.radius * std::sin(polar), s.radius * std::cos(polar), kTwoPi * i / s.sides);
  };
  for (int r = 0; r < rings; ++r)
    for (int i = 0; i < s.sides; ++i) out.Quad(point(r, i), point(r, i + 1), point(r + 1, i + 1), point(r + 1, i));
}

float SignedArea(const std::vector<Vec2>& p) {
  float area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area * 0.5f;
}

// Twice the signed area of the triangle o, x, y: above 0 when it runs anticlockwise.
float Turn(Vec2 o, Vec2 x, Vec2 y) { return (x.x - o.x) * (y.y - o.y) - (x.y - o.y) * (y.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
}

// Ear clipping of an anticlockwise outline: indices of anticlockwise triangles. Handles
// concave outlines (an L-shaped wall, a sign with a notch); not holes.
std::vector<int> Triangulate(const std::vector<Vec2>& p) {
  std::vector<int> left(p.size()), tris;
  for (std::size_t i = 0; i < p.size(); ++i) left[i] = static_cast<int>(i);
  std::size_t guard = 0;
  while (left.size() > 3 && guard++ < p.size() * p.size()) {
    bool clipped = false;
    for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
      const int ia = left[(i + left.size() - 1) % left.size()], ib = left[i], ic = left[(i + 1) % left.size()];
      const Vec2 a = p[ia], b = p[ib], c = p[ic];
      if (Turn(a, b, c) <= 0) continue;  // reflex corner
      bool empty = true;
      for (int j : left)
        if (j != ia && j != ib && j != ic && InTriangle(p[j], a, b, c)) empty = false;
      if (!empty) continue;
      tris.insert(tris.end(), {ia, ib, ic});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    if (!clipped) break;  // self-crossing outline: keep what was clipped
  }
  if (left.size() == 3) tris.insert(tris.end(), {left[0], left[1], left[2]});
  return tris;
}

bool BuildExtrusion(const Shape& s, ShapeBuilder& out) {
  std::vector<Vec2> p = s.outline;
  if (p.size() < 3) return false;
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  const float z = s.depth * 0.5f;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()];
    // Anticlockwise in x, y: the outside of edge a->b is on its right.
    out.Quad({a, -z}, {b, -z}, {b, z}, {a, z});
  }
  const std::vector<int> tris = Triangulate(p);
  float capArea = 0;
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    const Vec2 a = p[tris[t]], b = p[tris[t + 1]], c = p[tris[t + 2]];
    out.Tri({a, z}, {b, z}, {c, z});
    out.Tri({a, -z}, {c, -z}, {b, -z});
    capArea += std::abs(Turn(a, b, c)) * 0.5f;
  }
  // The caps cover the outline exactly when it is simple; one that crosses itself leaves
  // them short or overlapping, and the solid may be seen into.
  const float area = SignedArea(p);
  out.closed = std::abs(capArea - area) <= 1e-4f * area;
  return true;
}

// A profile of (radius, height) points, from the bottom up round the outside, turned about y.
bool BuildLathe(const Shape& s, ShapeBuilder& out) {
  if (s.outline.size() < 2) return false;
  // Ends off the axis leave the turned surface open there: a cup, a lampshade.
  out.closed = s.outline.front().x == 0 && s.outline.back().x == 0;
  for (std::size_t k = 0; k + 1 < s.outline.size(); ++k) {
    const Vec2 p = s.outline[k], q = s.outline[k + 1];
    const Vec2 outward{q.y - p.y, -(q.x - p.x)};  // right of the walk up the profile
    for (int i = 0; i < s.sides; ++i) {
      const float a0 = kTwoPi * i / s.sides, a1 = kTwoPi * (i + 1) / s.sides, am = (a0 + a1) * 0.5f;
      const Vec3 expected = Around(outward.x, outward.y, am);
      const Vec3 corners[4] = {Around(p.x, p.y, a0), Around(p.x, p.y, a1), Around(q.x, q.y, a1), Around(q.x, q.y, a0)};
      auto tri = [&](Vec3 a, Vec3 b, Vec3 c) {
        if (glm::dot(glm::cross(b - a, c - a), expected) < 0) std::swap(b, c);
        out.Tri(a, b, c);
      };
      tri(corners[0], corners[1], corners[2]);
      tri(corners[0], corners[2], corners[3]);
    }
  }
  return true;
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& m) const {
  Bounds out{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    const Vec3 p = Vec3(m * Vec4(corner, 1));
    out.min = glm::min(out.min, p);
    out.max = glm::max(out.max, p);
  }
  return out;
}

bool AppendShape(const Shape& shape, Mesh& mesh) {
  Shape s = shape;
  s.sides = std::clamp(s.sides, 3, 64);
  ShapeBuilder b;
  bool ok = true;
  switch (s.kind) {
    case ShapeKind::Box: BuildBox(s, b); break;
    case ShapeKind::Wedge: BuildWedge(s, b); break;
    case ShapeKind::Cylinder: BuildCylinder(s, b); break;
    case ShapeKind::Sphere: BuildSphere(s, b); break;
    case ShapeKind::Extrusion: ok = BuildExtrusion(s, b); break;
    case ShapeKind::Lathe: ok = BuildLathe(s, b); break;
  }
  if (!ok) return false;
  mesh.closed = mesh.closed && b.closed;
  // Boxes and wedges take size as their extents; the round shapes and outlines scale by it.
  const bool scaled = s.kind != ShapeKind::Box && s.kind != ShapeKind::Wedge;
  const Vec3 scale = scaled ? s.size : Vec3(1);
  const Vec3 color{s.color.r, s.color.g, s.color.b};
  const float emission = s.emissive ? 1.0f : 0.0f;
  for (std::size_t i = 0; i + 2 < b.points.size(); i += 3) {
    Vec3 p[3];
    for (int k = 0; k < 3; ++k) p[k] = s.position + s.rotation * (b.points[i + k] * scale);
    const Vec3 n = glm::normalize(glm::cross(p[1] - p[0], p[2] - p[0]));
    for (int k = 0; k < 3; ++k) mesh.vertices.push_back({p[k], n, color, emission});
  }
  return true;
}

Mesh MergeShapes(const std::vector<Shape>& shapes) {
  Mesh mesh;
  for (const Shape& s : shapes) AppendShape(s, mesh);
  if (mesh.vertices.empty()) return mesh;
  mesh.bounds = {mesh.vertices[0].position, mesh.vertices[0].position};
  for (const MeshVertex& v : mesh.vertices) {
    mesh.bounds.min = glm::min(mesh.bounds.min, v.position);
    mesh.bounds.max = glm::max(mesh.bounds.max, v.position);
  }
  return mesh;
}

const Mesh& Model::mesh() const {
  if (!mesh_) {
    mesh_ = MergeShapes(shapes);
    for (std::size_t i = 0; i < shapes.size(); ++i) {
      const Shape& s = shapes[i];
      const bool outlined = s.kind == ShapeKind::Extrusion || s.kind == ShapeKind::Lathe;
      if (outlined && s.outline.size() < (s.kind == ShapeKind::Extrusion ? 3u : 2u))
        log::Warn("model {}: shape {} has too few outline points and was left out", path, i + 1);
    }
  }
  return *mesh_;
}

}  // namespace engine::graphics

namespace engine {

void FieldCodec<graphics::Shape, void>::Load(graphics::Shape& s, const DataNode& node, LoadContext& ctx) {
  using graphics::ShapeKind;
  if (!node.IsMap()) return ctx.Error(node, "expected a map of Shape fields");
  graphics::Shape::StaticType().LoadRecordFields(&s, node, ctx);
  const std::size_t needed = s.kind == ShapeKind::Extrusion ? 3 : s.kind == ShapeKind::Lathe ? 2 : 0;
  if (s.outline.size() < needed)
    ctx.Error(node,
              fmt::format("{} needs at least {} outline points, has {}", EnumName(s.kind), needed, s.outline.size()));
  const bool round = s.kind == ShapeKind::Cylinder || s.kind == ShapeKind::Sphere || s.kind == ShapeKind::Lathe;
  if (round && (s.sides < 3 || s.sides > 64)) ctx.Error(node, fmt::format("sides must be 3 to 64, is {}", s.sides));
  if (s.size.x <= 0 || s.size.y <= 0 || s.size.z <= 0) ctx.Error(node, "size must be above 0 on every axis");
  if ((s.kind == ShapeKind::Cylinder || s.kind == ShapeKind::Sphere) && s.radius <= 0)
    ctx.Error(node, "radius must be above 0");
}

}  // namespace engine
