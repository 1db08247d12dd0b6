// The triangles the baker rasterises: every enabled static collider (no rigid body, not a
// trigger, not a self-moving character) that reaches into the box, shaped as the physics shapes
// it, with the area of the nearest NavArea on its object or above.

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_state.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kRoundSegments = 12;  // around a sphere or capsule; enough for a post or a bollard
constexpr int kRoundRings = 6;      // pole to pole

// Triangles in the world's axes, faces outward by their corner order (the first edge crossed
// with the second points out); the caller converts.
struct Soup {
  std::vector<Vec3> points;
  void Add(Vec3 a, Vec3 b, Vec3 c, Vec3 outward) {
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0) std::swap(b, c);
    points.insert(points.end(), {a, b, c});
  }
};

int AreaOf(const Collider& c) {
  for (Transform* t = &c.transform(); t; t = t->parent())
    if (auto* mark = t->object().GetComponent<NavArea>(); mark && mark->enabled())
      return std::clamp(mark->area, 0, kMaxNavAreas - 1);
  return 0;
}

void AddBox(Soup& soup, Vec3 centre, Vec3 half, Quat rot, Vec3 at) {
  auto corner = [&](int i) {
    const Vec3 s{(i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f};
    return at + rot * (centre + s * half);
  };
  // Each face: the four corners whose bit for that axis matches the side.
  for (int axis = 0; axis < 3; ++axis) {
    for (int side = 0; side < 2; ++side) {
      int quad[4], n = 0;
      for (int i = 0; i < 8; ++i)
        if (((i >> axis) & 1) == side) quad[n++] = i;
      Vec3 normal(0);
      normal[axis] = side ? 1.0f : -1.0f;
      const Vec3 out = rot * normal;
      // Corners 0 and 3 of the quad are opposite: the two bits other than the axis differ.
      soup.Add(corner(quad[0]), corner(quad[1]), corner(quad[3]), out);
      soup.Add(corner(quad[0]), corner(quad[3]), corner(quad[2]), out);
    }
  }
}

// A sphere stretched into a capsule: the upper hemisphere is lifted by lift along the axis,
// the lower one lowered. axisRot turns y onto the capsule's axis.
void AddRound(Soup& soup, Vec3 centre, float radius, float lift, Quat axisRot, Quat rot, Vec3 at) {
  auto point = [&](int ring, int seg) {
    const float polar = kPi * static_cast<float>(ring) / kRoundRings;
    const float around = 2 * kPi * static_cast<float>(seg) / kRoundSegments;
    Vec3 p{radius * std::sin(polar) * std::cos(around), radius * std::cos(polar),
           radius * std::sin(polar) * std::sin(around)};
    p.y += ring <= kRoundRings / 2 ? lift : -lift;
    return p;
  };
  auto world = [&](Vec3 local) { return at + rot * (centre + axisRot * local); };
  for (int ring = 0; ring < kRoundRings; ++ring) {
    for (int seg = 0; seg < kRoundSegments; ++seg) {
      const Vec3 a = point(ring, seg), b = point(ring, seg + 1), c = point(ring + 1, seg), d = point(ring + 1, seg + 1);
      // Outward from the nearest point of the axis segment.
      auto out = [&](Vec3 p) {
        const Vec3 onAxis{0, std::clamp(p.y, -lift, lift), 0};
        return rot * (axisRot * (p - onAxis));
      };
      if (ring > 0) soup.Add(world(a), world(b), world(c), out((a + b + c) / 3.0f));
      if (ring < kRoundRings - 1) soup.Add(world(b), world(d), world(c), out((b + c + d) / 3.0f));
    }
  }
  // The band between the two hemispheres, where the capsule is a cylinder.
  if (lift > 0) {
    const int ring = kRoundRings / 2;
    for (int seg = 0; seg < kRoundSegments; ++seg) {
      Vec3 a = point(ring, seg), b = point(ring, seg + 1);
      Vec3 c = a, d = b;
      c.y = d.y = -lift;
      const Vec3 out = rot * (axisRot * Vec3(a.x + b.x, 0, a.z + b.z));
      soup.Add(world(a), world(b), world(c), out);
      soup.Add(world(b), world(d), world(c), out);
    }
  }
}

// Mesh colliders meet bodies on both sides, so the baker reads every triangle as facing up:
// only its slope decides whether it is walked on.
void AddMesh(Soup& soup, const ShapeDesc& d, Vec3 centre, Vec3 scale, Quat rot, Vec3 at) {
  const auto& v = *d.vertices;
  const auto& t = *d.triangles;
  const int n = static_cast<int>(v.size());
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    const int a = t[i], b = t[i + 1], c = t[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
    auto world = [&](int k) { return at + rot * (centre + v[k] * scale); };
    soup.Add(world(a), world(b), world(c), kUp);
  }
}

void AddCollider(Soup& soup, const Collider& c) {
  const Transform& t = c.transform();
  const Vec3 scale = glm::abs(t.lossyScale());
  const Vec3 centre = c.center * t.lossyScale();
  const Quat rot = t.rotation();
  const Vec3 at = t.position();
  const ShapeDesc d = c.Shape();
  switch (d.kind) {
    case ShapeKind::Box: AddBox(soup, centre, glm::abs(d.size) * scale * 0.5f, rot, at); break;
    case ShapeKind::Sphere:
      AddRound(soup, centre, d.radius * std::max({scale.x, scale.y, scale.z}), 0, Quat(1, 0, 0, 0), rot, at);
      break;
    case ShapeKind::Capsule: {
      const int axis = std::clamp(d.axis, 0, 2);
      float across = 0;
      for (int i = 0; i < 3; ++i)
        if (i != axis) across = std::max(across, scale[i]);
      const float radius = d.radius * across;
      const float lift = std::max(d.height * scale[axis] * 0.5f - radius, 0.0f);
      const Quat axisRot = axis == 0   ? glm::angleAxis(-kPi / 2, kForward)
                           : axis == 2 ? glm::angleAxis(kPi / 2, kRight)
                                       : Quat(1, 0, 0, 0);
      AddRound(soup, centre, radius, lift, axisRot, rot, at);
      break;
    }
    case ShapeKind::Mesh:
      if (d.vertices && d.triangles) AddMesh(soup, d, centre, scale, rot, at);
      break;
  }
}

bool Static(const Collider& c) {
  return c.isActiveAndEnabled() && !c.isTrigger && !c.MovesItself() && !c.attachedRigidbody();
}

}  // namespace

NavGeometry GatherNavGeometry(World& world, Vec3 boundsMin, Vec3 boundsMax) {
  NavGeometry g;
  Soup soup;
  for (Collider* c : world.FindComponents<Collider>()) {
    if (!Static(*c)) continue;
    soup.points.clear();
    AddCollider(soup, *c);
    Vec3 lo(1e30f), hi(-1e30f);
    for (const Vec3& p : soup.points) lo = glm::min(lo, p), hi = glm::max(hi, p);
    if (soup.points.empty() || glm::any(glm::lessThan(hi, boundsMin)) || glm::any(glm::greaterThan(lo, boundsMax)))
      continue;
    const auto area = static_cast<unsigned char>(AreaOf(*c) + kRecastAreaOffset);
    for (std::size_t i = 0; i < soup.points.size(); i += 3) {
      const int base = static_cast<int>(g.vertices.size() / 3);
      // Mirrored into the library's axes, so the corners go in the other order (nav_state.h).
      for (int k : {0, 2, 1}) {
        const auto v = ToNav(soup.points[i + k]);
        g.vertices.insert(g.vertices.end(), v.begin(), v.end());
        g.lower = glm::min(g.lower, Vec3(v[0], v[1], v[2]));
        g.upper = glm::max(g.upper, Vec3(v[0], v[1], v[2]));
      }
      g.triangles.insert(g.triangles.end(), {base, base + 1, base + 2});
      g.areas.push_back(area);
    }
  }
  return g;
}

}  // namespace engine
