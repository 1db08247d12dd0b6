#pragma once
// The navigation mesh of a world and the queries on it. A NavSurface in the scene bakes it from
// the static colliders (no rigid body, not triggers) inside its box; NavArea marks the
// colliders of its object and children as an area whose cost the surface sets, so that paths
// keep to pavements and cross roads where they must. Agents (nav_agent.h) move over it in one
// shared crowd that steers them round each other.
//
// Areas are 0 to 31; an area mask has bit i set for area i. Area 0 is plain walkable ground.
// Positions are world metres; this header speaks the world's axes, the conversion to the
// mesh library's own happens inside.

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/maths.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

namespace engine {

class NavAgent;

constexpr int kAllNavAreas = -1;

struct NavHit {
  Vec3 position{0};  // on the mesh
  float distance = 0;
  int area = 0;
};

// What the baker is told; the defaults suit people of 1.8 m on a town's kerbs.
struct NavBakeSettings {
  float cellSize = 0.25f;    // metres across a voxel; smaller is slower and finer
  float cellHeight = 0.1f;   // metres up a voxel
  float agentRadius = 0.3f;  // walls and kerbs are kept this far off
  float agentHeight = 1.8f;
  float maxClimb = 0.35f;  // a step up this high is walked, so kerbs join pavement and road
  float maxSlope = 40;     // degrees
  float tileSize = 32;     // metres a tile; the mesh is baked in tiles
  KORVANI_RECORD(NavBakeSettings, cellSize, cellHeight, agentRadius, agentHeight, maxClimb, maxSlope, tileSize)
};

struct NavAreaCost {
  int area = 0;
  float cost = 1;  // times the length walked in that area
  KORVANI_RECORD(NavAreaCost, area, cost)
};

// The world's mesh and crowd, made on first use; empty until something bakes it.
class Navigation : public WorldService {
 public:
  static Navigation& Of(World& world);

  Navigation();
  ~Navigation() override;

  // Bakes from every enabled static collider within the box (world metres); replaces any earlier mesh and puts
  // the agents back on the new one. False, with a logged reason, when nothing walkable was
  // found: the world then has no mesh.
  bool Bake(Vec3 boundsMin, Vec3 boundsMax, const NavBakeSettings& settings, const std::vector<NavAreaCost>& costs);
  bool HasMesh() const;

  // The nearest mesh point within maxDistance of position whose area is in areaMask.
  std::optional<NavHit> SamplePosition(Vec3 position, float maxDistance, int areaMask = kAllNavAreas) const;
  // The corners of the cheapest path, from the start's mesh point to the end's; empty when
  // either end is off the mesh. partial is set when the end cannot be reached and the path
  // stops at the nearest reachable point.
  std::vector<Vec3> CalculatePath(Vec3 from, Vec3 to, int areaMask = kAllNavAreas, bool* partial = nullptr) const;

  // Steps the crowd once a frame, after the routines, and moves every agent's object.
  void Animate(World& world, float delta) override;
  void ObjectDestroyed(World& world, SceneObject& object) override;

  // Agents known, and of them those walking in the crowd; for leak checks.
  std::size_t AgentCount() const;
  std::size_t CrowdAgentCount() const;

  // Bookkeeping for NavAgent.
  struct State;
  State& state() const { return *s_; }

 private:
  std::unique_ptr<State> s_;
};

// Bakes the world's mesh when the scene starts, from the static colliders inside its box: the
// box is centred on the object's position plus center, and does not turn or scale with it.
//
//   - NavSurface:
//       size: [220, 20, 220]        # the baked box, centred on the object
//       areaCosts: [{area: 1, cost: 4}]
class NavSurface : public Component {
 public:
  Vec3 center{0};
  Vec3 size{100, 20, 100};
  NavBakeSettings settings;
  std::vector<NavAreaCost> areaCosts;
  KORVANI_TYPE(NavSurface, Component, center, size, settings, areaCosts)

  bool Bake();

 protected:
  void OnStart() override;
};

// Marks the static colliders of its object and its children as one area; a NavArea lower in
// the hierarchy wins. Where surfaces of two areas lie at one height (within a climb), the higher
// area wins, so a road marked on top of plain ground stays a road.
class NavArea : public Component {
 public:
  int area = 0;
  KORVANI_TYPE(NavArea, Component, area)
};

}  // namespace engine
