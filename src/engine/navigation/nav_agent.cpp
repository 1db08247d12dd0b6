// The agent's side: joining the crowd when enabled, and the questions game code asks of it.

#include <cmath>
#include <limits>

#include "engine/navigation/nav_state.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr Vec3 kTargetExtents{3, 4, 3};  // how far from a destination its mesh point may lie, metres
constexpr int kMaxCorners = 256;

bool Pending(const dtCrowdAgent* ag) {
  return ag && (ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
                ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH);
}
}  // namespace

void NavAgent::OnEnable() {
  auto& s = Navigation::Of(world()).state();
  s.agents.emplace_back(*this);
  s.Join(*this);
}

void NavAgent::OnDisable() {
  auto& s = Navigation::Of(world()).state();
  s.Leave(*this);
  std::erase_if(s.agents, [&](const Ref<NavAgent>& a) { return !a || a.get() == this; });
  moving_ = false;
}

bool NavAgent::SetDestination(Vec3 target) {
  auto& s = Navigation::Of(world()).state();
  if (!s.crowd || crowdIndex_ < 0) return false;
  const dtCrowdAgent* ag = s.crowd->getAgent(crowdIndex_);
  float at[3];
  const dtPolyRef ref = s.Nearest(target, kTargetExtents, *s.crowd->getFilter(ag->params.queryFilterType), at);
  if (!ref || !s.crowd->requestMoveTarget(crowdIndex_, ref, at)) return false;
  moving_ = true;
  failed_ = false;
  target_ = FromNav(at);
  return true;
}

void NavAgent::ResetPath() {
  auto& s = Navigation::Of(world()).state();
  if (s.crowd && crowdIndex_ >= 0) s.crowd->resetMoveTarget(crowdIndex_);
  moving_ = false;
}

bool NavAgent::Warp(Vec3 position) {
  moving_ = false;
  if (!isActiveAndEnabled()) {
    transform().SetPosition(position);
    return false;
  }
  return Navigation::Of(world()).state().Place(*this, position);
}

void NavAgent::SetStopped(bool stopped) {
  stopped_ = stopped;
  auto& s = Navigation::Of(world()).state();
  if (!s.crowd || crowdIndex_ < 0) return;
  const dtCrowdAgentParams params = s.ParamsOf(*this);
  s.crowd->updateAgentParameters(crowdIndex_, &params);
  if (stopped) {
    // Held at once, not braked to a halt: a stopped person stands where they were stopped.
    dtCrowdAgent* ag = s.crowd->getEditableAgent(crowdIndex_);
    for (int i = 0; i < 3; ++i) ag->vel[i] = ag->nvel[i] = ag->dvel[i] = 0;
  }
}

bool NavAgent::isOnNavMesh() const { return crowdIndex_ >= 0; }

bool NavAgent::pathPending() const {
  if (!moving_ || crowdIndex_ < 0) return false;
  return Pending(Navigation::Of(world()).state().AgentOf(*this));
}

bool NavAgent::hasPath() const {
  if (!moving_ || failed_ || crowdIndex_ < 0) return false;
  const dtCrowdAgent* ag = Navigation::Of(world()).state().AgentOf(*this);
  return ag && ag->targetState == DT_CROWDAGENT_TARGET_VALID;
}

float NavAgent::remainingDistance() const { return remainingDistanceWithin(std::numeric_limits<float>::infinity()); }

float NavAgent::remainingDistanceWithin(float reach) const {
  if (!moving_ || crowdIndex_ < 0) return 0;
  auto& s = Navigation::Of(world()).state();
  const dtCrowdAgent* ag = s.AgentOf(*this);
  if (!ag) return 0;
  const Vec3 here = FromNav(ag->npos);
  if (Pending(ag)) return glm::length(target_ - here);  // no path yet: as the crow flies
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return 0;
  // The crowd keeps the next few corners; when the last of them is not the end, the rest of the
  // corridor gives the others.
  const float* corners = ag->cornerVerts;
  int count = ag->ncorners;
  std::vector<float> more;
  if (count == 0 || !(ag->cornerFlags[count - 1] & DT_STRAIGHTPATH_END)) {
    // The path is no shorter than the straight line to its end; the margin covers the rounding
    // of a sum of many legs.
    const float straight = glm::length(FromNav(ag->corridor.getTarget()) - here);
    if (straight > reach * 1.001f + 0.01f) return straight;
    more.resize(static_cast<std::size_t>(kMaxCorners) * 3);
    int n = 0;
    s.query->findStraightPath(ag->npos, ag->corridor.getTarget(), ag->corridor.getPath(), ag->corridor.getPathCount(),
                              more.data(), nullptr, nullptr, &n, kMaxCorners);
    corners = more.data();
    count = n;
  }
  float total = 0;
  Vec3 from = here;
  for (int i = 0; i < count; ++i) {
    const Vec3 c = FromNav(&corners[static_cast<std::size_t>(i) * 3]);
    total += glm::length(c - from);
    from = c;
  }
  return total;
}

Vec3 NavAgent::destination() const { return moving_ ? target_ : transform().position(); }

Vec3 NavAgent::velocity() const {
  const dtCrowdAgent* ag = crowdIndex_ >= 0 ? Navigation::Of(world()).state().AgentOf(*this) : nullptr;
  return ag ? FromNav(ag->vel) : Vec3(0);
}

}  // namespace engine
