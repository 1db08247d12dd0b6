// The navigation service: the baked mesh and its query, replaced whole by each bake.

#include "engine/navigation/navigation.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/navigation/nav_state.h"

namespace engine {

Navigation& Navigation::Of(World& world) {
  Navigation* n = world.GetService<Navigation>();
  if (!n) n = &world.AddService(std::make_unique<Navigation>());
  n->s_->world = &world;
  return *n;
}

Navigation::Navigation() : s_(std::make_unique<State>()) {}

Navigation::~Navigation() {
  // Agents outliving the service (a closing world frees services last) must not point into it.
  for (auto& a : s_->agents)
    if (NavAgent* agent = a.get()) agent->crowdIndex_ = -1;
}

bool Navigation::Bake(Vec3 boundsMin, Vec3 boundsMax, const NavBakeSettings& settings,
                      const std::vector<NavAreaCost>& costs) {
  const auto begin = std::chrono::steady_clock::now();
  if (!s_->world) s_->world = &World::Current();
  World& world = *s_->world;
  const Vec3 lo = glm::min(boundsMin, boundsMax), hi = glm::max(boundsMin, boundsMax);
  const NavGeometry geometry = GatherNavGeometry(world, lo, hi);
  BakedMesh baked = BakeNavTiles(geometry, lo, hi, settings);

  // The old crowd walks on the old mesh: every agent leaves it before the mesh goes.
  for (auto& a : s_->agents)
    if (a) s_->Leave(*a);
  s_->crowd.reset();
  s_->query.reset();
  s_->mesh = std::move(baked.mesh);
  s_->costs.fill(1);
  for (const NavAreaCost& c : costs)
    if (c.area >= 0 && c.area < kMaxNavAreas) s_->costs[static_cast<std::size_t>(c.area)] = std::max(c.cost, 0.0f);

  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
  if (!s_->mesh) {
    log::Warn("navigation: nothing walkable among {} collider triangles in the box from ({}, {}, {}) to ({}, {}, {})",
              geometry.areas.size(), lo.x, lo.y, lo.z, hi.x, hi.y, hi.z);
    return false;
  }
  s_->query.reset(dtAllocNavMeshQuery());
  s_->query->init(s_->mesh.get(), 4096);
  s_->MakeCrowd(std::max<int>(64, static_cast<int>(s_->agents.size()) * 2));
  log::Info("navigation: baked {} tiles, {} polygons from {} triangles in {:.1f} ms", baked.tiles, baked.polys,
            geometry.areas.size(), ms);
  // Agents enabled before there was a mesh, or on the old one, go on the new one.
  auto waiting = s_->agents;
  for (auto& a : waiting)
    if (a) s_->Join(*a);
  return true;
}

bool Navigation::HasMesh() const { return s_->mesh != nullptr; }

std::size_t Navigation::AgentCount() const { return s_->agents.size(); }

std::size_t Navigation::CrowdAgentCount() const {
  if (!s_->crowd) return 0;
  std::size_t active = 0;
  for (int i = 0; i < s_->crowd->getAgentCount(); ++i)
    if (s_->crowd->getAgent(i)->active) ++active;
  return active;
}

void Navigation::ObjectDestroyed(World&, SceneObject& object) {
  // Disabling came first and took the agents out; this only forgets what is going.
  for (auto& a : s_->agents)
    if (a && &a->object() == &object) s_->Leave(*a);
  std::erase_if(s_->agents, [&](const Ref<NavAgent>& a) { return !a || &a->object() == &object; });
}

}  // namespace engine
