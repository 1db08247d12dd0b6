#pragma once
// Inside the navigation folder only: the Detour objects behind the world's mesh and crowd, and
// the one place where the world's axes meet the library's.
//
// Axes. The world is left-handed (x right, y up, z forward); Recast and Detour are right-handed
// with y up. Their 2D area tests decide which side of a portal or a neighbour lies left, and the
// crowd's avoidance prefers passing on one side, so a world fed to them unconverted would be a
// mirror image: paths would still be found, but "left" and "right" would swap. We mirror z at
// this edge (x, y, -z), both ways, and because a mirror turns every triangle's winding we also
// reverse the order of each triangle's corners, so that a floor still faces up for the
// walkable-slope test.

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <memory>
#include <vector>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"

namespace engine {

inline std::array<float, 3> ToNav(Vec3 v) { return {v.x, v.y, -v.z}; }
inline Vec3 FromNav(const float* v) { return {v[0], v[1], -v[2]}; }

// Recast's area 0 means "not walkable", so our area a is stored as a + 1 while baking; the
// finished polygons carry our own number again.
constexpr unsigned char kRecastAreaOffset = 1;
constexpr int kMaxNavAreas = 32;

// Detour masks by 16 polygon flags; areas 0 to 14 have a flag each and areas 15 to 31 share the
// last one, so a mask tells those apart by cost only.
inline unsigned short NavFlagOfArea(int area) { return static_cast<unsigned short>(1u << (area < 15 ? area : 15)); }
inline unsigned short NavFlagsOfMask(int mask) {
  const auto bits = static_cast<unsigned>(mask);
  return static_cast<unsigned short>((bits & 0x7fffu) | ((bits >> 15) ? 0x8000u : 0u));
}

struct NavMeshFree {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct NavQueryFree {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdFree {
  void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

// One triangle soup in the library's axes, with an area (already offset) a triangle.
struct NavGeometry {
  std::vector<float> vertices;  // x, y, z a vertex
  std::vector<int> triangles;   // three vertex indices a triangle
  std::vector<unsigned char> areas;
  Vec3 lower{1e30f}, upper{-1e30f};  // bounds of the vertices, library axes
};

// Every enabled static collider inside the box (world metres), as triangles.
NavGeometry GatherNavGeometry(World& world, Vec3 boundsMin, Vec3 boundsMax);

struct BakedMesh {
  std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
  int tiles = 0, polys = 0;
};
// Rasterises the geometry tile by tile, on several threads. Empty mesh when nothing walkable.
BakedMesh BakeNavTiles(const NavGeometry& geometry, Vec3 boundsMin, Vec3 boundsMax, const NavBakeSettings& settings);

struct Navigation::State {
  World* world = nullptr;  // the owner, set when the service is looked up
  std::unique_ptr<dtNavMesh, NavMeshFree> mesh;
  std::unique_ptr<dtNavMeshQuery, NavQueryFree> query;  // for the queries of game code
  std::unique_ptr<dtCrowd, CrowdFree> crowd;
  std::array<float, kMaxNavAreas> costs{};
  std::vector<Ref<NavAgent>> agents;  // every enabled agent, on the mesh or waiting for one
  std::vector<int> filterMasks;       // the area mask of each of the crowd's filters in use
  int maxAgents = 0;

  State() { costs.fill(1); }
  void ApplyCosts(dtQueryFilter& filter, int mask) const;
  // The crowd's filter for a mask; the crowd has 16, the last one is shared once they run out.
  int FilterFor(int mask);
  void MakeCrowd(int capacity);
  // Puts the agent into the crowd at the mesh point nearest position; false when there is none.
  bool Place(NavAgent& agent, Vec3 position);
  void Leave(NavAgent& agent);
  void Join(NavAgent& agent);
  dtCrowdAgentParams ParamsOf(const NavAgent& agent);
  const dtCrowdAgent* AgentOf(const NavAgent& agent) const;
  // Nearest polygon within the extents (library axes, half sizes); 0 when none.
  dtPolyRef Nearest(Vec3 position, Vec3 halfExtents, const dtQueryFilter& filter, float* point) const;
};

}  // namespace engine
