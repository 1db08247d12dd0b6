// The world's one crowd: agents join and leave it, and once a frame it steers them all and
// moves their objects.

#include <DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/nav_state.h"
#include "engine/scene/world.h"

namespace engine {

namespace {

// An agent snaps onto the mesh from this far away, metres: half sizes of the search box.
constexpr Vec3 kPlaceExtents{2, 2, 2};
// A transform moved by more than this since the crowd wrote it was moved by game code: a warp.
constexpr float kMovedElsewhere = 0.001f;
constexpr float kTurnSpeedFloor = 0.05f;  // m/s: slower than this, the agent keeps its heading

// Avoidance that samples velocities round the agent in two rings of five, refined once round
// the best. Finer sampling (more rings, a third pass) walked no better in the town's streets
// and queues, and cost a third of the crowd's time.
dtObstacleAvoidanceParams GoodAvoidance() {
  dtObstacleAvoidanceParams p{};
  p.velBias = 0.5f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  p.adaptiveDivs = 5;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 2;
  return p;
}

// The length of the corners the crowd keeps ahead of the agent, and whether the last is the end.
float KnownCorners(const dtCrowdAgent& ag, bool& reachesEnd) {
  float total = 0;
  const float* from = ag.npos;
  for (int i = 0; i < ag.ncorners; ++i) {
    const float* corner = &ag.cornerVerts[static_cast<std::size_t>(i) * 3];
    total += dtVdist(from, corner);
    from = corner;
  }
  reachesEnd = ag.ncorners > 0 && (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END);
  return total;
}

float YawTowards(float from, float to, float maxStep) {
  float diff = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
  diff = std::clamp(diff, -maxStep, maxStep);
  return from + diff;
}

}  // namespace

void Navigation::State::MakeCrowd(int capacity) {
  crowd.reset(dtAllocCrowd());
  float radius = 1;
  for (auto& a : agents)
    if (a) radius = std::max(radius, a->radius);
  crowd->init(capacity, radius, mesh.get());
  maxAgents = capacity;
  const dtObstacleAvoidanceParams good = GoodAvoidance();
  crowd->setObstacleAvoidanceParams(0, &good);
  auto masks = std::move(filterMasks);
  filterMasks.clear();
  for (int m : masks) FilterFor(m);
}

int Navigation::State::FilterFor(int mask) {
  auto it = std::find(filterMasks.begin(), filterMasks.end(), mask);
  if (it != filterMasks.end()) return static_cast<int>(it - filterMasks.begin());
  if (static_cast<int>(filterMasks.size()) >= DT_CROWD_MAX_QUERY_FILTER_TYPE) return DT_CROWD_MAX_QUERY_FILTER_TYPE - 1;
  filterMasks.push_back(mask);
  const int index = static_cast<int>(filterMasks.size()) - 1;
  if (crowd) ApplyCosts(*crowd->getEditableFilter(index), mask);
  return index;
}

dtCrowdAgentParams Navigation::State::ParamsOf(const NavAgent& a) {
  dtCrowdAgentParams p{};
  p.radius = std::max(a.radius, 0.01f);
  p.height = std::max(a.height, 0.01f);
  p.maxAcceleration = std::max(a.acceleration, 0.0f);
  p.maxSpeed = a.stopped_ ? 0 : std::max(a.speed, 0.0f);
  p.collisionQueryRange = p.radius * 12;
  p.pathOptimizationRange = p.radius * 30;
  // Those given way to hold their line; the others step aside the more for a higher priority.
  p.separationWeight = 0.5f + 2.5f * static_cast<float>(std::clamp(a.avoidancePriority, 0, 99)) / 99;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION |
                  DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = static_cast<unsigned char>(FilterFor(a.areaMask));
  return p;
}

const dtCrowdAgent* Navigation::State::AgentOf(const NavAgent& a) const {
  if (!crowd || a.crowdIndex_ < 0) return nullptr;
  return crowd->getAgent(a.crowdIndex_);
}

bool Navigation::State::Place(NavAgent& a, Vec3 position) {
  Leave(a);
  if (!crowd) return false;
  const dtCrowdAgentParams params = ParamsOf(a);
  float at[3];
  if (!Nearest(position, kPlaceExtents, *crowd->getFilter(params.queryFilterType), at)) return false;
  if (crowd->getAgentCount() <= static_cast<int>(agents.size())) {
    // Full: a crowd has a fixed size, so a larger one takes everyone over.
    std::vector<NavAgent*> on;
    for (auto& other : agents)
      if (other && other->crowdIndex_ >= 0) on.push_back(other.get()), Leave(*other);
    MakeCrowd(std::max(maxAgents * 2, static_cast<int>(agents.size()) + 16));
    for (NavAgent* other : on) Join(*other);
  }
  a.crowdIndex_ = crowd->addAgent(at, &params);
  if (a.crowdIndex_ < 0) return false;
  a.transform().SetPosition(FromNav(at));
  a.written_ = a.transform().position();
  return true;
}

void Navigation::State::Leave(NavAgent& a) {
  if (crowd && a.crowdIndex_ >= 0) crowd->removeAgent(a.crowdIndex_);
  a.crowdIndex_ = -1;
}

void Navigation::State::Join(NavAgent& a) {
  if (!Place(a, a.transform().position())) return;
  if (a.moving_ && !a.SetDestination(a.target_)) a.moving_ = false;
}

void Navigation::Animate(World&, float delta) {
  State& s = *s_;
  if (!s.crowd) return;
  auto agents = s.agents;
  for (auto& ref : agents) {
    if (!ref || ref->crowdIndex_ < 0) continue;
    NavAgent& a = *ref;
    // Moved by game code since the crowd last put it: it goes there, and keeps its way.
    if (glm::length(a.transform().position() - a.written_) > kMovedElsewhere) s.Join(a);
    if (a.crowdIndex_ < 0) continue;
    dtCrowdAgentParams params = s.ParamsOf(a);
    // Braking at the acceleration, so as to stand still stoppingDistance short of the end. The
    // crowd's own slowing starts only a couple of radii out, too late for a slow brake.
    const dtCrowdAgent* ag = s.crowd->getAgent(a.crowdIndex_);
    if (a.moving_ && ag->targetState == DT_CROWDAGENT_TARGET_VALID && params.maxAcceleration > 0) {
      const float stop = std::max(a.stoppingDistance, 0.0f);
      const float brake = params.maxSpeed * params.maxSpeed / (2 * params.maxAcceleration) + stop;
      bool reachesEnd = false;
      float left = KnownCorners(*ag, reachesEnd);
      if (!reachesEnd && left <= brake) left = a.remainingDistanceWithin(brake);
      if (left <= brake)
        params.maxSpeed =
            std::min(params.maxSpeed, std::sqrt(2 * params.maxAcceleration * std::max(left - stop, 0.0f)));
    }
    s.crowd->updateAgentParameters(a.crowdIndex_, &params);
  }
  if (delta > 0) s.crowd->update(delta, nullptr);
  for (auto& ref : agents) {
    if (!ref || ref->crowdIndex_ < 0) continue;
    NavAgent& a = *ref;
    const dtCrowdAgent* ag = s.crowd->getAgent(a.crowdIndex_);
    if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) a.failed_ = true;
    Transform& t = a.transform();
    t.SetPosition(FromNav(ag->npos));
    a.written_ = t.position();
    const Vec3 v = FromNav(ag->vel);
    if (a.updateRotation && std::hypot(v.x, v.z) > kTurnSpeedFloor && delta > 0) {
      const float want = glm::degrees(std::atan2(v.x, v.z));  // yaw 0 faces +z, 90 faces +x
      Vec3 euler = t.eulerAngles();
      euler.y = YawTowards(euler.y, want, std::max(a.angularSpeed, 0.0f) * delta);
      t.SetEulerAngles(euler);
    }
  }
}

}  // namespace engine
