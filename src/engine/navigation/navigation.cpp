#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"

namespace engine {

struct Navigation::State {};

Navigation& Navigation::Of(World& world) {
  if (auto* n = world.GetService<Navigation>()) return *n;
  return world.AddService(std::make_unique<Navigation>());
}
Navigation::Navigation() : s_(std::make_unique<State>()) {}
Navigation::~Navigation() = default;
bool Navigation::Bake(Vec3, Vec3, const NavBakeSettings&, const std::vector<NavAreaCost>&) { return false; }
bool Navigation::HasMesh() const { return false; }
std::optional<NavHit> Navigation::SamplePosition(Vec3, float, int) const { return std::nullopt; }
std::vector<Vec3> Navigation::CalculatePath(Vec3, Vec3, int, bool*) const { return {}; }
void Navigation::Animate(World&, float) {}
void Navigation::ObjectDestroyed(World&, SceneObject&) {}

bool NavSurface::Bake() { return false; }
void NavSurface::OnStart() {}

bool NavAgent::SetDestination(Vec3) { return false; }
void NavAgent::ResetPath() {}
bool NavAgent::Warp(Vec3) { return false; }
void NavAgent::SetStopped(bool stopped) { stopped_ = stopped; }
bool NavAgent::isOnNavMesh() const { return false; }
bool NavAgent::pathPending() const { return false; }
bool NavAgent::hasPath() const { return false; }
float NavAgent::remainingDistance() const { return 0; }
Vec3 NavAgent::destination() const { return Vec3(0); }
Vec3 NavAgent::velocity() const { return Vec3(0); }
void NavAgent::OnEnable() {}
void NavAgent::OnDisable() {}

}  // namespace engine
